/*
 * Lays a track, a fill and a handle under one invisible rectangle that takes the touches.
 * `setValue` keeps the value, the fill and the handle in step, and drags reach it through
 * `dragTo`, which also tells the listener.
 */
#include "engine/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far beside the handle a thumb may land and still catch it.
constexpr double thumbMargin = 30;

} // namespace

Slider::Slider(Options given) : options(std::move(given)) {
    const auto& [topLeft, track, knob, listener] = options;
    const Point centre = topLeft + Point{track.width / 2, knob.height / 2};
    // A track of 800 and a handle of 100 by 100 give 960 by 160, so the handle can be caught at
    // both ends.
    const Size reach{track.width + knob.width + 2 * thumbMargin, knob.height + 2 * thumbMargin};

    add<Image>("sliderTrack.png", track, centre);
    fill = &add<Image>("sliderFill.png", track, centre);
    handle = &add<Image>("sliderHandle.png", knob, centre);
    auto& touchArea = add<Rectangle>(reach, centre);
    touchArea.alpha = 0;
    touchArea.onTouch = [this](Touch& touch) { grab(touch); };
    setValue(0);
}

void Slider::setValue(double value) {
    percent = std::clamp(value, 0.0, 100.0);
    fill->picture.shownShare = percent / 100;
    handle->position.x = options.topLeft.x + options.track.width * percent / 100;
}

void Slider::grab(Touch& touch) {
    if (touch.phase != Phase::began) {
        return;
    }
    double grip = touch.position.x - handle->position.x;
    // A handle 100 wide is caught within 80 of its middle and then keeps its distance from the
    // finger, so it does not jump.
    if (std::abs(grip) > options.handle.width / 2 + thumbMargin) {
        grip = 0;
        dragTo(touch.position.x);
    }
    lastFingerX = touch.position.x;
    touch.handOver([this, grip](const Touch& next) {
        // A finger that rests on the handle must not count as a move through a rounding error.
        if (std::exchange(lastFingerX, next.position.x) != next.position.x) {
            dragTo(next.position.x - grip);
        }
    });
}

void Slider::dragTo(double x) {
    const double before = percent;
    setValue((x - options.topLeft.x) * 100 / options.track.width);
    // Dragging on past an end clamps to the same value, and the listener hears nothing.
    if (percent != before) {
        options.listener(percent);
    }
}

} // namespace engine
