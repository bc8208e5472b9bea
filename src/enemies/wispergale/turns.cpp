// The ghost's turns, each a timeline of counted frames.

#include "assets/sounds.h"
#include "assets/sprites/wispergale.h"
#include "battle/battle_music.h"
#include "battle/board_buttons.h"
#include "enemies/wispergale/attacks.h"
#include "enemies/wispergale/body.h"
#include "enemies/wispergale/stagecraft.h"
#include "enemies/wispergale/wispergale.h"
#include "platform/text.h"

namespace vexmoor {

namespace {

// An empty frame matches nothing, so callers need no check of their own.
bool is_one_of(std::optional<int> frame, std::initializer_list<int> frames) {
    return frame && std::ranges::count(frames, *frame) > 0;
}

// The setting outlasts the turn. The drips never set it, so they take over whatever was chosen
// last.
void allow_darkness(const Game& game, bool enabled) {
    if (auto* lights = game.world.find<WispergaleBattleLightingHandler>())
        lights->enabled = enabled;
}

}  // namespace

// It plays in the dark: the room's fade-in waits for this turn to end.
void Wispergale::make_entrance() {
    if (!turn.pattern_started) {
        start_pattern(resizeboard_main);
        game.log(number_text(battle.heart_position().x) + number_text(battle.heart_position().y));
    }
    // The entrance advances the clock itself instead of going through run_pattern().
    const int frame = ++turn.attacktimer;
    if (frame == 80) game.audio.play(snd_WispergaleScare);
    if (frame < 150) return;
    battle.attack_end();
    start_battle_music(game, mus_WisperTheme);
}

void Wispergale::throw_goo_balls() {
    // Asked before run_pattern(), while the pattern still counts as not started, so the coin is
    // tossed once a turn.
    if (!turn.pattern_started) allow_darkness(game, random.one_in(2));
    const auto frame = run_pattern(resizeboard_tiny);
    if (is_one_of(frame, {5, 20, 35, 50, 65, 80})) {
        const int gap = random.integer(40, 80);
        const double x = random.one_in(2) ? board.target.left - gap : board.target.right + gap;
        spawn<GooBallSpinAttack>({x, 1.0 * random.integer(240, 420)});
    }
    // An empty optional compares as less than any number, so this is false when there is no frame.
    if (frame >= 180) battle.attack_end();
}

void Wispergale::lash_tentacles() {
    constexpr int lanes = WispergaleBattleTentacleAttack::lanes;
    if (!turn.pattern_started) prev_tentacle_ = random.integer(0, lanes - 1);
    const auto frame = run_pattern(resizeboard_tiny_wisper);
    WispergaleBody* body = body_.get();
    if (!frame || body == nullptr) return;

    if (frame == 1) show(spr_WispergaleBattleTentacles);
    // Six steps take the picture from 0 to 6. The same six are undone from frame 204, before the
    // face returns.
    if (is_one_of(frame, {2, 4, 6, 12, 14, 16})) ++body->image_index;
    // Strikes start at 30, 50 and so on up to 170. Each is done in 15 steps, before the next one
    // takes over the body's picture.
    if (*frame >= 30 && *frame <= 170 && *frame % 20 == 10) {
        // Adding 1 to 4 and wrapping at 5 can reach every lane but the last one: from lane 3,
        // adding 4 gives 7, which wraps to 2.
        prev_tentacle_ = (prev_tentacle_ + random.integer(1, lanes - 1)) % lanes;
        spawn<WispergaleBattleTentacleAttack>({}, body_, prev_tentacle_);
    }
    if (is_one_of(frame, {204, 206, 208, 214, 216, 218})) --body->image_index;
    if (frame == 220) {
        battle.attack_end();
        show(spr_WispergaleMainFace);
    }
}

void Wispergale::drip_ectoplasm() {
    const auto frame = run_pattern(resizeboard_small_tall_wisper);
    if (!frame) return;
    if (*frame == 1) spawn<WispergaleEctoplasmLiquid>({240, 215});
    if (*frame <= 184 && *frame % 8 == 0) spawn<WispergaleEctoplasmDrip>({}, 0);
    // These frames, 24, 56 and on to 184, are multiples of 8 too, so two drips fall at once. The
    // extra one gains 0.7 to 0.9 a frame, against 0.5 to 0.7.
    if (*frame <= 184 && *frame % 32 == 24) spawn<WispergaleEctoplasmDrip>({}, 0.2);
    if (*frame >= 220) battle.attack_end();
}

// After each of his lines the clock moves on by one.
void Wispergale::perform_finale() {
    const auto frame = run_pattern(resizeboard_small);
    const WispergaleBody* body = body_.get();
    // Stands before the early return so that the face can also change on a pass that yields no
    // frame.
    if (turn.attacktimer > 144 && text_has_reached(2)) show(spr_WispergaleDamaged);
    if (!frame || body == nullptr) return;

    constexpr std::array knife_frames{1, 46, 50, 54, 58, 62};
    // The index is also the knife's placement: even ones go left, and each two in a row form a
    // pair.
    for (int knife = 0; knife < std::ssize(knife_frames); ++knife) {
        if (frame == knife_frames.at(knife)) spawn<WispergaleKnifeAttack>(body->position(), knife);
    }
    if (frame == 40) {
        reply(29.1);
        show(spr_WispergaleKnife);
    }
    if (frame == 102) reply(29.2);
    if (frame == 104) {
        for (auto* knife : game.world.all<WispergaleKnifeAttack>()) knife->throw_at_heart();
    }
    if (frame == 144) show(spr_WispergaleDisappointment);
    if (frame == 154) reply(32);
    // A cue on the very next frame could be passed over, so none is set at 2, 41, 103 or 155.
    if (is_one_of(frame, {1, 40, 102, 154})) ++turn.attacktimer;
    if (frame == 156) battle.let_enemy_leave();
}

// It has no end of its own: it lasts until the player takes the dare.
void Wispergale::dare_a_blow() {
    if (!turn.pattern_started) {
        reply(38);
        game.flag[flag_ghost_taunted] = 1;
        allow_darkness(game, false);
    }
    if (turn.attacktimer == 0 && text_has_reached(2)) show(spr_WispergaleSmug);
    // Only frame 1 gets past this, so a single button appears.
    if (run_pattern(resizeboard_small) != 1) return;
    board.target = resizeboard_main;
    // Takes back the miss that the fourth blow switched on in take_blow().
    enemy.attack_miss = false;
    // Pressing on from here is left to WisperHurt, which shows the last text and lets him leave.
    spawn<FightButtonBB>({320, 322}, [this] {
        spawn<WisperHurt>({}, body_);
        stop_battle_music(game);
    });
}

}  // namespace vexmoor
