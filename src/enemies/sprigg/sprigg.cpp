/*
 * Plays the flower's encounter as one timeline on turn.attacktimer. btlset starts the clock,
 * btlatt moves it on, and panic and talk act when it meets exact frame numbers. Texts normally
 * hold the clock, and many of them also move it forward, so changing one number means checking the
 * steps after it. The scene leads to a choice between a fight button and a spare button.
 */
#include "enemies/sprigg/sprigg.h"

#include "assets/sprites/battle.h"
#include "assets/sprites/sprigg.h"
#include "battle/battle_music.h"
#include "battle/board_buttons.h"
#include "enemies/sprigg/attacks.h"
#include "enemies/sprigg/body.h"

namespace vexmoor {

namespace {

constexpr int long_speech = 441;  // the clock stands here while it is read

// Four to the left of the board and four to the right, each from the top down.
Point place_in_ranks(int number, double left, double right) {
    // Number 5, for example, stands on the right at 298 + 16 = 314.
    return {number < 4 ? left : right, 298.0 + 16 * (number % 4)};
}

}  // namespace

void Sprigg::btlset() {
    enemy = {.enemyname = "Sprigg",
             .enemyhpmax = 50,
             .hitboxloc = {320, 130},
             .seperatordialog = {60, 40}};
    battle.battle_background = spr_BattleBackgroundDark;
    battle.hud.shows_name = false;
    battle.hud.showbutton = false;
    battle.allowtalk = true;
    battle.stats.inv_length = 15;
    spawn<SpriggBody>({320, 180}, spr_SpriggBodyShocked);
    spawn<HeartMain>();

    board.pace = Board::slow;
    board.edges = {240, 250, 399, 395};
    start_pattern(resizeboard_small);
    battle.begin_turn(Action::none);
    turn.attacktimer = 1;
}

void Sprigg::btlatt() {
    if (turn.attacktimer == 1) {
        turn.avoidattack = true;
        board.target = resizeboard_tiny;
    }
    // The walls do not wait for it to finish a sentence.
    if (!text_is_open(game) || game.world.any<SpriggAttackWall>()) {
        // Both functions get this copy, so when panic moves the clock, talk still sees the old
        // frame in this pass.
        const int frame = ++turn.attacktimer;
        panic(frame);
        talk(frame);
    }
    const auto* box = game.world.find<Textbox>();
    // The clock stays at 441 for the whole speech, so the line number is what times the end of the
    // music.
    if (turn.attacktimer == long_speech && box != nullptr && box->line() == 6) {
        stop_battle_music(game);
    }
}

void Sprigg::panic(int frame) {
    constexpr std::array seed_frames{10, 15, 20, 25, 35, 40, 45, 50};
    for (int number = 0; number < 8; ++number) {
        if (frame == seed_frames.at(number)) {
            spawn<SpriggAttackPellet>(place_in_ranks(number, 240, 399));
        }
        // The walls rise at frames 240 to 275, five apart, in the same order as the seeds.
        if (frame == 240 + 5 * number) spawn<SpriggAttackWall>(place_in_ranks(number, 112, 527));
    }
    if (frame == 65) say_and_go_to(1, 66);
    if (frame == 310) reply(4);
    if (frame == 340) {
        // The walls keep the clock running under text 4, so it may still be open here and has to
        // make way for text 5.
        game.world.destroy_all<Textbox>();
        say_and_go_to(5, 341);
        // The pieces fade within about 45 frames, so by frame 400 the clock waits for texts again.
        for (SpriggAttackWall* wall : game.world.all<SpriggAttackWall>()) wall->scatter = true;
    }
}

void Sprigg::talk(int frame) {
    if (frame == 400) {
        board.target = resizeboard_small;
        say_and_go_to(2, long_speech);
        start_battle_music(game, mus_SpriggTheme);
    }
    if (frame == 471) say_and_go_to(6, 472);
    if (frame == 473) offer_choice();
    if (frame == 490) battle.heart_position_set();
    if (frame == 500) say_and_go_to(7, 501);
}

void Sprigg::offer_choice() {
    board.pace = Board::usual;
    board.target = resizeboard_main;
    spawn<FightButtonBB>({96, 325}, [this] { spawn<SpriggKill>(); });
    spawn<SpareButtonBB>({481, 325});
    // The heart is put far out of view but still exists; SpriggKill is what destroys it.
    if (HeartMain* heart = battle.heart()) heart->move_to({99999, 99999});
}

void Sprigg::say_and_go_to(Pointer text, int frame) {
    reply(text);
    // The next count is one higher than this. Text 6 leaves the clock at 472, so once it has been
    // read the clock moves to 473 and the choice appears.
    turn.attacktimer = frame;
}

}  // namespace vexmoor
