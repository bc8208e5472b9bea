/*
 * Checks the effects that move the whole picture: a wave that sways it sideways and a shake that
 * lifts the camera. The wave is measured on a straight white edge in the middle of the screen, by
 * how far its position differs between the rows of a shot. Frames are counted from the drink that
 * starts the wave, so the build-up, the hold and the fading can be checked at exact moments.
 */
#include <gtest/gtest.h>

#include "area/lighting/camera_shake.h"
#include "area/lighting/lamps.h"
#include "area/lighting/lighting_control.h"
#include "area/lighting/screen_wave.h"
#include "battle/battle_handler.h"
#include "harness/play.h"
#include "overworld/camera.h"
#include "overworld/player.h"
#include "support/fine_steps.h"

namespace vexmoor {
namespace {

// Whitens the screen left of its middle.
class StraightEdge : public Object {
public:
    void draw(Canvas& canvas) override {
        // Taken from the view, so the edge stays in the middle of the screen wherever the camera
        // is.
        const Box view = world().view.box();
        canvas.rectangle({view.left, view.top}, {view.centre().x - 1, view.bottom}, colors::white);
    }
};

// How many pixels that edge strays from side to side.
int sway(const Image& shot) {
    std::vector<int> edge;
    for (int y = 0; y < shot.size.height; ++y) {
        // Every row must still be white at this column, which is 40 left of the middle in a shot
        // 640 wide.
        int x = 280;
        while (shot.at(x, y).red > 128) ++x;
        edge.push_back(x);
    }
    return std::ranges::max(edge) - std::ranges::min(edge);
}

void stage_edge(Play& play) {
    play.stage({}, {20, 20});
    play.world().spawn<StraightEdge>();
}

void drink(Play& play) { play.game().links.start_screen_wave(play.game()); }

int frames_until_sober(Play& play) {
    return play.wait_until([&] { return !play.world().any<GrapeJuiceShaderHandler>(); });
}

TEST(ScreenWave, BuildsUpHoldsThroughARoomChangeAndDiesAway) {
    Play play;
    stage_edge(play);
    const Image sober = play.shot();
    const long start = play.world().frame();
    // Taking a shot runs a frame itself, so the wait stops one frame short. Frames must be asked
    // for in rising order.
    const auto shot_at = [&](int frame) {
        play.wait(static_cast<int>(start + frame - 1 - play.world().frame()));
        return play.shot();
    };
    drink(play);
    EXPECT_EQ(sway(shot_at(1)), 0);
    // Halfway through the build-up of 89 frames the sway is half of its full 20.
    EXPECT_NEAR(sway(shot_at(44)), 10, 1);
    EXPECT_EQ(sway(shot_at(89)), 20);
    stage_edge(play);
    // Two neighbouring frames differ, so the wave is still moving in the newly staged room.
    EXPECT_NE(shot_at(600).pixels, shot_at(601).pixels);
    EXPECT_EQ(sway(shot_at(629)), 20);
    EXPECT_EQ(sway(shot_at(718)), 0);
    EXPECT_EQ(frames_until_sober(play), 1);
    EXPECT_EQ(play.shot().pixels, sober.pixels);
}

TEST(ScreenWave, ASecondDrinkHurriesTheFirstWaveAndEndsNoLater) {
    Play once;
    Play twice;
    for (Play* play : {&once, &twice}) {
        stage_edge(*play);
        drink(*play);
        play->wait(200);
    }
    drink(twice);
    once.wait(20);
    twice.wait(10);
    // Ten frames after a second drink look like twenty after one, so the wave now runs at double
    // speed.
    EXPECT_EQ(twice.shot().pixels, once.shot().pixels);
    twice.wait(520);
    EXPECT_TRUE(twice.world().any<GrapeJuiceShaderHandler>());
    // More than 718 frames after the first drink the picture is at rest, although the handler
    // still exists.
    EXPECT_EQ(sway(twice.shot()), 0);
}

TEST(ScreenWave, InBattleItLastsUntilTheTurnEndsAndAGameOverEndsItAtOnce) {
    Play play;
    play.new_game();
    play.battle(BattleSet::hopscot);
    drink(play);
    // Longer than a whole wave lasts outside battle.
    play.wait(1000);
    play.world().find<BattleHandler>()->attack_end();
    EXPECT_EQ(frames_until_sober(play), 90);

    drink(play);
    play.enter(rm_Gameover);
    EXPECT_EQ(frames_until_sober(play), 1);
}

TEST(ScreenWave, KeepsTheLightAsFineAsTheLargeWindowShowsIt) {
    Play play;
    stage_edge(play);
    play.player().visible = false;
    const Box view = play.world().view.box();
    play.world().spawn<LightingControl>();
    // Placed in the middle of the whitened half, where its light can be seen.
    auto& lamp = play.world().spawn<LightEmitter>({view.left + view.width() / 4, view.centre().y});
    lamp.lightsize = lamp.lightsize_main = 2;
    lamp.incr_amount = 0;
    play.game().temple.roomlightingfx = 0.3;  // the bright half stays brighter than the edge's test
    play.game().settings.quality = Quality::high;
    play.game().canvas.set_density(2);
    const int unwaved = fine_steps(play.shot());
    ASSERT_GT(unwaved, 100);

    drink(play);
    play.wait(89);
    const Image shot = play.shot();
    ASSERT_EQ(shot.size, (Size{1280, 960}));
    EXPECT_EQ(sway(shot), 40) << "the same wave, in pixels twice as small";
    EXPECT_GT(fine_steps(shot), unwaved / 2);
}

TEST(CameraShake, LiftsAManualCameraAndBobsIt) {
    Play play;
    play.stage({}, {320, 240});
    play.wait();
    // A manual camera does not follow the player, so any movement comes from the shake.
    play.game().camera.cameratype = CameraType::manual;
    play.world().spawn<CameraShake>();
    // After 1 and 3 in the first frames, the lift changes between 3 and 2 every second frame.
    for (const double lift : {1, 3, 3, 2, 2, 3, 3, 2}) {
        play.wait();
        EXPECT_EQ(play.world().view.y, 120 - lift);
    }
}

}  // namespace
}  // namespace vexmoor
