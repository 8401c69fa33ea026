/*
 * Shrinks pictures by averaging areas, and finds out from the alpha bytes how much of a picture is
 * opaque or painted. Shrinking works one output row at a time: the source rows that it covers are
 * added up column by column, then neighbouring columns are merged into pixels. Colours stay
 * multiplied by alpha throughout the sums and are divided by it again when a pixel is stored.
 */
#include "engine/bitmap.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::size_t channels = 4;
constexpr std::size_t alpha = 3;

/// Colours are weighted by their alpha, or the colour of clear pixels would fringe every edge.
using Weighted = std::array<float, channels>;

// One source row or column and its share of the target; the shares of a target add up to 1, apart
// from rounding.
struct Tap {
    std::size_t source;
    float weight;
};

/// For each of `to` pixels, those of `from` pixels that it covers.
std::vector<std::vector<Tap>> coverage(int from, int to) {
    // From 5 to 2 the step is 2.5: target 0 takes sources 0, 1 and 2 with weights 0.4, 0.4 and
    // 0.2, and target 1 takes 2, 3 and 4 with 0.2, 0.4 and 0.4.
    const double step = static_cast<double>(from) / to;
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
    for (std::size_t target = 0; target < taps.size(); ++target) {
        const double begin = static_cast<double>(target) * step;
        // Rounding must not carry the last target past the end of the source.
        const double end = std::min<double>(begin + step, from);
        for (auto source = static_cast<int>(begin); source < end; ++source) {
            const double overlap = std::min(end, source + 1.0) - std::max<double>(begin, source);
            taps[target].push_back(
                {static_cast<std::size_t>(source), static_cast<float>(overlap / step)});
        }
    }
    return taps;
}

template <bool hasAlpha>
void addRow(std::vector<Weighted>& sums, const std::uint8_t* pixel, float weight) {
    for (Weighted& sum : sums) {
        const float cover = weight * (hasAlpha ? static_cast<float>(pixel[alpha]) : 255);
        for (std::size_t channel = 0; channel < alpha; ++channel) {
            sum[channel] += cover * static_cast<float>(pixel[channel]);
        }
        sum[alpha] += cover;
        pixel += hasAlpha ? channels : channels - 1;
    }
}

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(value + 0.5F); // NOLINT(bugprone-incorrect-roundings): >= 0
}

void storeMean(std::uint8_t* pixel, const std::vector<Weighted>& sums,
               const std::vector<Tap>& taps) {
    Weighted mean{};
    for (const Tap& tap : taps) {
        for (std::size_t channel = 0; channel < channels; ++channel) {
            mean[channel] += sums[tap.source][channel] * tap.weight;
        }
    }
    // A wholly clear area has no colour to recover and would divide by zero, so it becomes clear
    // black. Half red 200 at alpha 255 and half clear gives 25500 / 127.5 = 200, with alpha 128:
    // the red is not darkened.
    const float unweight = mean[alpha] > 0 ? 1 / mean[alpha] : 0;
    for (std::size_t channel = 0; channel < alpha; ++channel) {
        pixel[channel] = toByte(mean[channel] * unweight);
    }
    pixel[alpha] = toByte(mean[alpha]);
}

} // namespace

bool Bitmap::isOpaque() const {
    for (std::size_t at = alpha; at < pixels.size(); at += channels) {
        if (pixels[at] != 255) {
            return false;
        }
    }
    return true;
}

Bitmap::Rows Bitmap::paintedRows() const {
    Rows rows{height, 0};
    for (std::size_t at = alpha; at < pixels.size(); at += channels) {
        if (pixels[at] != 0) {
            // With a width of 10, pixel 37 lies in row 3, so the end becomes 4. The beginning
            // starts at the height and is lowered by the first painted pixel; later ones lie no
            // higher.
            rows.end = static_cast<int>(at / channels) / width + 1;
            rows.begin = std::min(rows.begin, rows.end - 1);
        }
    }
    return rows.end > 0 ? rows : Rows{};
}

Bitmap BitmapView::shrunkTo(int maxWidth, int maxHeight) const {
    // The size is never enlarged, and never falls below one pixel.
    Bitmap small{std::clamp(maxWidth, 1, width), std::clamp(maxHeight, 1, height), {}};
    // A picture that already fits is copied byte for byte. One without alpha goes through the
    // averaging even at full size, which gives it the fourth byte.
    if (hasAlpha && small.width == width && small.height == height) {
        return {width,
                height,
                {pixels, pixels + channels * static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height)}};
    }
    const auto columns = coverage(width, small.width);
    const auto rows = coverage(height, small.height);
    small.pixels.resize(columns.size() * rows.size() * channels);

    std::vector<Weighted> sums(static_cast<std::size_t>(width));
    std::uint8_t* pixel = small.pixels.data();
    for (const auto& row : rows) {
        std::ranges::fill(sums, Weighted{});
        for (const Tap& tap : row) {
            if (const std::size_t start = tap.source * sums.size(); hasAlpha) {
                addRow<true>(sums, &pixels[start * channels], tap.weight);
            } else {
                addRow<false>(sums, &pixels[start * (channels - 1)], tap.weight);
            }
        }
        for (const auto& column : columns) {
            storeMean(pixel, sums, column);
            pixel += channels;
        }
    }
    return small;
}

} // namespace engine
