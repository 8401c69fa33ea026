#pragma once

#include "engine/clock.h"
#include "engine/display.h"

#include <deque>

namespace engine {

/// Scrolls its content vertically with a touch that is handed to it, glides on after a fling and
/// comes to rest softly, at the ends too. It does not clip.
class ScrollView : public Group {
public:
    ScrollView(Clock& clock, Point topLeft);

    Group& content = add<Group>();

    /// The content scrolls until its `contentBottom` meets the bottom edge of a view of this size.
    void setExtent(Size view, double contentBottom);

    /// Takes over the rest of the touch, and catches up with the way that it has come.
    void takeFocus(Touch& touch);
    /// A touch on a gliding view only stops it. A button above the view calls this to get its tap.
    void stopGliding();

private:
    struct Waypoint {
        Millis time;
        double y;
    };

    void follow(const Touch& touch);
    void glide(double unitsPerMs);
    double scrolled() const { return -content.position.y; }
    void scrollTo(double offset);

    Clock& clock;
    /// Lies over the content while it glides, so that the touch that stops it chooses nothing.
    Rectangle& brake = add<Rectangle>();
    double range = 0;
    /// The finger's most recent way, from which a fling takes its speed.
    std::deque<Waypoint> trail;
    std::optional<Lifetime> gliding;
};

} // namespace engine
