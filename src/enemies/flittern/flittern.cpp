/*
 * Runs Flittern's battle. btlset() sets up its figures and body; the player's action then reaches
 * react(), which picks a reply and may set turn.attackchoice, and attack() plays the chosen
 * pattern frame by frame. Threaten and Console each climb a ladder and reset the other's. The
 * fourth Console in a row leads to shed_wings(), which hands the body to FlitternFallHandler.
 */
#include "enemies/flittern/flittern.h"

#include "assets/sprites/flittern.h"
#include "battle/battle_music.h"
#include "enemies/flittern/attacks.h"

namespace vexmoor {

namespace {

constexpr int bats = 0;
constexpr int wind = 1;
constexpr int attack_length = 280;

constexpr Pointer check_in_disguise = 5;
constexpr Pointer grounded = 14;
constexpr Pointer ouch = 20;
constexpr Pointer terrified = 33;
constexpr Pointer check_without_wings = 35;

}  // namespace

void Flittern::btlset() {
    start_battle_music(game, mus_EnemyHorizon);
    random.reseed();
    enemy = {.enemyname = "Flittern",
             .enemyhpmax = 40,
             .expearned = 2,
             .goldearned = random.integer(5, 10),
             .acts = {"Threaten", "Console"},
             .checkdialog = check_in_disguise,
             .hitboxloc = {320, 140},
             .seperatordialog = {90, 0},
             .hpbarloc = {320, 60}};
    remains = {.deathsprite = spr_FlitternDead,
               .deathspritewhite = spr_FlitternDeadWhite,
               .sparedsprite = spr_FlitternSpared};
    body_ = spawn<FlitternBody>(enemy.hitboxloc);
    open_battle();
}

// Its remains are left wherever it has bobbed or fallen to.
void Flittern::btlstep() {
    if (const FlitternBody* body = body_.get()) {
        remains.deadspriteloc = {320, body->y};
        if (enemy.is_spareable())
            remains.picture_offset = enemy.dust_rise_start ? Point{1, 7} : Point{0, -5};
    }
    OrdinaryEnemy::btlstep();
}

Lines Flittern::dialogset(Pointer text) {
    Lines lines = OrdinaryEnemy::dialogset(text);
    // Only the check in disguise gains the first line of a random retort; the fourth Console
    // points checkdialog elsewhere.
    if (text == check_in_disguise) lines.push_back(OrdinaryEnemy::dialogset(any_retort()).front());
    return lines;
}

void Flittern::react(Action action) {
    if (action == Action::strike) {
        reply(ouch);
        comforts_.reset();
    }
    if (action == Action::refused_spare) reply(any_retort());
    if (action == Action::act01) take_threat();
    if (action == Action::act02) take_comfort();
}

void Flittern::take_threat() {
    comforts_.reset();
    reply(enemy.is_spareable() ? terrified : threats_.climb());
    // at_top() is asked after climb(), so the fourth Threaten is itself the one that leads to
    // leaving_turn.
    if (enemy.is_spareable() || threats_.at_top()) turn.attackchoice = leaving_turn;
    if (!enemy.is_spareable()) return;
    if (FlitternBody* body = body_.get()) body->sprite = spr_FlitternBodyPureScared;
    remains.sparedsprite = spr_FlitternSparedScared;
}

void Flittern::take_comfort() {
    threats_.reset();
    reply(comforts_.climb());
    // The ladder has five entries, so the count, not at_top(), marks the fourth Console. A fifth
    // in a row does not repeat the scene.
    if (comforts_.attempts() != 4) return;
    // This picture lasts only because become_spareable() follows before the body's next step(),
    // which would otherwise replace it.
    if (FlitternBody* body = body_.get()) body->sprite = spr_FlitternBodyPure;
    become_spareable();
    enemy.instakill = true;
    enemy.checkdialog = check_without_wings;
    remains.sparedsprite = spr_FlitternSparedFallen;
    turn.attackchoice = scripted_turn;
}

Pointer Flittern::end_text() {
    return enemy.is_spareable() ? grounded : random.choose<Pointer>({1, 2, 3});
}

void Flittern::attack(int pattern) {
    if (pattern == bats) circle_with_bats();
    if (pattern == wind) blow_wind();
    if (pattern == scripted_turn) shed_wings();
}

void Flittern::circle_with_bats() {
    const auto frame = run_pattern(resizeboard_small_above);
    if (frame == 6) {
        // Nine bats, 40 degrees apart, wait off the screen until their first circle() puts them in
        // orbit. The longest delay, 240 frames, and 24 of slowing down let the last one dive by
        // about frame 270, before the turn ends at 280.
        for (int angle = 0; angle < 360; angle += 40) spawn<FlitternAttackBat>({-20, -20}, angle);
    }
    if (frame >= attack_length) battle.attack_end();
}

// The wind pushes the heart one way, and the bats cross the screen against it.
void Flittern::blow_wind() {
    // Drawn before the pattern starts, so that one direction holds for the whole turn.
    if (!turn.pattern_started) wind_ = random.sign();
    const auto frame = run_pattern(resizeboard_wide);
    if (!frame) return;
    if (random.one_in(15)) spawn<FlitternAttackSideways>({}, -wind_);
    const bool first_gusts = *frame == 2 || *frame == 5 || *frame == 9 || *frame == 13;
    if (first_gusts || random.one_in(30)) spawn<FlitternAttackWind>(board.target_centre(), wind_);
    if (HeartMain* heart = battle.heart()) heart->x += 2 * wind_;
    if (*frame >= attack_length) battle.attack_end();
}

void Flittern::shed_wings() {
    const auto frame = run_pattern(resizeboard_small);
    // The handler's last cue is at its 140th frame, which leaves the body time to hop before the
    // turn ends at 170.
    if (frame == 1) spawn<FlitternFallHandler>({}, body_);
    if (frame != 170) return;
    // Blows and bubbles follow it down to the ground.
    enemy.hitboxloc = {320, 200};
    enemy.seperatordialog = {50, -20};
    enemy.hpbarloc = {320, 120};
    battle.attack_end();
}

}  // namespace vexmoor
