#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Millis trailTime{100};
/// Events that arrive in a burst say nothing about the finger's speed.
constexpr Millis shortestTrail{8};
constexpr Millis glideTime{1100};
constexpr double slowestFling = 0.2; // units per millisecond
constexpr double fastestFling = 10;
/// A glide looks finished when this little of its way is left, and a touch is then a tap again.
constexpr double restingDistance = 8;

} // namespace

ScrollView::ScrollView(Clock& clock, Point topLeft) : clock(clock) {
    position = topLeft;
    brake.alpha = 0;
    brake.visible = false;
    brake.onTouch = [this](Touch& touch) {
        if (brake.visible) { // unless a listener above has just stopped the glide
            takeFocus(touch);
        }
    };
}

void ScrollView::setExtent(Size view, double contentBottom) {
    brake.size = view;
    brake.position = view.centre();
    range = std::max(0.0, contentBottom - view.height);
    scrollTo(scrolled());
}

void ScrollView::takeFocus(Touch& touch) {
    stopGliding();
    scrollTo(scrolled() + touch.start.y - touch.position.y);
    trail = {{clock.now(), touch.position.y}};
    touch.handOver([this](const Touch& next) { follow(next); });
}

void ScrollView::follow(const Touch& touch) {
    scrollTo(scrolled() + trail.back().y - touch.position.y);
    trail.push_back({clock.now(), touch.position.y});
    while (clock.now() - trail.front().time > trailTime) {
        trail.pop_front();
    }
    const Millis span = clock.now() - trail.front().time;
    if (touch.phase == Phase::ended && span >= shortestTrail) {
        glide((trail.front().y - touch.position.y) / span.count());
    }
}

void ScrollView::glide(double unitsPerMs) {
    const double speed = std::clamp(unitsPerMs, -fastestFling, fastestFling);
    // A cubic ease-out sets off at three times its mean speed. Near an end, way and time shorten
    // alike, so the glide still sets off at the finger's speed.
    const double from = scrolled();
    const double way = std::clamp(from + speed * glideTime.count() / 3, 0.0, range) - from;
    if (std::abs(speed) < slowestFling || way == 0) {
        return;
    }
    brake.visible = true;
    clock.tween(gliding.emplace(), Millis(3 * way / speed), [this, from, way](double share) {
        const double left = way * std::pow(1 - share, 3);
        scrollTo(from + way - left);
        brake.visible = std::abs(left) > restingDistance;
    });
}

void ScrollView::stopGliding() {
    gliding.reset();
    brake.visible = false;
}

void ScrollView::scrollTo(double offset) { content.position.y = -std::clamp(offset, 0.0, range); }

} // namespace engine
