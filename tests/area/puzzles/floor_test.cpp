// Plates and empty sockets are flat floor: whoever stands on them is drawn over them.

#include <algorithm>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "area/figures/velisa.h"
#include "area/puzzles/plates.h"
#include "area/puzzles/spikes.h"
#include "area/scenes/story_play.h"

namespace vexmoor {
namespace {

// The plates and spikes under a figure's feet.
std::vector<const Object*> floor_under(const World& world, const Object& figure) {
    std::vector<const Object*> under;
    for (const Object* thing : world.all<Object>()) {
        const bool floor = dynamic_cast<const Spikes*>(thing) != nullptr ||
                           dynamic_cast<const OverworldPressurePlates*>(thing) != nullptr;
        if (floor && thing->overlaps(figure)) under.push_back(thing);
    }
    return under;
}

// As the game sorts the frame, the lower depth is drawn later, over the higher. A tie, which the
// order of creation settles, counts against the figure.
int drawn_over(const std::vector<const Object*>& things, const Object& figure) {
    return static_cast<int>(std::ranges::count_if(
        things, [&](const Object* thing) { return thing->depth <= figure.depth; }));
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
        const auto under = floor_under(play.world(), play.player());
        ASSERT_FALSE(under.empty());
        EXPECT_EQ(drawn_over(under, play.player()), 0);
        if (one.entry) play.flag(*one.entry) = 0;
    }
}

// In the walk over the threshold she treads the plate high on the terrace while the child waits
// lower down, and then crosses the sunken wall.
TEST(FloorThings, LieUnderTheCaretakerWhereverSheTreadsThem) {
    StoryPlay play;
    play.enter(rm_ruins9_5);
    std::map<std::string, int> frames_on;
    int covered = 0;
    play.hold(Key::right);
    play.read_until([&] {
        if (const auto* caretaker = find_caretaker(play.game())) {
            const auto under = floor_under(play.world(), *caretaker);
            for (const Object* thing : under) ++frames_on[kind_name(typeid(*thing))];
            covered += drawn_over(under, *caretaker);
        }
        return play.game().room() != rm_ruins9_5;
    });
    EXPECT_GT(frames_on["OverworldPressurePlates"], 20);
    EXPECT_GT(frames_on["OverworldWallSpikes_PuzzleCutscene"], 5);
    EXPECT_EQ(covered, 0);
}

}  // namespace
}  // namespace vexmoor
