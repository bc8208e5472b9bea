/*
 * Runs one attack by the player. The marker moves each step until a confirm key strikes or it runs
 * off the bar, which counts as a miss and starts the enemy's turn at once. Once a strike is
 * stored, pressed() is true, which stops the marker and lets the two alarms advance the blinking
 * and the slash. The bar fades when the turn begins or the enemy dies, then destroys itself.
 */
#include "battle/timing_bar.h"

#include "assets/sounds.h"
#include "assets/sprites/battle.h"
#include "battle/enemy_module.h"
#include "core/keys.h"

namespace vexmoor {

namespace {

constexpr double left_end = 48;
constexpr double right_end = 592;
constexpr int slash_frames = 6;

// Damage grows with the distance to the nearer end. With att 10 and the marker at 324, reach is
// min(276, 268) = 268, which gives 31.5, so 32, against a normal enemy and 37.2, so 37, against a
// spareable one. If neither case holds the damage is 0.
int strike_damage(const Enemy& enemy, double att, double hitloc) {
    if (enemy.instakill) return enemy.enemyhp;
    const double reach = std::min(hitloc - left_end, right_end - hitloc);
    double damage = 0;
    if (enemy.enemyspare == SpareState::normal) damage = reach / 85 * att;
    if (enemy.is_spareable()) damage = reach / 90 * att * 1.25;
    return static_cast<int>(std::round(std::clamp(damage, 0.0, 1e6)));
}

}  // namespace

void HitboxBattleHandler::create() {
    hitloc_ = random().choose({left_end, right_end});
    marker_speed_ = hitloc_ == left_end ? 12 : -12;
    blink_.set(2);
    swing_.set(6);
    battle().turn.attackchoice = 0;
}

void HitboxBattleHandler::step() {
    if (!pressed() && !fail_attack_) {
        if (CheckPress_Enter(input()) && !battle().turn.attackstart) {
            attack_enemy();
        } else {
            run_marker();
        }
    }
    // Remembered, since a turn can be over before the bar has faded.
    turn_began_ = turn_began_ || battle().turn.attackstart;
    const bool is_fading = alphar_ < 1;  // it goes on even if a scene holds the death back
    if (!turn_began_ && !battle().enemy.enemydeath && !is_fading) return;
    alphar_ = approach(alphar_, 0, 0.1);
    boxwidth_ -= 0.08;
    if (alphar_ == 0) destroy();
}

void HitboxBattleHandler::attack_enemy() {
    BattleHandler& handler = battle();
    Enemy& enemy = handler.enemy;
    const int damageval = strike_damage(enemy, handler.stats.att, hitloc_);
    play(snd_HurtEnemy);
    // Built before the subtraction, since it needs the HP the enemy had before the blow.
    strike_.emplace(damageval, enemy.enemyhp);
    enemy.enemyhp = std::max(0, enemy.enemyhp - damageval);
    handler.turn.action = Action::strike;
    handler.enemy_module().struck(damageval);
}

void HitboxBattleHandler::run_marker() {
    // The marker starts exactly on an end, so it has to move before the test. At 12 a frame it is
    // out on the 46th.
    hitloc_ += marker_speed_;
    if (hitloc_ > left_end && hitloc_ < right_end) return;
    fail_attack_ = true;
    BattleHandler& handler = battle();
    handler.turn.attackexception = true;
    handler.begin_turn(Action::miss);
    handler.attack_start();
}

void HitboxBattleHandler::blink() {
    if (pressed()) ++blinks_;
    blink_.set(2);
}

// The alarm keeps running before the strike without advancing the slash. After the sixth advance
// it is not set again, and the enemy starts to shake.
void HitboxBattleHandler::swing() {
    if (pressed()) ++hitframe_;
    if (hitframe_ < slash_frames) {
        swing_.set(5);
    } else {
        battle().enemy.enemyshake = true;
    }
}

void HitboxBattleHandler::draw_end(Canvas& canvas) {
    const Enemy& enemy = battle().enemy;
    canvas.sprite(spr_HitboxBattle, 0, {321, 322}, {.alpha = alphar_, .xscale = boxwidth_});
    if (!turn_began_) {
        // Counts 0 and 1 both show image 0, then 2 shows image 1, 3 shows image 0, and so on.
        canvas.sprite(spr_HitboxMarker, std::max(blinks_ - 1, 0) % 2, {hitloc_, 256},
                      {.xscale = 1.05, .yscale = 1.05});
    }
    if (!strike_) return;
    if (hitframe_ < slash_frames) canvas.sprite(spr_AttackEnemy, hitframe_, enemy.hitboxloc);
    if (enemy.enemyshake) strike_->draw(canvas, enemy);
}

}  // namespace vexmoor
