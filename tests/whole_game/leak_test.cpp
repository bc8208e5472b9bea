#include <gtest/gtest.h>
#include <malloc.h>

#include "bot/bot.h"
#include "harness/play.h"

namespace vexmoor {
namespace {

// Each ends in a kill, a flight or a sparing, and is followed by a change of room and of music.
void fight_and_move_on(Play& play, int round) {
    using enum BattleSet;
    constexpr std::array foes{hopscot, oglin, flittern, gelloop};
    constexpr std::array rooms{rm_ruins01, rm_SpriggRoom, rm_ruins11, rm_MonsterCandyRoom};
    Game& game = play.game();
    const int way = round % 5;
    play.flag(flag_weapon_at) = play.flag(flag_armor_df) = 99;
    play.flag(flag_hp) = way == 0 || way == 1 ? 20 : 5;
    play.battle(foes.at(round % foes.size()));
    Bot(game, {.fights = way == 0}).play_until([&] { return game.room() != rm_Battle; });
    play.wait(20);
    play.enter(rooms.at(round % rooms.size()));
    play.wait(5);
}

TEST(WholeGame, FiveHundredBattlesAndRoomChangesLeaveNothingBehind) {
    constexpr int warm_up = 40;
    Play play;
    play.new_game();
    play.flag(flag_flower_intro) = 4;
    play.enter(rm_ruins01);
    const auto census = [&] {
        play.wait(300);
        return std::tuple(play.world().count<Instance>(), play.game().canvas.surface_count(),
                          play.game().audio.open_streams());
    };

    for (int round = 0; round < warm_up; ++round) fight_and_move_on(play, round);
    const auto before = census();
    const std::size_t bytes_before = mallinfo2().uordblks;
    for (int round = warm_up; round < warm_up + 500; ++round) fight_and_move_on(play, round);
    EXPECT_EQ(census(), before);
    // Lists that keep their largest capacity account for a little.
    EXPECT_LE(mallinfo2().uordblks, bytes_before + 16'384);
}

}  // namespace
}  // namespace vexmoor
