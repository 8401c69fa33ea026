/*
 * Checks that shrinking a bitmap weighs colours by area and opacity, and that a side asked to grow
 * keeps its size.
 */
#include "engine/bitmap.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Bitmap, ShrinksByAreaWithoutTheColourOfClearPixelsAndNeverGrows) {
    const std::vector<std::uint8_t> pixels{255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255};
    const engine::BitmapView redClearBlue{3, 1, pixels.data()};
    // Each new pixel covers one and a half old ones, of which one is opaque: 255 / 1.5 = 170 for
    // alpha, with the colour undimmed. The height stays 1.
    EXPECT_THAT(redClearBlue.shrunkTo(2, 5).pixels, ElementsAre(255, 0, 0, 170, 0, 0, 255, 170));
    const engine::BitmapView twoRowsWithoutAlpha{2, 2, pixels.data(), false};
    EXPECT_THAT(twoRowsWithoutAlpha.shrunkTo(1, 2).pixels,
                ElementsAre(255, 0, 128, 255, 0, 128, 128, 255));
}
