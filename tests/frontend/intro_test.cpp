/*
 * Runs the opening story and counts frames to the title, once left alone, once skipped at rest,
 * once skipped during a fade and once without music. Emptying the room's set-up keeps the intro
 * from being left at once, and the shared count to the title also checks that sound is back at
 * full volume with no stream left open.
 */
#include "frontend/intro.h"

#include <gtest/gtest.h>

#include "core/music.h"
#include "dialogue/textbox.h"
#include "harness/play.h"

namespace vexmoor {
namespace {

// The intro, in a room whose set-up does not leave it.
class Intro : public testing::Test {
protected:
    Intro() {
        play.world().catalog().rooms.at(number_of(rm_Intro)).set_up = {};
        play.enter(rm_Intro);
    }

    IntroHandler& intro() { return *play.world().find<IntroHandler>(); }

    int frames_to_title() {
        const int frames = play.wait_until([&] { return play.game().room() == rm_Menu; }, 4000);
        EXPECT_EQ(play.game().audio.master_gain(), 1);
        EXPECT_EQ(play.game().audio.open_streams(), 0U);
        return frames;
    }

    Play play;
};

TEST_F(Intro, PicturesAndLinesKeepStepToTheEnd) {
    int frames = 0;
    for (int section = 0; section < 18; ++section) {
        frames += play.wait_until([&] { return intro().section() == section; }) + 100;
        play.wait(100);
        EXPECT_EQ(play.text()->line(), section);
        EXPECT_EQ(intro().frame(), section < 10 ? section : section - 1);
        EXPECT_EQ(intro().image_alpha, 1);
    }
    EXPECT_EQ(frames + play.wait_until([&] { return intro().skipintro(); }), 3534);
    EXPECT_EQ(intro().frame(), 17);
    EXPECT_EQ(play.world().find<LastPanelHandler>()->y, 27);
    // The whole run is 3534 + 20 = 3554 frames, the figure the test without music starts from.
    EXPECT_EQ(frames_to_title(), 20);
}

TEST_F(Intro, AKeyFadesPictureAndSoundTogether) {
    play.wait(50);
    play.hold_for(Key::z, 10);
    EXPECT_EQ(play.text(), nullptr);
    EXPECT_NEAR(intro().image_alpha, 0.6, 1e-6);
    EXPECT_EQ(play.game().audio.master_gain(), intro().image_alpha);
    // Ten frames took off 0.4, or 0.04 a frame, so the remaining 0.6 needs 15 more, and 5 pass
    // before the title.
    EXPECT_EQ(frames_to_title(), 15 + 5);
}

TEST_F(Intro, AKeyDuringAFadeLetsItFinish) {
    play.wait(205);
    play.hold(Key::z);
    // The fade under way just carries on; one started anew from full brightness would need 25
    // frames at the skipping rate.
    EXPECT_EQ(frames_to_title(), 14 + 5);
}

TEST_F(Intro, WithoutMusicThePanelsStayDarkAndItStillEnds) {
    play.wait(10);
    forget_music(play.game());
    play.wait(290);
    EXPECT_EQ(intro().image_alpha, 0);
    EXPECT_EQ(frames_to_title(), 3554 - 300 - 15 * 19);  // a dark panel has nothing to fade
}

}  // namespace
}  // namespace vexmoor
