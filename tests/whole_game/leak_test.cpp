#include <map>
#include <set>
#include <typeindex>

#include <gtest/gtest.h>
#include <malloc.h>

#include "bot/bot.h"
#include "harness/play.h"

namespace vexmoor {
namespace {

// What battles, room changes and music could leave behind: the instances that outlive a room, of
// the kinds that a battle makes and of those that maps place, with the surfaces and streams. What
// a room makes for itself while it runs, such as falling dust, comes and goes with its chances.
class Census {
public:
    struct Count {
        std::map<std::string, int> instances;
        long surfaces = 0;
        std::size_t streams = 0;
        bool operator==(const Count&) const = default;
    };
    // Every instance by its kind and whether it outlives its room, to be judged once the battles
    // have shown every kind they make.
    struct Snapshot {
        std::map<std::pair<std::string, bool>, int> instances;
        long surfaces = 0;
        std::size_t streams = 0;
    };

    explicit Census(Play& play) : play_(play) {
        for (const RoomDefinition& room : play.world().catalog().rooms) {
            for (const Placement& placed : room.map->placements) made_.insert(placed.kind);
        }
    }

    void note_battle() {
        for (Instance* one : play_.world().all<Instance>()) {
            if (seen_in_battle_.emplace(typeid(*one)).second) made_.insert(kind_name(typeid(*one)));
        }
    }

    Snapshot take() const {
        Snapshot snapshot{.instances = {},
                          .surfaces = play_.game().canvas.surface_count(),
                          .streams = play_.game().audio.open_streams()};
        for (Instance* one : play_.world().all<Instance>()) {
            ++snapshot.instances[{kind_name(typeid(*one)), one->persistent}];
        }
        return snapshot;
    }

    Count what_can_leak(const Snapshot& snapshot) const {
        Count count{.instances = {}, .surfaces = snapshot.surfaces, .streams = snapshot.streams};
        for (const auto& [sort, number] : snapshot.instances) {
            const auto& [name, persistent] = sort;
            if (persistent || made_.contains(name)) count.instances[name] += number;
        }
        return count;
    }

private:
    Play& play_;
    std::set<std::type_index> seen_in_battle_;
    std::set<std::string> made_;  // by battles, or placed by maps
};

void PrintTo(const Census::Count& count, std::ostream* out) {
    for (const auto& [kind, number] : count.instances) *out << kind << ' ' << number << ", ";
    *out << count.surfaces << " surfaces, " << count.streams << " streams";
}

// Each ends in a kill, a flight or a sparing, and is followed by a change of room and of music.
void fight_and_move_on(Play& play, Census& census, int round) {
    using enum BattleSet;
    constexpr std::array foes{hopscot, oglin, flittern, gelloop};
    constexpr std::array rooms{rm_ruins01, rm_SpriggRoom, rm_ruins11, rm_MonsterCandyRoom};
    Game& game = play.game();
    const int way = round % 5;
    play.flag(flag_weapon_at) = play.flag(flag_armor_df) = 99;
    play.flag(flag_hp) = way == 0 || way == 1 ? 20 : 5;
    play.battle(foes.at(round % foes.size()));
    Bot(game, {.fights = way == 0}).play_until([&] {
        if (game.room() != rm_Battle) return true;
        census.note_battle();
        return false;
    });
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
    Census census(play);
    const auto settled = [&] {
        play.wait(300);
        return census.take();
    };

    for (int round = 0; round < warm_up; ++round) fight_and_move_on(play, census, round);
    const Census::Snapshot before = settled();
    const std::size_t bytes_before = mallinfo2().uordblks;
    for (int round = warm_up; round < warm_up + 500; ++round) {
        fight_and_move_on(play, census, round);
    }
    const Census::Snapshot after = settled();
    EXPECT_EQ(census.what_can_leak(after), census.what_can_leak(before));
    // Lists that keep their largest capacity account for a little.
    EXPECT_LE(mallinfo2().uordblks, bytes_before + 16'384);
}

}  // namespace
}  // namespace vexmoor
