// Plates and empty sockets are flat floor: whoever stands on them is drawn over them.

#include <optional>

#include <gtest/gtest.h>

#include "area/figures/velisa.h"
#include "area/puzzles/plates.h"
#include "area/puzzles/spikes.h"
#include "area/scenes/story_play.h"

namespace vexmoor {
namespace {

// The floor things under a figure's feet that are drawn over it, as the game sorts the frame:
// the lower depth is drawn later.
std::vector<const Object*> covering(const World& world, const Object& figure) {
    std::vector<const Object*> over;
    const auto check = [&](const Object& thing) {
        if (thing.visible && thing.overlaps(figure) && thing.depth <= figure.depth) {
            over.push_back(&thing);
        }
    };
    for (const Spikes* spikes : world.all<Spikes>()) check(*spikes);
    for (const OverworldPressurePlates* plate : world.all<OverworldPressurePlates>()) check(*plate);
    return over;
}

int standing_on(const World& world, const Object& figure) {
    int count = 0;
    for (const Object* thing : world.all<Object>()) {
        const bool floor = dynamic_cast<const Spikes*>(thing) != nullptr ||
                           dynamic_cast<const OverworldPressurePlates*>(thing) != nullptr;
        count += floor && thing->overlaps(figure) ? 1 : 0;
    }
    return count;
}

TEST(FloorThings, LieUnderTheChildOnLoweredWallsAndOnPlates) {
    struct Case {
        Room room;
        std::optional<NumberFlag> entry;  // set to 1 while he is there
        Point at;
    };
    const std::vector<Case> cases{
        {rm_ruins9_5, flag_ruins9_5_plate, {355, 130}},  // the empty sockets
        {rm_ruins9_5, flag_ruins9_5_plate, {355, 140}},
        {rm_ruins9_5, flag_ruins9_5_plate, {372, 170}},
        {rm_ruins9_5, flag_ruins9_5_plate, {160, 95}},  // a plate pressed for good
        {rm_ruins06_5, flag_spikewall_lowered, {430, 110}},
        {rm_ruins06_5, flag_spikewall_lowered, {432, 190}},
        {rm_ruins06_5, std::nullopt, {300, 100}},  // the locked wall, placed lowered
    };
    StoryPlay play;
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string(name_of(one.room)) + " " + std::to_string(one.at.x) + "," +
                     std::to_string(one.at.y));
        if (one.entry) play.flag(*one.entry) = 1;
        play.enter(one.room, one.at);
        play.wait(60);  // past any wave
        play.player().move_to(one.at);
        play.wait();
        ASSERT_GT(standing_on(play.world(), play.player()), 0);
        EXPECT_TRUE(covering(play.world(), play.player()).empty());
        if (one.entry) play.flag(*one.entry) = 0;
    }
}

// In the walk over the threshold she treads the plate high on the terrace, while the child waits
// lower down.
TEST(FloorThings, APlateLiesUnderTheCaretakerWhileSheTreadsIt) {
    StoryPlay play;
    play.enter(rm_ruins9_5);
    const auto* plate = play.world().find_if<OverworldPressurePlates>(
        [](const OverworldPressurePlates& one) { return one.x == 240; });
    ASSERT_NE(plate, nullptr);
    int on_it = 0;
    int covered = 0;
    play.hold(Key::right);
    play.read_until([&] {
        if (const auto* caretaker = find_caretaker(play.game())) {
            if (plate->overlaps(*caretaker)) {
                ++on_it;
                covered += plate->depth <= caretaker->depth ? 1 : 0;
            }
        }
        return play.game().room() != rm_ruins9_5;
    });
    EXPECT_GT(on_it, 20);
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(play.flag(flag_ruins9_5_plate), 1);
}

}  // namespace
}  // namespace vexmoor
