#pragma once

#include "engine/pinned.h"

#include <memory>
#include <utility>

namespace engine {

/// Every callback that the engine keeps for later is tied to a lifetime, and is never called once
/// that has ended or been destroyed.
class Lifetime : Pinned {
public:
    using Watch = std::weak_ptr<const void>;

    void end() { token.reset(); }
    Watch watch() const { return token; }

    /// Wraps a listener so that it is called only while this lifetime lasts.
    template <class Listener> auto guard(Listener listener) const {
        return [owner = watch(), listener = std::move(listener)](const auto&... arguments) {
            if (!owner.expired()) {
                listener(arguments...);
            }
        };
    }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

} // namespace engine
