/*
 * Turns a tree of display objects into a flat list of sprites, and finds the touch listeners under
 * a point. Both walks hand a Transform down, so a position counts from the group that holds the
 * object, and both take children in stored order, which is bottom to top. A hidden group ends
 * either walk for all that it holds.
 */
#include "engine/display.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Shape::Shape(Size extent, Point centre) : size(extent) { position = centre; }

void Shape::on(Phase phase, std::function<void()> action) {
    onTouch = [phase, action = std::move(action)](const Touch& touch) {
        if (touch.phase == phase) {
            action();
        }
    };
}

Box Shape::boxIn(Transform parent) const {
    return {parent.apply(position), {size.width * parent.scale, size.height * parent.scale}};
}

void Shape::draw(Frame& frame, const Viewport& viewport, Transform parent) const {
    const Box box = boxIn(parent);
    if (visible && alpha > 0 && box.overlaps(viewport.actual())) {
        frame.push_back({look(), box, alpha});
    }
}

void Shape::findListeners(std::vector<TouchListener>& found, Point point, Transform parent) const {
    if (visible && onTouch && boxIn(parent).contains(point)) {
        found.push_back(onTouch);
    }
}

Text::Text(Screen& screen, TextLook given, Point anchor)
    : Shape({}, anchor), screen(screen), line(std::move(given)) {
    setText(line.text);
}

void Text::setText(std::string text) {
    line.text = std::move(text);
    const Size before = std::exchange(size, screen.measure(line));
    if (line.leftAligned) {
        // The size starts out empty, so the first call moves the text from its anchor to its
        // centre. With the anchor at x 10 and a width of 80, the centre becomes 50; a later width
        // of 100 moves it to 60, and the left edge stays at 10.
        position.x += (size.width - before.width) / 2;
    }
}

void Group::remove(const DisplayObject& child) {
    std::erase_if(children, [&](const auto& held) { return held.get() == &child; });
}

void Group::toFront(const DisplayObject& child) {
    // The others keep their order, and an object that is not a child changes nothing.
    std::stable_partition(children.begin(), children.end(),
                          [&](const auto& held) { return held.get() != &child; });
}

void Group::draw(Frame& frame, const Viewport& viewport, Transform parent) const {
    if (!visible) {
        return;
    }
    // A group moves by whole pixels, or its children would jitter against each other.
    const Point pixels = parent.apply(position) * viewport.scale();
    // At 2 pixels per unit, 10.3 becomes pixel 20.6, rounds to 21 and returns as 10.5.
    const Point origin = Point{std::round(pixels.x), std::round(pixels.y)} * (1 / viewport.scale());

    const bool fading = alpha < 1;
    if (fading) {
        frame.push_back({LayerStart{}, viewport.actual()});
    }
    for (const auto& child : children) {
        child->draw(frame, viewport, {origin, parent.scale * scale});
    }
    if (fading) {
        frame.push_back({LayerEnd{}, viewport.actual(), alpha});
    }
}

void Group::findListeners(std::vector<TouchListener>& found, Point point, Transform parent) const {
    if (!visible || !takesTouches) {
        return;
    }
    for (const auto& child : children) {
        child->findListeners(found, point, {parent.apply(position), parent.scale * scale});
    }
}

} // namespace engine
