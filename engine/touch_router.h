#pragma once

#include "engine/display.h"

#include <cstdint>
#include <map>

namespace engine {

using FingerId = std::int64_t;

/// Follows each finger from press to lift, and takes its events to the topmost listener under it
/// and on downwards until one consumes them.
class TouchRouter {
public:
    explicit TouchRouter(const Group& root) : root(root) {}

    /// Without multitouch, a finger that comes down while another is down is ignored.
    bool multitouch = false;
    /// A finger that comes down while this is set is ignored until it lifts.
    bool suspended = false;

    void deliver(FingerId id, Phase phase, Point position);

    /// Forgets the fingers that are down: no listener hears more of them, not even the rest of an
    /// event that is being delivered.
    void cancel() { fingers.clear(); }

private:
    struct Finger {
        Point start;
        TouchListener owner;
    };

    void press(FingerId id, Point position);

    const Group& root;
    std::map<FingerId, Finger> fingers;
};

} // namespace engine
