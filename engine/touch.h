#pragma once

#include "engine/geometry.h"

#include <functional>
#include <utility>

namespace engine {

enum class Phase { began, moved, ended };

struct Touch;
using TouchListener = std::function<void(Touch&)>;

/// One event in the life of a finger, in content units.
struct Touch {
    Phase phase;
    Point position;
    Point start;

    /// Set by a listener to keep the event from the objects below.
    bool consumed = false;
    TouchListener newOwner = nullptr;

    /// Consumes this event and sends the finger's later ones to `owner` alone, wherever they fall.
    void handOver(TouchListener owner) {
        consumed = true;
        newOwner = std::move(owner);
    }
};

} // namespace engine
