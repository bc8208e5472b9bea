/*
 * Lets the player push rocks from cell to cell. Each step looks for a push if none is under way,
 * then slides the rock towards the stored goal. push_ is the whole state of a slide: while it is
 * set no other push is looked for, and clearing it ends the slide and gives the player back his
 * movement.
 */
#include "area/puzzles/rocks.h"

#include "assets/sprites/puzzles.h"
#include "core/keys.h"
#include "dialogue/textbox.h"
#include "overworld/player.h"

namespace vexmoor {

namespace {

constexpr double cell = 20;
constexpr double push_speed = 2;
constexpr double reach = 5;
static_assert(reach > IvrelMain::walking_speed, "a blocked step must leave the player in reach");

}  // namespace

PushableRock::PushableRock() { sprite = spr_PushableRock; }

void PushableRock::configure(const Properties& settings) {
    settings.read("moveable", moveable_);
    constexpr std::array names{"block_left", "block_right", "block_up", "block_down"};
    // The names must stay in the order of Facing's values, because has_room looks blocked_ up by
    // them.
    for (std::size_t way = 0; way < names.size(); ++way) settings.read(names[way], blocked_[way]);
    overworld_depth();
}

void PushableRock::step() {
    if (in_battle()) return;
    if (moveable_ && !push_) look_for_push();
    if (push_) slide();
}

bool PushableRock::has_room(Facing way) const {
    const Point next = unit_vector(way) * cell;
    // The next cell must hold a path marker and neither another rock nor a collision mask; bare
    // floor without a marker refuses the rock.
    return !blocked_.at(static_cast<int>(way)) && touching<RockPathCollision>(next) != nullptr &&
           touching<PushableRock>(next) == nullptr && touching<CollisionMask>(next) == nullptr;
}

void PushableRock::look_for_push() {
    IvrelMain* player = find_player(game());
    if (player == nullptr || !player->move || text_is_open(game())) return;
    for (const Facing way : all_facings) {
        const Point along = unit_vector(way);
        // The rock is tested 5 back against the push, so for a push to the right the player must
        // be at its left side.
        if (input().held(arrow_key(way)) && overlaps(*player, along * -reach) && has_room(way)) {
            push_ = {along, position() + along * cell};
            player->move = false;
            return;
        }
    }
}

void PushableRock::slide() {
    // A cell of 20 at 2 a step takes 10 steps, the first in the step that found the push. The
    // speed must divide the cell evenly, or the rock could pass its goal and never stop.
    move_to(position() + push_->way * push_speed);
    overworld_depth();
    if (!about(distance(position(), push_->goal), 0)) return;
    push_.reset();
    // An encounter that began with the push keeps its own hold on him.
    IvrelMain* player = find_player(game());
    if (player != nullptr && player->battleshock == BattleShock::none) player->move = true;
}

void TempleRockPuzzle01::create() {
    sprite = spr_TempleRockPuzzle01;
    overworld_depth();
}

void TempleRockPuzzle02::create() {
    sprite = spr_TempleRockPuzzle02;
    overworld_depth();
}

}  // namespace vexmoor
