/*
 * Runs Gelloop's battle. react() answers the player's action and, until Gelloop is spareable,
 * passes it to take_act(), which climbs the ladders and may choose the scripted turn; attack()
 * then plays the pattern. inhaled_, the ladders and animation_complete_ carry what was done from
 * turn to turn. The trick also goes through the body: take_act() sets holds_breath, and
 * do_nothing() reads and clears it.
 */
#include "enemies/gelloop/gelloop.h"

#include "assets/sprites/gelloop.h"
#include "battle/battle_music.h"
#include "enemies/gelloop/attacks.h"
#include "enemies/gelloop/body.h"

namespace vexmoor {

namespace {

constexpr int jumper = 1;

constexpr Pointer confused_wiggle = 2;
constexpr Pointer plain_wiggle = 3;
constexpr Pointer happy_wiggle = 4;
constexpr Pointer check = 7;
constexpr Pointer the_smell = 12;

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
    spawn<GelloopBody>({320, 240});
    spawn<GelloopBattleDrawHandler>();
    open_battle();
}

void Gelloop::react(Action action) {
    if (action == Action::miss) reply_one_of({confused_wiggle, plain_wiggle}, Skip::forbidden);
    if (action == Action::strike) {
        reply_one_of({confused_wiggle, plain_wiggle});
        exhales_.reset();
    }
    if (action == Action::refused_spare)
        reply_one_of({confused_wiggle, plain_wiggle, happy_wiggle});
    // This is asked before the act, and the return follows it, so the Exhale that settles Gelloop
    // does not get reply 71 as well.
    if (!enemy.is_spareable()) {
        take_act(action);
        return;
    }
    if (action == Action::act01) reply(70);
    if (action == Action::act02) reply(71);
    if (action == Action::act03) reply(72);
}

void Gelloop::take_act(Action action) {
    if (action == Action::act01) {
        reply(the_smell);
        inhaled_ = true;
    }
    if (action == Action::act02) {
        // A blow resets exhales_ but not inhaled_, so an Exhale after an earlier Inhale still goes
        // straight to the top.
        reply(inhaled_ ? exhales_.jump_to_top() : exhales_.climb());
        if (exhales_.at_top()) become_spareable();
        enemy.instakill = enemy.spare;
    }
    if (action == Action::act03) {
        reply(nothings_.climb());
        // The first Nothing leaves the attack as it was, the second and third bring a quiet turn,
        // and the fourth, at the top of the ladder, brings the trick.
        if (nothings_.attempts() >= 2) turn.attackchoice = scripted_turn;
        auto* body = game.world.find<GelloopBody>();
        if (body != nullptr) body->holds_breath = nothings_.at_top() && !animation_complete_;
    }
}

Pointer Gelloop::end_text() {
    return enemy.is_spareable() ? battle.endpointer : random.choose<Pointer>({1, 5, 6});
}

// Where a text ends on any wiggle, it is the confused one two times in three.
std::string_view Gelloop::variant(Pointer text) {
    const bool plain = random.one_in(3);
    if (text == check && enemy.is_spareable()) return plain ? "spareable_plain" : "spareable";
    return plain ? "plain" : Script::usual;
}

void Gelloop::attack(int pattern) {
    if (pattern == GelloopAttack01::pattern) drip_pairs();
    if (pattern == jumper) send_jumper();
    if (pattern == scripted_turn) do_nothing();
}

// Frame 17 leaves 3 when divided by 7, so it brings the first pair; the rest come every 7 frames,
// at 24, 31 and so on to 276, which makes 38 pairs.
void Gelloop::drip_pairs() {
    const auto frame = run_pattern(resizeboard_small);
    if (frame >= 280) {
        battle.attack_end();
    } else if (frame >= 17 && *frame % 7 == 3) {
        spawn<GelloopAttack01>({300, 250}, 1);
        spawn<GelloopAttack01>({340, 250}, -1);
    }
}

void Gelloop::send_jumper() {
    const auto frame = run_pattern(resizeboard_small);
    if (frame == 1) spawn<GelloopAttack03>({265, GelloopAttack03::floor});
    // The first jump comes 15 frames after the blob is made and the second about 70 later, so the
    // turn ends around when a third is due.
    if (frame >= 155) battle.attack_end();
}

void Gelloop::do_nothing() {
    auto* body = game.world.find<GelloopBody>();
    // holds_breath has to stay set until frame 110; cleared sooner, the next call would take this
    // quiet branch.
    if (body == nullptr || !body->holds_breath) {
        run_quiet_turn(30);
        return;
    }
    const auto frame = run_pattern(resizeboard_small);
    if (frame == 1) body->do_trick();
    if (frame != 110) return;
    // This keeps later Nothings from setting holds_breath again, so the trick is shown once.
    animation_complete_ = true;
    body->holds_breath = false;
    battle.attack_end();
}

void Gelloop::btldraw(Canvas& canvas) {
    OrdinaryEnemy::btldraw(canvas);
    note_first_battle();
}

}  // namespace vexmoor
