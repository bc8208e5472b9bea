#include "enemies/gelloop/gelloop.h"

#include "assets/sprites/gelloop.h"
#include "battle/battle_music.h"
#include "enemies/gelloop/attacks.h"
#include "enemies/gelloop/body.h"

namespace vexmoor {

namespace {

constexpr Pointer confused_wiggle = 2;
constexpr Pointer plain_wiggle = 3;
constexpr Pointer happy_wiggle = 4;
constexpr Pointer check = 7;
constexpr Pointer stale_inhale = 12;
constexpr Pointer fresh_inhale = 70;
constexpr Pointer fresh_exhale = 71;
constexpr Pointer fresh_nothing = 72;

}  // namespace

void Gelloop::btlset() {
    start_battle_music(game, mus_EnemyHorizon);
    random.reseed();
    enemy = {.enemyname = "Gelloop",
             .enemyhpmax = 95 + random.integer(-5, 5),
             .expearned = 3,
             .goldearned = random.integer(5, 15),
             .acts = {"Inhale", "Exhale", "Nothing"},
             .checkdialog = check,
             .hitboxloc = {320, 180},
             .seperatordialog = {70, 0},
             .hpbarloc = {320, 110}};
    remains = {.deathsprite = spr_GelloopDead,
               .deathspritewhite = spr_GelloopDeadWhite,
               .sparedsprite = spr_GelloopSpared,
               .deadspriteloc = {320, 198},
               .picture_offset = {0, -4}};
    body_ = spawn<GelloopBody>({320, 240});
    spawn<GelloopBattleDrawHandler>();
    open_battle();
}

void Gelloop::react(Action action) {
    if (action == Action::miss) reply_one_of({confused_wiggle, plain_wiggle}, Skip::forbidden);
    if (action == Action::strike) {
        reply_one_of({confused_wiggle, plain_wiggle});
        exhales_.reset();
    }
    if (action == Action::refused_spare) {
        reply_one_of({confused_wiggle, plain_wiggle, happy_wiggle});
    }
    if (action == Action::act01) inhale();
    if (action == Action::act02) exhale();
    if (action == Action::act03) do_nothing();
}

void Gelloop::inhale() {
    inhaled_ = true;
    reply(enemy.is_spareable() ? fresh_inhale : stale_inhale);
}

void Gelloop::exhale() {
    if (enemy.is_spareable()) return reply(fresh_exhale);
    reply(inhaled_ ? exhales_.jump_to_top() : exhales_.climb());
    if (!exhales_.at_top()) return;
    become_spareable();
    enemy.instakill = true;
}

void Gelloop::do_nothing() {
    if (enemy.is_spareable()) return reply(fresh_nothing);
    reply(nothings_.climb());
    if (nothings_.attempts() >= 2) turn.attackchoice = scripted_turn;
    if (auto* body = body_.get(); body != nullptr && shows_off()) body->hold_breath();
}

Pointer Gelloop::end_text() {
    return enemy.is_spareable() ? battle.endpointer : random.choose<Pointer>({1, 5, 6});
}

// Some texts end on a wiggle drawn by lot; the usual lines have the confused one.
std::string_view Gelloop::variant(Pointer text) {
    const bool is_plain = random.one_in(3);
    if (text == check && enemy.is_spareable()) return is_plain ? "spareable_plain" : "spareable";
    return is_plain ? "plain" : Script::usual;
}

void Gelloop::attack(int pattern) {
    if (pattern == gelloop_blob_pairs) drop_blobs();
    if (pattern == gelloop_jumper) send_jumper();
    if (pattern == scripted_turn) lie_idle();
}

void Gelloop::drop_blobs() {
    constexpr int first_pair = 17;
    const auto frame = run_pattern(resizeboard_small);
    if (frame >= first_pair && (*frame - first_pair) % 7 == 0) {
        spawn<GelloopAttack01>({300, 250}, Facing::right);
        spawn<GelloopAttack01>({340, 250}, Facing::left);
    }
    if (frame >= 280) battle.attack_end();
}

void Gelloop::send_jumper() {
    const auto frame = run_pattern(resizeboard_small);
    if (frame == 1) spawn<GelloopAttack03>({265, 373});
    if (frame >= 155) battle.attack_end();
}

void Gelloop::lie_idle() {
    if (!shows_off()) return run_quiet_turn(30);
    const auto frame = run_pattern(resizeboard_small);
    if (auto* body = body_.get(); body != nullptr && frame == 1) body->lie_down();
    if (frame >= 110) {
        animation_complete_ = true;
        battle.attack_end();
    }
}

void Gelloop::btldraw(Canvas& canvas) {
    OrdinaryEnemy::btldraw(canvas);
    note_first_battle();
}

}  // namespace vexmoor
