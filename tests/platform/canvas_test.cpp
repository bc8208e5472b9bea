/*
 * Draws known shapes through the engine's canvas on an offscreen display, captures the picture and
 * compares where each colour ended up. Drawing::drawn wraps a test's drawing in a whole frame, and
 * extent_of reduces the result to the box around one colour, which is why shapes are told apart by
 * colour. The default view matches the screen, one unit to a pixel, while views of 320 by 240 are
 * shown at twice their size. The last test compares the same drawing at two pixel densities.
 */
#include "platform/bench.h"
#include "platform/desktop/display.h"

namespace platform {
namespace {

using namespace colors;

// The smallest box around every pixel of a colour.
Box extent_of(Color color, const Image& image) {
    std::optional<Box> found;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            if (image.at(x, y) != color) continue;
            const Box seen = found.value_or(Box::of({1, 1}, {1.0 * x, 1.0 * y}));
            // Rows are scanned from the top, so the first one seen stays the top and the current
            // one is the bottom. Right and bottom lie one past the last pixel: a lone pixel at (3,
            // 4) gives {3, 4, 4, 5}.
            found = {std::min(seen.left, 1.0 * x), seen.top, std::max(seen.right, x + 1.0),
                     y + 1.0};
        }
    }
    // A colour that is not there gives an empty box, which tests compare with Box{}.
    return found.value_or(Box{});
}

struct Drawing : testing::Test, Bench {
    template <class Draw>
    Image drawn(Draw draw) {
        canvas.attach(vexmoor::offscreen_display().renderer());
        canvas.begin_frame(true);
        canvas.clear_screen();
        // Set afresh for each picture, so a view left by an earlier drawing does not carry over.
        canvas.use_view(Box::of(screen_size));
        draw();
        canvas.end_frame();
        return canvas.capture();
    }

    Canvas& canvas = engine.canvas;
};

TEST_F(Drawing, SpritesGoThroughTheViewAndTheGuiLayerDoesNot) {
    const Image image = drawn([&] {
        canvas.use_view({100, 50, 420, 290});
        // Frame -2 wraps round to the first, the red one. The square covers 105 to 115 across,
        // which is 5 to 15 from the view's left and 10 to 30 on the screen.
        canvas.sprite(square, -2, {110, 60});
        canvas.set_gui_size(screen_size);
        canvas.use_gui();
        // Frame 1.9 is cut down to 1, the white one, and the view set above has no effect: 110
        // with ten either side is 100 to 120.
        canvas.sprite(square, 1.9, {110, 60}, {.xscale = 2});
        // A positive angle turns anticlockwise, so the stick points up from (300, 300).
        canvas.sprite(stick, 0, {300, 300}, {.angle = 90, .color = yellow});
    });
    EXPECT_EQ(extent_of(red, image), (Box{10, 10, 30, 30}));
    EXPECT_EQ(extent_of(white, image), (Box{100, 55, 120, 65}));
    EXPECT_EQ(extent_of(yellow, image), (Box{299, 280, 301, 300}));
}

TEST_F(Drawing, APartNeverShowsTheNeighbouringFrames) {
    const Image image = drawn([&] {
        // The part asks for 6 to 18 of a frame ten wide, so four columns remain. The next part
        // lies wholly outside the frame and draws nothing.
        canvas.sprite_part(square, 0, {6, 0, 18, 4}, {50, 50});
        canvas.sprite_part(square, 0, {14, 0, 18, 4}, {90, 50});
    });
    EXPECT_EQ(extent_of(red, image), (Box{50, 50, 54, 54}));
    EXPECT_EQ(extent_of(white, image), Box{});
}

TEST_F(Drawing, TextBreaksRowsAlignsAndScales) {
    const Image image = drawn([&] {
        // The # starts a new row four lower. Cells are three wide and blocks two, so the third
        // block ends at 10 + 6 + 2 = 18.
        canvas.text(blocks, "abc#d", {10, 10});
        canvas.text(blocks, "ab", {100, 100},
                    {.color = red, .scale = 2, .halign = Align::end, .valign = Align::centre});
    });
    EXPECT_EQ(extent_of(white, image), (Box{10, 10, 18, 16}));
    EXPECT_EQ(image.at(13, 14), black);
    // Doubled, two cells are 12 wide and end at 100, so they start at 88; the last block stops at
    // 98 because its cell has an empty column. A row 8 high centred on 100 starts at 96.
    EXPECT_EQ(extent_of(red, image), (Box{88, 96, 98, 100}));
}

TEST_F(Drawing, ABarFillsItsShareInsideItsBorder) {
    // Shares are held between 0 and 100. Both corners belong to the bar, so half of the hundred
    // ends at 60 and fills up to 61, and the border adds one pixel all round.
    for (const auto& [percent, fill] : {std::pair{-5, Box{}},
                                        {0, Box{}},
                                        {50, Box{10, 10, 61, 21}},
                                        {300, Box{10, 10, 111, 21}}}) {
        const double share = percent;
        const Image image = drawn([&] {
            canvas.bar({10, 10}, {110, 20}, share, {yellow, red, white});
        });
        EXPECT_EQ(extent_of(yellow, image), fill) << share;
        EXPECT_EQ(extent_of(white, image), (Box{9, 9, 112, 22}));
    }
}

TEST_F(Drawing, SubtractingCutsAHoleInASurface) {
    const Image image = drawn([&] {
        canvas.cover(white);
        Surface dark = canvas.make_surface({320, 240});
        canvas.draw_on(dark, black, [&] {
            canvas.sprite(square, 0, {20, 10}, {.blend = Blend::subtract});
            // Takes away half of the black, so the white beneath comes through as a middle grey.
            // It is not pure white and so does not widen the box measured below.
            canvas.sprite(square, 0, {100, 100}, {.alpha = 0.5, .blend = Blend::subtract});
        });
        canvas.surface(dark, Box::of(screen_size));
        EXPECT_EQ(canvas.surface_count(), 1);
    });
    EXPECT_EQ(extent_of(white, image), (Box{30, 10, 50, 30}));
    EXPECT_NEAR(image.at(200, 200).green, 128, 2);
    // The surface went with the end of the drawing function.
    EXPECT_EQ(canvas.surface_count(), 0);
}

// How many of the picture's pixels are not of one colour across the screen's pixels that show it.
int blurred_pixels(const Image& image, int density) {
    int count = 0;
    for (int y = 0; y < image.size.height; y += density) {
        for (int x = 0; x < image.size.width; x += density) {
            // Compares each screen pixel of a block with the block's first; one difference is
            // enough to count it.
            for (int i = 0; i < density * density; ++i) {
                if (image.at(x + i % density, y + i / density) != image.at(x, y)) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

TEST_F(Drawing, AtTwiceTheDensitySharpDrawingIsOnlyEnlargedAndSmoothDrawingIsFiner) {
    const auto sharp = [&] {
        // Positions are given in fractions on purpose: sharp drawing has to settle on the same
        // whole pixels at both densities.
        canvas.use_view({100.5, 50.25, 420.5, 290.25});
        canvas.sprite(square, 0, {110.3, 60.6}, {.xscale = 1.5});
        canvas.sprite(square, 1, {140.7, 60.2}, {.yscale = 0.5});
        canvas.text(blocks, "abc", {200.4, 100.6});
        canvas.rectangle({150.2, 150.7}, {160, 155}, yellow);
        canvas.use_gui();
        canvas.sprite(stick, 0, {300, 300}, {.color = yellow});
    };
    const auto smooth = [&] {
        canvas.sprite(square, 0, {100.25, 100.25}, {.xscale = 3.3, .yscale = 3.3, .smooth = true});
    };
    const Image plain = drawn(sharp);
    const Image plain_smooth = drawn(smooth);
    canvas.set_density(2);
    const Image fine = drawn(sharp);
    const Image fine_smooth = drawn(smooth);

    // Fatal, since the loop below reads plain at half of fine's coordinates and needs the sizes to
    // agree.
    ASSERT_EQ(fine.size, (Size{1280, 960}));
    int differing = 0;
    for (int y = 0; y < fine.size.height; ++y) {
        for (int x = 0; x < fine.size.width; ++x)
            differing += fine.at(x, y) != plain.at(x / 2, y / 2);
    }
    EXPECT_EQ(differing, 0);
    // 15 by 10 units at twice the size, with whole edges in spite of the fractions.
    EXPECT_EQ(extent_of(red, plain), (Box{5, 10, 35, 30}));
    EXPECT_EQ(blurred_pixels(plain_smooth, 1), 0);
    EXPECT_GT(blurred_pixels(fine_smooth, 2), 20) << "its soft edge";
    canvas.set_density(1);
    EXPECT_EQ(drawn(sharp).size, screen_size);
}

}  // namespace
}  // namespace platform
