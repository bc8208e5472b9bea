/*
 * Measures music changes frame by frame, by the gain of the current stream and by whether a
 * MusicFadeInHandler is still in the world. One change runs at a time, and the tests rely on that
 * handler to tell when it is over.
 */
#include "core/music.h"

#include <gtest/gtest.h>

#include "harness/play.h"

namespace vexmoor {
namespace {

struct Music : testing::Test {
    Music() {
        // The wait lets the start of the stage settle before mus_Anxiety is cut in, the track from
        // which each test sets out.
        play.stage({});
        play.wait(30);
        music_change(game, mus_Anxiety, Fade::cut);
        play.wait();
    }
    double gain() const { return game.audio.gain(game.music.stream); }
    bool changing() const { return game.world.any<MusicFadeInHandler>(); }

    Play play;
    // Has to stand below play, since members are initialised in the order of their declaration.
    Game& game = play.game();
};

TEST_F(Music, AFadeTakesTenFramesEachWayAndOutlivesARoomChange) {
    music_change(game, mus_Menu01, Fade::fade);
    play.stage({});
    for (int frame = 1; frame <= 20; ++frame) {
        // The gain falls from 0.9 at frame 1 to 0 at frame 10, where the file changes, and is back
        // at 1 at frame 20.
        EXPECT_NEAR(gain(), std::abs(frame - 10) / 10.0, 1e-9) << frame;
        EXPECT_EQ(game.music.file, frame < 10 ? mus_Anxiety.file : mus_Menu01.file);
        EXPECT_EQ(changing(), frame < 20);
        play.wait();
    }
    EXPECT_EQ(game.audio.open_streams(), 1U);
}

TEST_F(Music, RequestsForTheSameTrackOrDuringAChangeAreDropped) {
    music_change(game, mus_Anxiety, Fade::cut);
    EXPECT_FALSE(changing());
    music_change_fade(game, mus_nothing, 5);
    music_change(game, mus_Menu01, Fade::cut);
    // The change to mus_nothing takes 100 frames with the 5 given above, and the request for
    // mus_Menu01 in the meantime is lost, not put off.
    EXPECT_EQ(play.wait_until([&] { return !changing(); }), 100);
    EXPECT_EQ(game.music.file, mus_nothing.file);
    EXPECT_FALSE(game.audio.is_playing(game.music.stream));
}

TEST_F(Music, ACutIsAtFullVolumeAndALooplessTrackEnds) {
    music_change_loopless(game, mus_CreditsTheme, Fade::cut);
    play.wait();
    EXPECT_EQ(gain(), 1);
    EXPECT_NEAR(play.wait_until([&] { return !game.audio.is_playing(game.music.stream); }),
                30 * game.assets.track(mus_CreditsTheme.file)->seconds, 1);
}

}  // namespace
}  // namespace vexmoor
