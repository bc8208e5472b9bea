/*
 * Runs the ghost's battle: its setup, his answers to the player's actions, and the choice of scene
 * for each turn. btlset() starts with the entrance as a turn of its own. From then on btlstep()
 * rolls the pattern and keeps the health in range, while btlatt() first reacts to the player and
 * then plays the chosen scene. The ladders remember how far each kind of action has gone, and
 * reaching the top of one can replace the rolled pattern with the finale or the taunt.
 */
#include "enemies/wispergale/wispergale.h"

#include "assets/sprites/battle.h"
#include "assets/sprites/wispergale.h"
#include "battle/heart.h"
#include "enemies/wispergale/body.h"
#include "enemies/wispergale/stagecraft.h"

namespace vexmoor {

namespace {

constexpr int full_hp = 300;

constexpr Pointer check = 1;
constexpr Pointer after_the_rocks = 4;
constexpr Pointer wants_a_joke = 6.5;
constexpr Pointer the_right_joke = 21;

}  // namespace

void Wispergale::btlset() {
    random.reseed();
    enemy = {.enemyname = "???",
             .enemyhpmax = full_hp,
             .goldearned = 50,
             .acts = {"Cheer", "Joke", "Scare"},
             .checkdialog = check,
             .hitboxloc = {320, 120},
             .hpbarloc = {320, 70},
             .flee = false};
    battle.battle_background = spr_BattleBackgroundDark;
    board.pace = Board::exact;
    spawn<HeartMain>({-40, -40});
    body_ = spawn<WispergaleBody>(WispergaleBody::rest);
    spawn<WispergaleBattleLightingHandler>();

    // Chosen before the attack starts, so that btlatt() finds the entrance and not one of the
    // rolled attacks.
    turn.attackchoice = intro;
    battle.begin_turn(Action::none);
    battle.attack_start();
}

Point Wispergale::bubble_anchor(int /*enemy_slot*/) const {
    const WispergaleBody* body = body_.get();
    return (body != nullptr ? body->position() : WispergaleBody::rest) + Point{50, 0};
}

std::string_view Wispergale::variant(Pointer text) {
    // The count goes up only for the check text, and is compared before it rises: the first check
    // is the usual one, later ones are "again".
    return text == check && check_amount_++ > 0 ? "again" : Script::usual;
}

void Wispergale::btlstep() {
    // The turn of the rock fall repeats the pattern before it.
    if (turn.attackcount != rock_fall_turn) roll_pattern(3);
    if (turn.attackcount == rock_fall_turn && turn.attackstart && turn.attacktimer >= 1) {
        let_rocks_fall();
    }
    // Health is brought back to at least 50 at each step: a blow that leaves 10 is corrected to
    // 50.
    enemy.enemyhp = std::clamp(enemy.enemyhp, 50, full_hp);
    if (!enemy.sparedenemy) return;
    game.flag[flag_ghost_step] = 2;
    vanish(WispergaleBody::rest, 10);
}

void Wispergale::let_rocks_fall() {
    // The count is not set back, so the rocks fall once a battle: one at every tenth frame, from
    // 10 to 80, makes eight.
    if (++rocksfall_ > WispergaleCameraShake::length) return;
    if (rocksfall_ == 1) spawn<WispergaleCameraShake>();
    if (rocksfall_ % 10 == 0) spawn<WispergaleBattleRock>();
    battle.endpointer = after_the_rocks;
}

void Wispergale::btlatt() {
    // The reaction comes first because it may change attackchoice, and the new scene then begins
    // in this same call.
    if (must_react()) react(turn.action);
    switch (turn.attackchoice) {
        case intro: make_entrance(); break;
        case finale: perform_finale(); break;
        case taunt: dare_a_blow(); break;
        case tentacles: lash_tentacles(); break;
        case drips: drip_ectoplasm(); break;
        default: throw_goo_balls();
    }
    // The taunt and the tentacles set his picture themselves, so this must not draw over their
    // choice.
    const bool smarts = turn.action == Action::strike && turn.attacktimer <= 1 &&
                        turn.attackchoice != taunt && turn.attackchoice != tentacles;
    if (smarts) show(text_is_open(game) ? spr_WispergaleBattleHit : spr_WispergaleMainFace);
}

void Wispergale::react(Action action) {
    if (action == Action::strike) take_blow();
    if (action == Action::refused_spare) reply_one_of({25, 26, 27, 28});
    if (action == Action::miss) reply_one_of({25, 26, 27, 28}, Skip::forbidden);
    if (action == Action::act01) {
        reply(cheers_.climb());
        // The third cheer reaches the top and points the player to the joke.
        if (cheers_.at_top()) battle.endpointer = wants_a_joke;
    }
    if (action == Action::act02) take_joke();
    if (action == Action::act03) {
        reply(scares_.climb());
        // A scare undoes the cheers: cheer, cheer, scare, cheer gives replies 16, 17, 22 and 16
        // again.
        cheers_.reset();
    }
    battle_force_enter();
}

// After the fourth he stops pretending that it hurts.
void Wispergale::take_blow() {
    // Tested before climbing. The fourth blow still gets its reply, 37, and only a strike after it
    // leads to the taunt.
    if (blows_.at_top()) {
        turn.attackchoice = taunt;
        return;
    }
    reply(blows_.climb());
    if (!blows_.at_top()) return;
    enemy.attack_miss = true;
    enemy.enemyhp = full_hp;
}

void Wispergale::take_joke() {
    show(spr_WispergaleJoked);
    // The ordinary jokes climb only while the cheers are short of their top, so the right joke
    // uses up no rung.
    reply(cheers_.at_top() ? the_right_joke : jokes_.climb());
    if (cheers_.at_top()) turn.attackchoice = finale;
}

void Wispergale::show(Sprite face) {
    if (WispergaleBody* body = body_.get()) body->show(face);
}

bool Wispergale::text_has_reached(int line) const {
    const auto* box = game.world.find<Textbox>();
    // A closed box gives false, even if the line had been reached before.
    return box != nullptr && box->line() >= line;
}

void Wispergale::btldraw(Canvas& canvas) {
    if (enemy.sparedenemy) canvas.sprite(spr_WispergaleFlee, 0, WispergaleBody::rest);
    // Outside an attack, whatever of him hangs into the board is hidden.
    if (turn.attackchoice != taunt && turn.attackcount != rock_fall_turn && !attackstart_check()) {
        const auto [left, top, right, bottom] = board.edges;
        canvas.rectangle({left, top}, {right, bottom}, colors::black);
    }
}

}  // namespace vexmoor
