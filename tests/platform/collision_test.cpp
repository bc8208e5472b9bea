/*
 * Asks the engine whether pairs of instances overlap, for plain boxes, slopes, masks and turned
 * sprites. The fixture spawns a shape at (100, 100) and probes it with single pixels at offsets
 * from there, so an edge can be located exactly. Instances pile up in one place, which does no
 * harm because a question concerns just the two it names.
 */
#include "platform/bench.h"

namespace platform {
namespace {

struct Collision : testing::Test, Bench {
    Instance& with(Sprite sprite) {
        auto& made = world.spawn<Instance>({100, 100});
        made.sprite = sprite;
        return made;
    }
    // Whether it meets the one pixel at this offset from its position, asked both ways round.
    bool hits(const Instance& shape, Point offset) {
        auto& pixel = world.spawn<Instance>(shape.position() + offset);
        pixel.area = Area{{1, 1}};
        EXPECT_EQ(pixel.overlaps(shape), shape.overlaps(pixel));
        return pixel.overlaps(shape);
    }
};

TEST_F(Collision, BoxesSideBySideDoNotMeetAndNothingMeetsTheShapeless) {
    Instance& box = with(square);
    // The square reaches from -5 to 5 and a pixel covers one unit from its offset: 4 still lies
    // inside, while 5 shares no more than the edge.
    EXPECT_TRUE(hits(box, {4, 4}) && hits(box, {-5, -5}));
    EXPECT_FALSE(hits(box, {5, 0}) || hits(box, {0, -6}));
    // The second argument moves box before asking; 9.5 leaves half a unit in common, 10 none.
    EXPECT_TRUE(box.overlaps(with(square), {9.5, 0}));
    EXPECT_FALSE(box.overlaps(with(square), {10, 0}));
    EXPECT_FALSE(box.overlaps(with({})));
}

TEST_F(Collision, ASlopeFillsItsOwnCornerAndNotTheOpposite) {
    using enum Area::Fill;
    for (const auto& [fill, corner] : {std::pair{lower_right, Point{27, 12}},
                                       {lower_left, Point{12, 12}},
                                       {upper_right, Point{27, 7}},
                                       {upper_left, Point{12, 7}}}) {
        Instance& slope = with({});
        slope.area = Area{{40, 20}, fill};
        EXPECT_TRUE(hits(slope, corner));
        // The same pixel turned about the middle of the 40 by 20 box: (27, 12) becomes (12, 7).
        EXPECT_FALSE(hits(slope, Point{39, 19} - corner));
    }
}

TEST_F(Collision, AMaskFollowsFrameScaleAndMirroring) {
    Instance& masked = with(hook);
    // Two mask columns become ten wide each: the first frame fills 0 to 10, the second 10 to 20.
    masked.image_xscale = masked.image_yscale = 10;
    EXPECT_TRUE(hits(masked, {9, 19}));
    EXPECT_FALSE(hits(masked, {10, 5}));
    masked.image_index = 1;
    EXPECT_TRUE(hits(masked, {10, 5}));
    EXPECT_FALSE(hits(masked, {9, 5}));
    // Mirroring is about the origin, so 10 to 20 becomes -20 to -10.
    masked.image_xscale = -10;
    EXPECT_TRUE(hits(masked, {-15, 5}));
    EXPECT_FALSE(hits(masked, {-5, 5}) || hits(masked, {15, 5}));
}

TEST_F(Collision, ATurnedPictureCollidesWhereItIsAndNotInItsWholeBounds) {
    Instance& turned = with(stick);
    turned.image_angle = 90;
    EXPECT_EQ(turned.bounds(), (Box{99, 80, 101, 100}));
    turned.image_angle = 45;
    EXPECT_TRUE(hits(turned, {10, -11}));
    // The first pixel is within the bounds but off the stick; the second is where it would be if
    // it turned the other way.
    EXPECT_FALSE(hits(turned, {11, -3}) || hits(turned, {10, 10}));
}

}  // namespace
}  // namespace platform
