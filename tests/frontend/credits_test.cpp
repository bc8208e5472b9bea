/*
 * Watches the credits scroll by frame by frame, checking how each row fades, when the music stops
 * and when the game starts over, and checks that one line changes for a certain player name.
 */
#include "frontend/credits.h"

#include <gtest/gtest.h>

#include "assets/sounds.h"
#include "core/music.h"
#include "harness/play.h"
#include "overworld/player.h"

namespace vexmoor {
namespace {

// Looked up afresh on each call and returned by reference, so it must not be used after the
// credits room has been left.
const std::vector<CreditsHandler::Row>& rows(const Play& play) {
    return play.world().find<CreditsHandler>()->rows();
}

TEST(Credits, RollAtSixtyFramesASecondAndRestartTheGameAtThirty) {
    Play play;
    play.new_game();
    play.enter(rm_Credits);
    EXPECT_EQ(find_player(play.game()), nullptr);
    EXPECT_EQ(play.world().frame_rate, 60);
    ASSERT_EQ(rows(play).size(), 20U);
    EXPECT_EQ(rows(play).back().y, 1530);

    for (int frame = 0; frame < 1944; ++frame) {
        play.wait();
        for (const auto& row : rows(play)) {
            // A row is fully opaque exactly from y 321 up to y 80, and fully clear above 420 or at
            // 13 and less; between those bands it is partly faded.
            ASSERT_EQ(row.opacity == 1, row.y <= 321 && row.y >= 80) << row.text << row.y;
            ASSERT_EQ(row.opacity == 0, row.y > 420 || row.y <= 13) << row.text << row.y;
        }
    }
    EXPECT_EQ(play.game().music.file, mus_CreditsTheme.file);
    // A held key must not cut the roll short: the restart comes after 1944 + 869 + 1 = 2814
    // frames, about 47 seconds at 60 a second.
    play.hold_for(Key::z, 869);
    EXPECT_EQ(play.game().audio.times_played(snd_HardModeEnding), 4);
    EXPECT_EQ(play.game().music.file, mus_nothing.file);
    play.wait();
    EXPECT_EQ(play.game().room(), rm_Disclaimer);
    EXPECT_EQ(play.world().frame_rate, 30);
}

TEST(Credits, TheCoderKnowsANamesake) {
    for (const auto& [name, known] :
         {std::pair{"nIbWiK", true}, {"Nib", false}, {"Fogbix", false}}) {
        Play play;
        play.new_game(name);
        play.enter(rm_Credits);
        EXPECT_EQ(rows(play).at(16).text.ends_with("You, that is."), known) << name;
    }
}

}  // namespace
}  // namespace vexmoor
