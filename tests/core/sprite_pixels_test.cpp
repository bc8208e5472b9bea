/*
 * Reads single pixels from a two-picture sheet cut from one strip, checking each picture against
 * its own column.
 */
#include "core/sprite_pixels.h"

#include <gtest/gtest.h>

namespace vexmoor {
namespace {

TEST(SpritePixels, EachPictureIsReadAloneAndIsTransparentOutside) {
    using namespace colors;
    SpriteSheet sheet;
    const Image strip{{2, 2}, {red, white, yellow, grey}};
    sheet.pictures = {{strip, 0, 1}, {strip, 1, 1}};
    sheet.size = {1, 2};
    sheet.frames = 2;
    EXPECT_EQ(sprite_getpixel(sheet, 0, 0, 1), yellow);
    EXPECT_EQ(sprite_getpixel(sheet, 1, 0, 0), white);
    // Column 1 of the strip is white, but picture 0 is one pixel wide and must not see it.
    EXPECT_EQ(sprite_getpixel(sheet, 0, 1, 0), clear);
    EXPECT_EQ(sprite_getpixel(sheet, 1, -1, 0), clear);
    EXPECT_EQ(sprite_getpixel(sheet, 1, 0, 2), clear);
}

}  // namespace
}  // namespace vexmoor
