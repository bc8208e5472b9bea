/*
 * Follows the game across the borders of a battle: from the map into it, back by fleeing, and
 * through the game over screen to a new game or the last save. The tests compare the room, the
 * player's place, the flags and the open audio streams before and after. A stream that is left
 * open or lost on the way shows in the stream counts.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "battle/battle_start.h"
#include "battle/game_over.h"
#include "core/music.h"
#include "core/saving.h"
#include "overworld/overworld_handler.h"
#include "overworld/player.h"
#include "support/battle_play.h"

namespace vexmoor {

namespace {

// A request for music is dropped while another change is running, and a fade takes 20 frames, so
// the 25 outlast one that has just begun. The two frames afterwards let the cut take effect.
void play_map_music(Play& play) {
    play.wait(25);
    music_change(play.game(), mus_Temples, Fade::cut);
    play.wait(2);
}

// Starts a battle of its own and loses it, so the caller sets flags and saves beforehand and
// checks afterwards where the game went on. With 1 HP the first hit of the enemy's turn is enough.
// The frame counts 50, 120 and 59 follow one another, each from the end of the wait before.
void lose(BattlePlay& play) {
    play.start(BattleSet::hopscot);
    play.stats().hp = 1;
    play.with_pattern(0, [&] { play.act(0); });
    play.skip_replies();
    play.wait_until([&] { return play.game().room() == rm_Gameover; });
    EXPECT_EQ(play.game().audio.open_streams(), 0);
    EXPECT_EQ(play.wait_until([&] { return play.world().count<HeartPiece>() == 5; }), 50);
    EXPECT_EQ(play.wait_until([&] { return play.text() != nullptr; }), 120);
    EXPECT_EQ(play.game().music.file, mus_GameoverNeutral.file);
    play.read_text();
    EXPECT_EQ(play.wait_until([&] { return play.game().room() != rm_Gameover; }), 59);
    // The room after the game over must be heard at full volume again, whatever the way there did
    // to the gain.
    EXPECT_EQ(play.game().audio.master_gain(), 1);
    EXPECT_EQ(play.world().count<OverworldHandler>(), 1);
}

TEST(BattleTransitions, AnEncounterLeadsInAndFleeingLeadsBackToThePlaceAndItsMusic) {
    for (const Point place : {Point{20, 225}, {100, 100}, {620, 20}}) {
        BattlePlay play;
        const Audio& audio = play.game().audio;
        play.enter(rm_ruins11, place);
        play_map_music(play);
        // The handle itself is kept, not just the track. The checks after the flight ask for this
        // very stream, so the map's music has to be resumed and not opened anew, and the count of
        // 1 shows that the battle's stream is closed.
        const Stream map_music = play.game().music.stream;
        play.player().dir = Facing::left;
        play.player().battleshock = BattleShock::requested;
        play.wait_until([&] { return play.game().room() == rm_Battle; }, 120);
        EXPECT_FALSE(audio.is_playing(map_music));
        EXPECT_EQ(audio.file(play.game().battle.battlemusic), mus_EnemyHorizon.file);

        play.flee();
        EXPECT_EQ(play.wait_until([&] { return play.game().room() == rm_ruins11; }), 48);
        play.finish();
        EXPECT_EQ(play.player().position(), place);
        EXPECT_EQ(play.player().dir, Facing::left);
        EXPECT_EQ(play.flag(flag_first_battle), -2);
        EXPECT_TRUE(audio.is_playing(map_music));
        EXPECT_EQ(audio.gain(map_music), 1);
        EXPECT_EQ(audio.open_streams(), 1);
    }
}

TEST(BattleTransitions, ATextThatTheEntryRemovesDoesNotFreeThePlayer) {
    BattlePlay play;
    dialogexec(play.game(), 1);
    start_battle(play.game(), BattlePlay::map_place);
    // With the key held, the player would walk off as soon as he was freed, and the battle would
    // remember another place than map_place.
    play.hold(Key::right);
    play.wait_until([&] { return play.game().room() == rm_Battle; });
    EXPECT_EQ(play.game().battle.oldivrelpos, BattlePlay::map_place);
}

TEST(BattleTransitions, AnUnknownSetRestartsTheGame) {
    std::vector<std::string> progress;
    BattlePlay play({.progress = [&](std::string_view line) { progress.emplace_back(line); }});
    // 99 is no named set, so the cast takes the game past its known enemy modules.
    play.battle(static_cast<BattleSet>(99));
    EXPECT_EQ(play.game().room(), rm_Disclaimer);
    // The log names the set before the restart, and nothing comes between.
    const auto entered = std::find(progress.begin(), progress.end(), "Entering rm_Battle");
    ASSERT_NE(entered, progress.end());
    EXPECT_EQ(std::vector(entered, progress.end()),
              (std::vector<std::string>{"Entering rm_Battle",
                                        "No enemy module for battle set 99, restarting the game",
                                        "Entering rm_Disclaimer"}));
}

TEST(BattleTransitions, TheEmptyEncounterChangesNothingButTheMusic) {
    BattlePlay play;
    play_map_music(play);
    play.start(BattleSet::nobodycame);
    EXPECT_EQ(play.read_text(), std::vector<std::string>{"* But nobody came."});
    play.finish();
    EXPECT_EQ(play.flag(flag_gold) + play.flag(flag_kills) + play.flag(flag_first_battle), 0);
    // Asks for the map's track once more. The track of the empty encounter has to stay on all the
    // same, as the one open stream.
    play_map_music(play);
    const Audio& audio = play.game().audio;
    EXPECT_EQ(audio.file(play.game().music.stream), mus_NobodyCame.file);
    EXPECT_TRUE(audio.is_playing(play.game().music.stream));
    EXPECT_EQ(audio.open_streams(), 1);
}

TEST(GameOver, WithoutASaveANewGameBeginsAndTheChildLandsBeforeHeWalks) {
    BattlePlay play;
    play.flag(flag_gold) = 50;
    lose(play);
    EXPECT_EQ(play.game().room(), rm_RuinsIntro);
    EXPECT_EQ(play.flag(flag_gold), 0);
    EXPECT_EQ(play.flag(flag_hp), 20);
    // A full 60 frames after the new game has begun, the player still may not move.
    play.wait(60);
    EXPECT_FALSE(play.player().move);
}

TEST(GameOver, WithASaveTheGameGoesOnFromThere) {
    BattlePlay play;
    play.enter(rm_ruins04);
    const Point saved_at = play.player().position();
    play.flag(flag_gold) = 50;
    ASSERT_TRUE(save_game(play.game()));
    play.enter(rm_ruins11);
    // The gold and the room both change after the save, so a game that went on from the present
    // state would show 70 GOLD and rm_ruins11.
    play.flag(flag_gold) = 70;
    lose(play);
    EXPECT_EQ(play.game().room(), rm_ruins04);
    EXPECT_EQ(play.player().position(), saved_at);
    EXPECT_EQ(play.flag(flag_gold), 50);
    EXPECT_EQ(play.flag(flag_hp), 20);
}

}  // namespace

}  // namespace vexmoor
