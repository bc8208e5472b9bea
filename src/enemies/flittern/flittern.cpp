#include "enemies/flittern/flittern.h"

#include "assets/sprites/flittern.h"
#include "battle/battle_music.h"
#include "enemies/flittern/attacks.h"
#include "enemies/flittern/body.h"
#include "enemies/flittern/fall.h"

namespace vexmoor {

namespace {

constexpr int bats = 0;
constexpr int wind = 1;
constexpr int attack_length = 280;

constexpr Pointer check_in_disguise = 5;
constexpr Pointer ready_to_be_spared = 14;
constexpr Pointer creased = 20;
constexpr Pointer betrayed = 33;
constexpr Pointer content = 34;
constexpr Pointer check_on_the_ground = 35;
constexpr std::array<Pointer, 3> boasts{30, 31, 32};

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
               .sparedsprite = spr_FlitternSpared,
               .deadspriteloc = enemy.hitboxloc};
    body_ = spawn<FlitternBody>(enemy.hitboxloc);
    open_battle();
}

// Its remains are left wherever it was last seen, in the air or on the ground.
void Flittern::btlstep() {
    if (const auto* body = body_.get()) remains.deadspriteloc.y = body->y;
    OrdinaryEnemy::btlstep();
}

void Flittern::struck(int /*damage*/) {
    consolations_.reset();
    if (!enemy.is_spareable()) return;
    remains.picture_offset = {1, 7};
    if (auto* body = body_.get()) body->sprite = spr_FlitternBodyPureScared;
}

Lines Flittern::dialogset(Pointer text) {
    Lines lines = OrdinaryEnemy::dialogset(text);
    if (text == check_in_disguise) {
        lines.push_back(OrdinaryEnemy::dialogset(random.pick(boasts)).front());
    }
    return lines;
}

void Flittern::react(Action action) {
    if (action == Action::strike) reply(creased);
    if (action == Action::refused_spare) reply(random.pick(boasts));
    if (action == Action::act01) threaten();
    if (action == Action::act02) console();
}

void Flittern::threaten() {
    consolations_.reset();
    if (!enemy.is_spareable()) {
        reply(threats_.climb());
        if (threats_.at_top()) turn.attackchoice = leaving_turn;
        return;
    }
    if (auto* body = body_.get()) body->sprite = spr_FlitternBodyPureScared;
    remains.sparedsprite = spr_FlitternSparedScared;
    enemy.hitboxloc = {280, 180};
    turn.attackchoice = leaving_turn;
    reply(betrayed);
}

void Flittern::console() {
    threats_.reset();
    if (enemy.is_spareable()) return reply(content);
    reply(consolations_.climb());
    if (!consolations_.at_top()) return;
    become_spareable();
    enemy.instakill = true;
    enemy.checkdialog = check_on_the_ground;
    remains.sparedsprite = spr_FlitternSparedFallen;
    turn.attackchoice = scripted_turn;
    if (auto* body = body_.get()) body->sprite = spr_FlitternBodyPure;
}

Pointer Flittern::end_text() {
    return enemy.is_spareable() ? ready_to_be_spared : random.choose<Pointer>({1, 2, 3});
}

void Flittern::attack(int pattern) {
    if (pattern == bats) circle_bats();
    if (pattern == wind) blow_wind();
    if (pattern == scripted_turn) shed_wings();
}

void Flittern::shed_wings() {
    const auto frame = run_pattern(resizeboard_small);
    if (frame == 1) spawn<FlitternFallHandler>();
    if (frame >= 170) battle.attack_end();
}

void Flittern::circle_bats() {
    const auto frame = run_pattern(resizeboard_small_above);
    if (frame == 6) {
        for (int angle = 0; angle < 360; angle += 40) spawn<FlitternAttackBat>({-20, -20}, angle);
    }
    if (frame >= attack_length) battle.attack_end();
}

void Flittern::blow_wind() {
    if (!turn.pattern_started) wind_ = random.choose({Facing::left, Facing::right});
    const auto frame = run_pattern(resizeboard_wide);
    if (!frame) return;
    if (random.one_in(15)) spawn<FlitternAttackSideways>({}, wind_);
    const bool is_rising = frame == 2 || frame == 5 || frame == 9 || frame == 13;
    if (is_rising || random.one_in(30)) spawn<FlitternAttackWind>({}, wind_);
    if (HeartMain* heart = battle.heart()) heart->x += 2 * unit_vector(wind_).x;
    if (frame >= attack_length) battle.attack_end();
}

}  // namespace vexmoor
