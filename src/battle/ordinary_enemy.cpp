/*
 * Leads an enemy through its turns: the attack is rolled between them, the reaction comes once,
 * and then the chosen pattern runs frame by frame. A fatal blow spawns the dust, which rises when
 * the shake has ended.
 */
#include "battle/ordinary_enemy.h"

#include "battle/dust.h"
#include "battle/enemy_body.h"

namespace vexmoor {

void OrdinaryEnemy::btlstep() {
    roll_pattern(2);
    // The dust is spawned while the body still shakes, so that the cutting has a head start;
    // fade_dust_ keeps it to one.
    if (enemy.dust_rise_start && !fade_dust_) {
        fade_dust_ = true;
        const bool is_white = enemy.is_spareable();
        spawn<Vaporise>(picture_place(), is_white ? remains.deathspritewhite : remains.deathsprite,
                        is_white ? 1.75 : 1);
    }
    if (!enemy.enemydeath) return;
    if (auto* dust = game.world.find<Vaporise>()) dust->rise();
}

void OrdinaryEnemy::btlatt() {
    if (must_react()) {
        react(turn.action);
        // This comes after react(), which may change the spare state, and before end_text() and
        // the choice below, which see the settled state.
        spare_pass();
        battle.endpointer = end_text();
        battle_force_enter();
    }
    if (enemy.is_spareable() && turn.attackchoice >= 0) turn.attackchoice = quiet_turn;
    switch (turn.attackchoice) {
        case quiet_turn: run_quiet_turn(); break;
        case leaving_turn: run_leaving_turn(); break;
        default: attack(turn.attackchoice);
    }
}

void OrdinaryEnemy::btldraw(Canvas& canvas) {
    if (enemy.enemydeath) game.world.destroy_all<EnemyBody>();
    if (!enemy.sparedenemy) return;
    vanish(remains.deadspriteloc, 15);
    const bool has_left = enemy.fleeenemy && remains.fleesprite;
    canvas.sprite(has_left ? remains.fleesprite : remains.sparedsprite, 0, picture_place());
}

void OrdinaryEnemy::note_first_battle() {
    double& outcome = game.flag[flag_first_battle];
    if (outcome != 0) return;
    if (battle.fled()) outcome = -2;
    if (enemy.enemydeath) outcome = -1;
    if (enemy.sparedenemy) outcome = 1;
}

}  // namespace vexmoor
