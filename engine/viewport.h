#pragma once

#include "engine/geometry.h"

#include <algorithm>

namespace engine {

/// Fits the content area to the screen: scaled uniformly, centred and wholly visible.
struct Viewport {
    Size content;
    Size pixels;

    /// Pixels per content unit.
    double scale() const {
        return std::min(pixels.width / content.width, pixels.height / content.height);
    }

    /// The whole screen in content units. Where its proportions differ from the content area's, it
    /// reaches into negative coordinates.
    Box actual() const {
        return {content.centre(), {pixels.width / scale(), pixels.height / scale()}};
    }

    Point toContent(Point pixel) const {
        return content.centre() + (pixel - pixels.centre()) * (1 / scale());
    }
    Point toPixel(Point point) const {
        return pixels.centre() + (point - content.centre()) * scale();
    }

    bool operator==(const Viewport&) const = default;
};

} // namespace engine
