#include "engine/bitmap.h"

#include <gmock/gmock.h>

using engine::Bitmap;
using testing::ElementsAre;

TEST(Bitmap, ShrinksByAreaWithoutTheColourOfClearPixelsAndNeverGrows) {
    const Bitmap redClearBlue{3, 1, {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255}};
    EXPECT_THAT(redClearBlue.shrunkTo(2, 5).pixels, ElementsAre(255, 0, 0, 170, 0, 0, 255, 170));
}
