/*
 * Measures light, darkness and dust from screenshots. Most scenes put a white floor under a
 * lighting control, so the brightness of a pixel tells directly how much darkness lies over that
 * place. The lamps are kept from flickering wherever a picture is measured, and the same places
 * are read again at different qualities and window densities. The remaining tests count motes or
 * follow a lamp's size over time without looking at pixels.
 */
#include <gtest/gtest.h>

#include "area/lighting/dust_emitters.h"
#include "area/lighting/lighting_control.h"
#include "harness/play.h"
#include "overworld/player.h"
#include "support/fine_steps.h"

namespace vexmoor {
namespace {

// Covers the whole canvas in white, so whatever is darker in a shot comes from the lighting.
class WhiteFloor : public Object {
public:
    void draw(Canvas& canvas) override { canvas.cover(colors::white); }
};

// An incr_amount of 0 stops the flicker, so the lamp keeps the given size and measurements can be
// repeated.
Placement steady_lamp(std::string kind, Point at, double size, double strength) {
    return {std::move(kind),
            at,
            {},
            {{"lightsize", size}, {"lightstrength", strength}, {"incr_amount", 0.0}}};
}

// A white room under that much darkness.
void stage_dark(Play& play, std::vector<Placement> lights, double darkness, Point player_at) {
    lights.push_back({"LightingControl", {}});
    play.stage(std::move(lights), player_at);
    // Hidden so that its picture does not spoil the white floor, but kept in the room, where its
    // position decides what the view shows.
    play.player().visible = false;
    play.world().spawn<WhiteFloor>();
    play.game().temple.roomlightingfx = darkness;
}

// Turns a place in the room into a pixel of the shot and returns 0 for white up to 1 for black.
// With a shot 1280 wide and a view 320 wide the factor is 4, so a place 80 right of the view's
// corner is read at pixel 320. A red value of 51 gives 1 - 51 / 255 = 0.8. The place must lie
// inside the view.
double darkness_at(const Play& play, const Image& shot, Point place) {
    const View& view = play.world().view;
    const Point pixel = (place - view.corner()) * (1.0 * shot.size.width / view.size.width);
    return 1 - shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).red / 255.0;
}

TEST(Lighting, DarknessIsTheRoomsPlusThePlayersSetting) {
    struct Case {
        double room;
        int setting;
        double opacity;
    };
    Play play;
    // Each step of the setting is worth 0.04: 0.65 + 2 * 0.04 = 0.73 and 0.65 - 4 * 0.04 = 0.49.
    // The last two rows would give 1.16 and -0.06, and are held at 1 and 0.
    for (const Case one : {Case{0.65, 2, 0.73}, {0.65, -4, 0.49}, {1, 4, 1}, {0.1, -4, 0}}) {
        stage_dark(play, {}, one.room, {100, 100});
        play.game().settings.darkness = one.setting;
        const Image shot = play.shot();
        EXPECT_NEAR(darkness_at(play, shot, {0, 0}), one.opacity, 0.01);
        // Half a unit inside the far corner, because the corner itself lies just past the last
        // pixel.
        EXPECT_NEAR(darkness_at(play, shot, {319.5, 239.5}), one.opacity, 0.01);
    }
}

TEST(Lighting, LampsCutTheSameHolesAtEveryQualityInAScrolledView) {
    Placement shaft = steady_lamp("LightEmitterMask", {520, 400}, 1, 1);
    shaft.properties.set("mask_sprite", "spr_LightMaskEndRoomA");
    Play play;
    // The player stands away from the room's corner, so the view is scrolled and holes cut without
    // regard to that would miss the places measured below.
    stage_dark(play,
               {steady_lamp("LightEmitter", {320, 260}, 1, 1),
                steady_lamp("LightEmitter", {320, 380}, 1, 0.5),
                steady_lamp("LightEmitter", {320, 380}, 1, 0.5), shaft},
               0.8, {421, 333});
    for (const int density : {1, 2}) {
        play.game().canvas.set_density(density);
        for (const Quality quality :
             {Quality::low, Quality::mid, Quality::high, Quality::very_high}) {
            SCOPED_TRACE(std::string(name_of(quality)) + " at " + std::to_string(density));
            play.game().settings.quality = quality;
            const Image shot = play.shot();
            EXPECT_NEAR(darkness_at(play, shot, {320, 260}), 0, 0.01);
            // Half of the full 0.8, with a wide tolerance because the edge is steep and its steps
            // are coarser at low quality.
            EXPECT_NEAR(darkness_at(play, shot, {339, 260}), 0.4, 0.15) << "halfway down its edge";
            EXPECT_NEAR(darkness_at(play, shot, {354, 260}), 0.8, 0.01);
            // Each half lamp leaves half of the darkness in place, so 0.8 * 0.5 * 0.5 = 0.2.
            EXPECT_NEAR(darkness_at(play, shot, {320, 380}), 0.2, 0.01) << "two halves: a quarter";
            EXPECT_LT(darkness_at(play, shot, {520, 320}), 0.5) << "up the shaft";
            EXPECT_NEAR(darkness_at(play, shot, {520, 240}), 0.8, 0.01) << "above it";
            // Quality and density change on every round, so a surface that was replaced but not
            // released would raise this count.
            EXPECT_EQ(play.game().canvas.surface_count(), 1);
        }
    }
    // A room without a lighting control has to give up the last surface as well.
    play.stage({});
    EXPECT_EQ(play.game().canvas.surface_count(), 0);
}

TEST(Lighting, TheLayerIsAsFineAsTheQualityAsksWhereverTheWindowCanShowIt) {
    struct Case {
        Quality quality;
        std::array<double, 2> map;   // in the small window, and the large
        std::array<double, 2> menu;  // on the title menu, whose view is twice as wide
    };
    // The menu's scales are half the map's because its view is twice as wide, which leaves the
    // layer equally wide in pixels: low gives 320 * 1 and 640 * 0.5. Low and mid ignore the
    // window; high and very high double with it.
    const std::vector<Case> cases{{Quality::low, {1, 1}, {0.5, 0.5}},
                                  {Quality::mid, {2, 2}, {1, 1}},
                                  {Quality::high, {2, 4}, {1, 2}},
                                  {Quality::very_high, {2, 4}, {1, 2}}};
    for (const bool on_menu : {false, true}) {
        Play play;
        if (on_menu) {
            play.enter(rm_Menu);
            play.world().spawn<LightingControl>();
        } else {
            stage_dark(play, {}, 0.8, {100, 100});
        }
        for (const Case& one : cases) {
            for (const int density : {1, 2}) {
                SCOPED_TRACE(std::string(name_of(one.quality)) + " at " + std::to_string(density));
                play.game().settings.quality = one.quality;
                play.game().canvas.set_density(density);
                // The picture is not used. Drawing it lets the control choose its scale for the
                // new quality and density.
                play.shot();
                const auto& expected = on_menu ? one.menu : one.map;
                // Densities start at 1 and the array at 0.
                EXPECT_EQ(play.world().find<LightingControl>()->surfscale(),
                          expected.at(density - 1));
            }
        }
    }
}

TEST(Lighting, InTheLargeWindowHighShowsFinerEdgesThanMid) {
    Play play;
    play.game().canvas.set_density(2);
    stage_dark(play, {steady_lamp("LightEmitter", {320, 260}, 2, 1)}, 0.8, {421, 333});
    // In this window mid's layer has one pixel for every two of the screen in each direction, so
    // its edges cannot have finer steps. High and very high match the screen pixel for pixel.
    for (const auto& [quality, finer] : {std::pair{Quality::low, false},
                                         {Quality::mid, false},
                                         {Quality::high, true},
                                         {Quality::very_high, true}}) {
        SCOPED_TRACE(name_of(quality));
        play.game().settings.quality = quality;
        const Image shot = play.shot();
        ASSERT_EQ(shot.size, (Size{1280, 960}));
        EXPECT_NEAR(darkness_at(play, shot, {320, 260}), 0, 0.01);
        if (finer) {
            EXPECT_GT(fine_steps(shot), 100);
        } else {
            EXPECT_EQ(fine_steps(shot), 0);
        }
    }
}

TEST(Lighting, TheTitleRoomIsDarkenedTwiceTheSecondTimeAroundWiderLamps) {
    Play play;
    play.enter(rm_Menu);
    play.world().spawn<WhiteFloor>().depth = -1000000;
    play.world().spawn<LightingControl>();
    auto& lamp = play.world().spawn<LightEmitter>({560, 400});
    // Both sizes are set, since the one in lightsize_main is what flickers and the other is what
    // it flickers around.
    lamp.lightsize = lamp.lightsize_main = 1;
    lamp.incr_amount = 0;
    play.game().temple.roomlightingfx = 0.5;
    const Image shot = play.shot();
    EXPECT_NEAR(darkness_at(play, shot, {560, 400}), 0, 0.01);
    // Here the first layer is already at its full 0.5, while the wider hole in the second still
    // lets most light through: 1 - 0.5 * 0.8 = 0.6.
    EXPECT_NEAR(darkness_at(play, shot, {594, 400}), 0.6, 0.06);
    // Beyond both holes the two layers multiply: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(darkness_at(play, shot, {630, 400}), 0.75, 0.01);
}

TEST(Lighting, ALampFlickersAtMostOneStepOutsideItsRange) {
    Play play;
    play.stage({{"LightEmitter",
                 {},
                 {},
                 {{"lightsize", 2.0}, {"fluctuate_min", 0.1}, {"fluctuate_max", 0.3}}}});
    const Lamp& lamp = *play.world().find<Lamp>();
    EXPECT_EQ(lamp.lightsize_main, 2);
    std::vector<double> sizes;
    // Takes one sample a frame, over enough frames for the size to reach both ends of its range.
    for (int frame = 0; frame < 3000; ++frame, play.wait()) sizes.push_back(lamp.lightsize_main);
    // The range is 2 - 0.1 = 1.9 to 2 + 0.3 = 2.3. These tolerances allow 1.85 to 1.9 and 2.3 to
    // 2.35, so each end must be reached and may be passed by 0.05 at most.
    EXPECT_NEAR(std::ranges::min(sizes), 1.875, 0.025);
    EXPECT_NEAR(std::ranges::max(sizes), 2.325, 0.025);
}

TEST(Dust, AMoteShinesBesideItsPlaceByHowFarItHasRisen) {
    for (const bool parallax_disabled : {false, true}) {
        Play play;
        stage_dark(play, {}, 1, {220, 240});  // 100 left of the middle
        play.game().temple.parallax_disabled = parallax_disabled;
        auto& mote = play.world().spawn<LightDust>({200, 300});
        // Moved by hand, so that it has risen exactly 70 from where it was spawned.
        mote.y -= 70;
        const Image shot = play.shot();
        // With the player 100 left of the middle, a rise of 70 shifts the light 10 to the right.
        const Point shifted = mote.position() + Point{10, 0};
        EXPECT_LT(darkness_at(play, shot, parallax_disabled ? mote.position() : shifted), 0.7);
        // Under full darkness an unlit place is pure black, so this can be compared exactly.
        EXPECT_EQ(darkness_at(play, shot, parallax_disabled ? shifted : mote.position()), 1);
    }
}

TEST(Dust, StreamsFillARoomUpToTheQualitysCap) {
    const std::vector<Placement> emitters(30, {"DustEmitterBlock", {320, 440}});
    for (const auto& [quality, cap] : {std::pair{Quality::low, 40},
                                       {Quality::mid, 75},
                                       {Quality::high, 150},
                                       {Quality::very_high, 0}}) {
        Play play;
        play.game().settings.quality = quality;
        play.stage(emitters);
        // The first fill is not held to the cap: mid starts with at least 90 motes against a cap
        // of 75.
        EXPECT_GE(play.world().count<LightDust>(), quality == Quality::low ? 30 : 90);
        EXPECT_LE(play.world().count<LightDust>(), quality == Quality::low ? 90 : 180);
        // Clears the first fill, so that the motes counted later come from the streams.
        play.world().destroy_all<Mote>();
        play.wait(200);
        EXPECT_EQ(play.world().count<LightDust>(), cap);
    }
}

TEST(Dust, MotesEndInADestroyAreaOutsideTheRoomOrIfFallingWithTheirLight) {
    Play play;
    play.stage({marker("LightDustDestroy", {0, 0, 100, 480})});
    World& world = play.world();
    // Handles are used because they can still be asked after a mote has ended, when they give
    // null.
    const Handle<Mote> caught = world.spawn<LightDust>({50, 400});
    const Handle<Mote> rising = world.spawn<LightDust>({400, 479});
    const Handle<Mote> falling = world.spawn<LightDustFalling>({400, 0});

    EXPECT_LE(play.wait_until([&] { return caught.get() == nullptr; }), 15);
    play.wait(80);
    ASSERT_NE(falling.get(), nullptr);
    EXPECT_GT(falling.get()->y, 50);
    EXPECT_NEAR(falling.get()->lightsize_main, 0.04, 0.01);
    // Both lights are nearly out, but after the next frame just the falling mote may be gone.
    falling.get()->lightstrength = rising.get()->lightstrength = 0.001;
    play.wait();
    EXPECT_EQ(falling.get(), nullptr);
    ASSERT_NE(rising.get(), nullptr);
    // At the top edge, so the next frame's rise takes it out of the room.
    rising.get()->y = 0;
    play.wait();
    EXPECT_EQ(rising.get(), nullptr);
}

}  // namespace
}  // namespace vexmoor
