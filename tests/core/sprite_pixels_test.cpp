#include "core/sprite_pixels.h"

#include <gtest/gtest.h>

namespace vexmoor {
namespace {

TEST(SpritePixels, EachPictureIsReadAloneAndIsTransparentOutside) {
    using namespace colors;
    SpriteSheet sheet;
    sheet.image = {{2, 2}, {red, white, yellow, grey}};
    sheet.size = {1, 2};
    sheet.frames = 2;
    EXPECT_EQ(sprite_getpixel(sheet, 0, 0, 1), yellow);
    EXPECT_EQ(sprite_getpixel(sheet, 1, 0, 0), white);
    EXPECT_EQ(sprite_getpixel(sheet, 0, 1, 0), clear);
    EXPECT_EQ(sprite_getpixel(sheet, 1, -1, 0), clear);
    EXPECT_EQ(sprite_getpixel(sheet, 1, 0, 2), clear);
}

TEST(SpritePixels, AWrappedStripGoesOnInTheNextRow) {
    using namespace colors;
    SpriteSheet sheet;
    sheet.image = {{2, 2}, {red, white, yellow, grey}};
    sheet.size = {1, 1};
    sheet.frames = 3;
    EXPECT_EQ(sprite_getpixel(sheet, 2, 0, 0), yellow);
    EXPECT_EQ(sprite_getpixel(sheet, 3, 0, 0), red);
    EXPECT_EQ(sprite_getpixel(sheet, 0, 0, 1), clear);
}

}  // namespace
}  // namespace vexmoor
