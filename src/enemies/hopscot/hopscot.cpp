/*
 * Runs the toad's battle: its stats and two parts, its answers to the player's actions, and its
 * two attack patterns. Actions move the compliment ladder and the spareable state, which then
 * decide the closing text and the noises he may make. Each pattern works from the frame count that
 * run_pattern returns and ends the turn itself. The tongue also carries a callback, through which
 * touching the heart changes what he says.
 */
#include "enemies/hopscot/hopscot.h"

#include <utility>

#include "assets/sprites/warthen.h"
#include "battle/battle_music.h"
#include "enemies/hopscot/attacks.h"
#include "enemies/hopscot/body.h"

namespace vexmoor {

namespace {

constexpr int dots = 0;
constexpr int tongue = 1;

constexpr Pointer ribbit = 2;
constexpr Pointer croak = 3;
constexpr Pointer growl = 4;
constexpr Pointer bad_taste = 5;
constexpr Pointer sticky = 6;
constexpr Pointer second_compliment = 13;
constexpr Pointer intimidated = 10;
constexpr Pointer betrayed = 11;
constexpr Pointer reluctant = 17;

}  // namespace

void Hopscot::btlset() {
    start_battle_music(game, mus_EnemyHorizon);
    const double x = 320 + random.integer(-60, 60);
    enemy = {.enemyname = "Warthen",
             .enemyhpmax = 80 + random.integer(-5, 5),
             .expearned = game.flag[flag_first_battle] == 0 ? 10 : 3,
             .goldearned = random.integer(5, 15),
             .acts = {"Compliment", "Threat"},
             .checkdialog = 7,
             .hitboxloc = {x, 192},
             .seperatordialog = {70, -20},
             .hpbarloc = {x, 112}};
    remains = {.deathsprite = spr_HopscotDead,
               .deathspritewhite = spr_HopscotDeadWhite,
               .sparedsprite = spr_HopscotSpared,
               .deadspriteloc = {x, 187},
               .picture_offset = {0, -4}};
    spawn<HopscotHead>({x - 10, 200}).x = x;
    spawn<HopscotBody>({x, 192});
    open_battle();
}

void Hopscot::react(Action action) {
    if (action == Action::miss) reply_one_of({ribbit, croak}, Skip::forbidden);
    if (action == Action::strike || action == Action::refused_spare) {
        reply_one_of({ribbit, croak, growl});
    }
    // A blow before he is spareable leaves the ladder alone, so the compliments already paid still
    // count towards the three.
    if (action == Action::strike && enemy.is_spareable()) take_offence();
    if (action == Action::act01) {
        reply(compliments_.climb());
        if (compliments_.attempts() == 3) become_spareable();
    }
    if (action == Action::act02) {
        // The reply is picked first, while enemy.spare still tells how he stood before the threat.
        reply(enemy.spare ? betrayed : intimidated);
        take_offence();
    }
}

void Hopscot::take_offence() {
    compliments_.reset();
    stop_being_spareable();
}

Pointer Hopscot::end_text() {
    return enemy.is_spareable() ? reluctant : random.choose<Pointer>({1, 14, 15});
}

// Some texts end on one of his noises; the usual lines have the ribbit.
std::string_view Hopscot::variant(Pointer text) {
    constexpr std::array<std::string_view, 3> noises{Script::usual, "croak", "growl"};
    // The growl is last in the array, so lowering the top index from 2 to 1 takes it out of the
    // draw.
    const bool may_growl = !enemy.is_spareable() && text != second_compliment;
    return noises.at(random.integer(0, may_growl ? 2 : 1));
}

void Hopscot::attack(int pattern) {
    if (pattern == dots) drop_spawn();
    if (pattern == tongue) lash_tongue();
}

void Hopscot::drop_spawn() {
    const auto frame = run_pattern(resizeboard_small);
    if (!frame) return;
    // Nine dots fall, at frames 21, 41 and so on up to 181; the rest of the time to 280 lets the
    // last ones play out.
    if (*frame > 20 && *frame <= 181 && *frame % 20 == 1) {
        spawn<HopscotAttackDot>({random.real(240, 400), 250});
    }
    if (*frame >= 280) battle.attack_end();
}

void Hopscot::lash_tongue() {
    constexpr int one_lash = 220;
    if (!turn.pattern_started) end_timer_ = random.one_in(4) ? 2 * one_lash : one_lash;
    const auto frame = run_pattern(resizeboard_small, Counting::through_texts);
    // The end is tested before the lash. With an end of 220 the turn closes at the frame where a
    // second tongue would start; with 440 there are lashes at 20 and 220. An empty frame compares
    // below any number and equal to none, so nothing happens then.
    if (frame >= end_timer_) {
        battle.attack_end();
    } else if (frame == 20 || frame == one_lash) {
        spawn<HopscotAttackFlashingTongue>(battle.heart_position(), [this] { taste_heart(); });
    }
}

void Hopscot::taste_heart() {
    battle.endpointer = sticky;
    // This is called again as long as the tongue touches the heart; the exchange lets the remark
    // through once and keeps the flag set from then on.
    if (!std::exchange(edgydialog_, true)) reply(bad_taste);
}

void Hopscot::btldraw(Canvas& canvas) {
    OrdinaryEnemy::btldraw(canvas);
    note_first_battle();
    mask_sides(canvas, tongue);
}

}  // namespace vexmoor
