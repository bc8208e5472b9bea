/*
 * Runs the imp's battle: his stats, his replies and his attack patterns. Stares and blows each
 * climb a ladder of replies, and the number of stares decides how a Cheer is taken. Winning him
 * over sets enemy.spare at once and books the scripted turn, in which his body turns white and he
 * becomes spareable. Acts and blows steer the coming turn by writing turn.attackchoice.
 */
#include "enemies/oglin/oglin.h"

#include "assets/sprites/oglin.h"
#include "battle/battle_music.h"
#include "enemies/oglin/attacks.h"

namespace vexmoor {

namespace {

constexpr int rings = 0;
constexpr int eyes = 1;

constexpr Pointer won_over = 15;
constexpr Pointer scorn = 16;
constexpr Pointer thanks = 17;
constexpr Pointer feeling_better = 18;
constexpr Pointer smiles_back = 19;
constexpr Pointer friendly_contest = 20;
constexpr Pointer betrayed = 21;

}  // namespace

void Oglin::btlset() {
    start_battle_music(game, mus_EnemyHorizon);
    enemy = {.enemyname = "Oglin",
             .enemyhpmax = 130 + random.integer(-5, 5),
             .expearned = 7,
             .goldearned = random.integer(5, 20),
             .acts = {"Stare", "Cheer"},
             .checkdialog = 12,
             .hitboxloc = {320, 180},
             .hpbarloc = {320, 100}};
    remains = {.deathsprite = spr_OglinDead,
               .deathspritewhite = spr_OglinDeadPure,
               .sparedsprite = spr_OglinSpared,
               .fleesprite = spr_OglinFlee,
               .deadspriteloc = {320, 160}};
    body_ = spawn<OglinBody>(remains.deadspriteloc);
    open_battle();
}

// His bubble rises a little with the large board.
Point Oglin::bubble_anchor(int /*enemy_slot*/) const {
    return enemy.hitboxloc + Point{60, -50 + board.target.top / 8};
}

void Oglin::react(Action action) {
    if (action == Action::strike) take_blow();
    if (action == Action::act01) take_stare();
    if (action == Action::act02) take_cheer();
}

void Oglin::take_blow() {
    // Any blow costs him the stares so far, so the count towards the Cheer starts again.
    stares_.reset();
    reply(enemy.spare ? betrayed : blows_.climb());
    // Before he is won over, a blow brings only a reply. Afterwards it turns him back to stone and
    // makes him leave.
    if (!enemy.spare) return;
    if (OglinBody* body = body_.get()) body->harden();
    stop_being_spareable();
    turn.attackchoice = leaving_turn;
}

void Oglin::take_stare() {
    reply(enemy.spare ? friendly_contest : stares_.climb());
    if (stares_.at_top()) turn.attackchoice = leaving_turn;
}

void Oglin::take_cheer() {
    if (enemy.spare) {
        // The count must be exactly 3. A Cheer after one or two stares gets scorn and sets the
        // count back to nothing.
        reply(smiles_back);
    } else if (stares_.attempts() == 3) {
        reply(won_over);
        // This marks him as won over and changes his replies; enemyspare follows at the end of
        // purify, when the whitening has been seen.
        enemy.spare = true;
        turn.attackchoice = scripted_turn;
    } else {
        reply(scorn);
        stares_.reset();
    }
}

Pointer Oglin::end_text() {
    return enemy.is_spareable() ? feeling_better : random.choose<Pointer>({1, 2, 3, 4});
}

std::string_view Oglin::variant(Pointer text) {
    return text == scorn && random.one_in(2) ? "other" : Script::usual;
}

void Oglin::attack(int pattern) {
    if (pattern == rings) roll_rings();
    if (pattern == eyes) open_eyes();
    if (pattern == scripted_turn) purify();
}

void Oglin::roll_rings() {
    const auto frame = run_pattern(resizeboard_wide_2x);
    if (!frame) return;
    // Twelve rings come, one every ten frames from 11 to 121.
    if (*frame > 10 && *frame <= 121 && *frame % 10 == 1) spawn<OglinAttackRing>();
    if (*frame >= 260) battle.attack_end();
}

void Oglin::open_eyes() {
    const auto frame = run_pattern(resizeboard_large_2x, Counting::through_texts);
    if (frame >= 180) {
        // Ending at 180 comes first, so the waves fall at frames 20, 30 and so on to 170: sixteen
        // waves of five eyes. An empty frame fails both comparisons, so it is never dereferenced.
        battle.attack_end();
    } else if (frame >= 20 && *frame % 10 == 0) {
        for (int eye = 0; eye < 4; ++eye) {
            // Rows above 220 are pulled down to 220 by the eye's own create, so that row gets more
            // eyes than the others.
            const Point place{1.0 * random.integer(82, 561), 1.0 * random.integer(180, 369)};
            spawn<OglinAttackEye>(place).sounds = eye == 0;
        }
        // The fifth eye opens where the heart is now, so standing still does not avoid the wave.
        spawn<OglinAttackEye>(battle.heart_position());
    }
}

void Oglin::purify() {
    const auto frame = run_pattern(resizeboard_small);
    OglinBody* body = body_.get();
    if (frame == 20 && body != nullptr) body->turn_white();
    if (frame == 180) reply(thanks);
    // An empty frame also compares as less than 180 and returns here, so the ending cannot run
    // before the pattern has begun counting.
    if (frame <= 180) return;
    if (body != nullptr) body->weep();
    enemy.enemyspare = SpareState::spareable;
    battle.endpointer = feeling_better;
    battle.attack_end();
}

void Oglin::btldraw(Canvas& canvas) {
    OrdinaryEnemy::btldraw(canvas);
    mask_sides(canvas, rings);
}

}  // namespace vexmoor
