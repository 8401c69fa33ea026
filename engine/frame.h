#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const Colour&) const = default;
};

inline constexpr const char* systemFont = "system.ttf";

struct Font {
    std::string file;
    double size = 0;

    bool operator==(const Font&) const = default;
};

struct PictureLook {
    std::string file;
    /// How much of the picture's width shows, counted from its left edge.
    double shownShare = 1;

    bool operator==(const PictureLook&) const = default;
};

/// Text is always white.
struct TextLook {
    std::string text;
    Font font;
    bool leftAligned = false;

    bool operator==(const TextLook&) const = default;
};

/// The sprites from here to the next `LayerEnd` form one screen of their own, backdrop included,
/// which is laid over the sprites before it with the `LayerEnd`'s alpha. Layers do not nest.
struct LayerStart {
    bool operator==(const LayerStart&) const = default;
};

struct LayerEnd {
    bool operator==(const LayerEnd&) const = default;
};

struct Sprite {
    std::variant<PictureLook, TextLook, Colour, LayerStart, LayerEnd> look;
    Box box;
    double alpha = 1;

    bool operator==(const Sprite&) const = default;
};

/// All that is on the screen, bottom to top, in content units. Equal frames look the same, which is
/// how the event loop knows that there is nothing to draw.
using Frame = std::vector<Sprite>;

} // namespace engine
