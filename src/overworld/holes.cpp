/*
 * Starts the player's falls and rises on touch, leaving the movement itself to his own methods.
 * Neither begins while a battle is pending.
 */
#include "overworld/holes.h"

#include "assets/sounds.h"
#include "assets/sprites/props.h"
#include "overworld/player.h"

namespace vexmoor {

FallTrigger::FallTrigger() {
    sprite = spr_FallTrigger;
    depth = 1000;
}

void FallTrigger::configure(const Properties& settings) {
    settings.read("falldistance", falldistance_);
}

void FallTrigger::collide() {
    auto* player = touching<IvrelMain>();
    if (player == nullptr || player->battleshock != BattleShock::none) return;
    // He may still overlap the trigger on later frames, and this keeps a fall under way from
    // starting again.
    if (!player->falling() && !player->rising()) player->start_fall(falldistance_);
}

// One laid out as a rectangle leaves its looks to the floor's tiles.
void FallTrigger::draw(Canvas& canvas) {
    if (!area) draw_self(canvas);
}

void Hole::create() {
    sprite = spr_Hole;
    play(snd_Noise);
}

void RiseTrigger::configure(const Properties& settings) {
    settings.read("fall_layer", fall_layer_);
}

void RiseTrigger::collide() {
    auto* player = touching<IvrelMain>();
    if (player == nullptr || !player->move || player->battleshock != BattleShock::none) return;
    // Also shuts the check above, so continued contact can't set the alarm again before it goes
    // off.
    player->move = false;
    lift_.set(5);
}

void RiseTrigger::lift() {
    if (auto* player = find_player(game())) player->start_rise(fall_layer_);
}

}  // namespace vexmoor
