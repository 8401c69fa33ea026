#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Rows of red, green, blue and alpha bytes; the colours are not multiplied by alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool isOpaque() const;

    struct Rows {
        int begin = 0;
        int end = 0;
    };
    /// All rows but the wholly clear ones at the top and at the bottom.
    Rows paintedRows() const;
};

/// Pixels as in a `Bitmap`, which someone else owns.
struct BitmapView {
    int width;
    int height;
    const std::uint8_t* pixels;
    /// Without, a pixel is three bytes and opaque.
    bool hasAlpha = true;

    /// A copy no larger than the given size, each pixel the mean of the area that it covers.
    Bitmap shrunkTo(int maxWidth, int maxHeight) const;
};

} // namespace engine
