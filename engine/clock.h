#pragma once

#include "engine/geometry.h"
#include "engine/lifetime.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace engine {

using Millis = std::chrono::duration<double, std::milli>;

inline constexpr Millis defaultTweenTime{150};

/// Timers and tweens. The clock does not run by itself: it is told the time.
class Clock {
public:
    Millis now() const { return time; }

    /// Timers that are due together fire in the order in which they were armed.
    void after(const Lifetime& owner, Millis delay, std::function<void()> action);

    /// Calls `apply` with the share of `duration` that has passed, and last of all with 1.
    /// `apply` must not start a tween.
    void tween(const Lifetime& owner, Millis duration, std::function<void(double)> apply);

    /// Moves `position`, which must outlast `owner`, to `target` at constant speed, whatever else
    /// sets it meanwhile. Of two moves of one position, the later one holds while both run.
    void move(const Lifetime& owner, Point& position, Point target, Millis duration);

    void advanceTo(Millis moment);

    std::optional<Millis> nextTimer() const;
    bool isTweening() const { return !tweens.empty(); }

private:
    struct Tween {
        Lifetime::Watch owner;
        Millis start;
        Millis end;
        std::function<void(double)> apply;
    };

    void runTweensTo(Millis moment);

    Millis time{0};
    std::multimap<Millis, std::function<void()>> timers;
    std::vector<Tween> tweens;
};

} // namespace engine
