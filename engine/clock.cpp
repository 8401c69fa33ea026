/*
 * Keeps timers and tweens on one time line, which moves when advanceTo is called. Before a timer's
 * action runs, the tweens are brought up to its moment, so the action finds the time and the
 * animated values as they should be then.
 */
#include "engine/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Clock::after(const Lifetime& owner, Millis delay, std::function<void()> action) {
    timers.emplace(time + delay, owner.guard(std::move(action)));
}

void Clock::tween(const Lifetime& owner, Millis duration, std::function<void(double)> apply) {
    tweens.push_back({owner.watch(), time, time + duration, std::move(apply)});
}

void Clock::move(const Lifetime& owner, Point& position, Point target, Millis duration) {
    // The position is held by reference, so it has to live as long as the owner does; the starting
    // point is copied now.
    tween(owner, duration, [&position, from = position, target](double share) {
        position = {std::lerp(from.x, target.x, share), std::lerp(from.y, target.y, share)};
    });
}

void Clock::advanceTo(Millis moment) {
    while (!timers.empty() && timers.begin()->first <= moment) {
        // Taken out before it runs, so its action can add timers; one that is due by `moment`
        // still runs in this call.
        const auto timer = timers.extract(timers.begin());
        runTweensTo(timer.key());
        timer.mapped()();
    }
    runTweensTo(moment);
}

std::optional<Millis> Clock::nextTimer() const {
    return timers.empty() ? std::nullopt : std::optional(timers.begin()->first);
}

void Clock::runTweensTo(Millis moment) {
    // Stopping at the end of each tween makes the outcome independent of the frame rate.
    do {
        // With a tween ending at 30 and a moment of 100, the first round stops at 30 and the
        // second goes on to 100.
        Millis stop = moment;
        for (const Tween& running : tweens) {
            stop = std::min(stop, running.end);
        }
        time = std::max(time, stop);
        for (const Tween& running : tweens) {
            if (!running.owner.expired()) {
                // The last call gets exactly 1, and a tween of no duration never reaches the
                // division.
                const bool done = time >= running.end;
                running.apply(done ? 1 : (time - running.start) / (running.end - running.start));
            }
        }
        std::erase_if(tweens, [this](const Tween& running) {
            return running.owner.expired() || time >= running.end;
        });
    } while (time < moment);
}

} // namespace engine
