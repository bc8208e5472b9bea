/*
 * Turns an errand into a list of steps and takes one step a frame. A new route is planned when
 * there is no errand or when the player is not where the last step should have put him. Every plan
 * surveys the room afresh, so moved rocks and changed obstacles count from the next plan on.
 */
#include "bot/walker.h"

#include "area/puzzles/plates.h"
#include "area/puzzles/rocks.h"
#include "overworld/exits.h"
#include "overworld/holes.h"

namespace vexmoor {

namespace {

template <class Kind>
void avoid(Ground& ground, const World& world, Box goal, Ground::Cost cost) {
    for (const Kind* one : world.all<Kind>()) {
        // The goal's own box is left cheap, since it may itself be a door or a plate.
        if (one->bounds() != goal) ground.mark(one->bounds(), cost);
    }
}

// A shut gate is walked up to all the same: the scene that opens it begins on the way.
Ground survey(const IvrelMain& player, Box goal) {
    const World& world = player.game().world;
    Ground ground(player);
    for (const auto* prop : world.all<Obstacle>()) {
        if (dynamic_cast<const PushableRock*>(prop) != nullptr || !prop->solid) continue;
        // Where there are rocks, a solid prop is a wall, so that the rock search can't plan
        // through it. One he overlaps already stays passable at a high cost, or he might be shut
        // in.
        const bool stays = world.any<PushableRock>() && !player.overlaps(*prop);
        ground.mark(prop->bounds(), stays ? Ground::wall : Ground::unwise);
    }
    avoid<Exit>(ground, world, goal, Ground::unwise);
    avoid<FallTrigger>(ground, world, goal, Ground::unwise);
    avoid<OverworldPressurePlates>(ground, world, goal, Ground::awkward * 8);
    return ground;
}

}  // namespace

void Walker::set_out(const IvrelMain& player, const Plan& plan) {
    const World& world = player.game().world;
    errand_ = next_errand(player.game(), plan);
    if (!errand_) return;
    Ground ground = survey(player, errand_->place);
    // The rocks are left off the first survey because clear_rocks places them itself. The second
    // survey follows the errand it chose, whose box must now be the one spared, and adds the rocks
    // where they lie.
    if (world.any<PushableRock>()) {
        if (const auto push = clear_rocks(player, ground, errand_->place)) errand_ = push;
        ground = survey(player, errand_->place);
        for (const auto* rock : world.all<PushableRock>()) {
            ground.mark(rock->bounds(), Ground::wall);
            ground.mark(grown(rock->bounds(), 5), Ground::awkward);
        }
    }
    auto steps = ground.walk(player.position(), errand_->place);
    if (const auto* shaft = world.find<RiseTrigger>(); !steps && shaft != nullptr) {
        errand_ = Errand{shaft->bounds()};
        steps = ground.walk(player.position(), errand_->place);
    }
    steps_ = steps.value_or(std::vector<Point>{});
    if (!steps) errand_.reset();
}

void Walker::step(const IvrelMain& player, const Plan& plan, Pad& pad) {
    // A step that was blocked or a move by the game shows up here as a distance from expected_,
    // and the rest of the old route is dropped.
    if (!errand_ || distance(player.position(), expected_) > 0.01) set_out(player, plan);
    if (!errand_) return;
    if (steps_.empty()) {
        if (errand_->key) pad.tap(*errand_->key);
        errand_.reset();
        return;
    }
    expected_ = steps_.back();
    steps_.pop_back();
    const Point way = expected_ - player.position();
    // Rounding removes tiny fractions, which steer would otherwise take for a direction.
    pad.steer({std::round(way.x), std::round(way.y)});
}

}  // namespace vexmoor
