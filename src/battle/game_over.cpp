/*
 * Stops all sound, bursts the heart into falling pieces and shows the game over picture with its
 * last words. GameOverHandler is led by its two alarms at first, show() and then speak(). From
 * there step() waits for the text to close, fades out, and goes back to the saved room or to a new
 * game.
 */
#include "battle/game_over.h"

#include "assets/sounds.h"
#include "assets/sprites/battle.h"
#include "battle/battle_music.h"
#include "core/saving.h"
#include "dialogue/textbox.h"
#include "overworld/overworld_handler.h"
#include "overworld/resume_fades.h"

namespace vexmoor {

void set_up_game_over_room(Game& game) {
    game.audio.stop_all();
    forget_music(game);
    stop_battle_music(game);
    overworld_purge(game, Purge::everything);
}

void HeartBreak::create() {
    move_to(game().battle.break_position);
    sprite = spr_HeartMain;
    crack_.set(15);
    burst_.set(50);
}

void HeartBreak::crack() {
    play(snd_Heartbreak01);
    sprite = spr_HeartBreak;
}

void HeartBreak::burst() {
    play(snd_Heartbreak02);
    for (int i = 0; i < 5; ++i) world().spawn<HeartPiece>(position());
    destroy();
}

void HeartPiece::create() {
    sprite = spr_HeartPiece;
    image_index = random().integer(0, 3);
    image_speed = 0.2;
    // Pieces go left while few of them exist and right after that; the limit is drawn anew for
    // each piece.
    const bool flies_left = world().count<HeartPiece>() <= random().integer(2, 3);
    motion.set_hspeed((flies_left ? -1 : 1) * random().integer(5, 10));
    motion.set_vspeed(random().integer(-15, -5));
    image_angle = random().integer(0, 360);
    down_speed_ = random().real(-6, 0);
}

void HeartPiece::step() {
    down_speed_ += 0.65;
    image_angle -= motion.hspeed() / 5;
    y += down_speed_;
}

void GameOverHandler::create() {
    show_.set(90);
    speak_.set(170);
}

void GameOverHandler::show() {
    stage_ = Stage::showing;
    shown_ = 1;
    music_change(game(), mus_GameoverNeutral, Fade::cut);
}

void GameOverHandler::speak() {
    // The stage and the text are set in the same call, because step() takes speaking without an
    // open text as the sign to fade.
    stage_ = Stage::speaking;
    dialogexec(game(), game().battle.battleset == BattleSet::sprigg ? 1 : 0, Skip::forbidden);
}

void GameOverHandler::step() {
    if (stage_ == Stage::showing && shown_ < fade_frames) ++shown_;
    if (stage_ == Stage::speaking && !text_is_open(game())) fade_away();
}

void GameOverHandler::fade_away() {
    constexpr int silent_frames = 20;
    // The count goes on below 0: from 40 it takes 40 steps to fade and 20 more in silence, while
    // alpha() stays at 0.
    --shown_;
    if (shown_ == 0) forget_music(game());
    // At 0 the gain returns to 1, after the music has been dropped, so that the next room is not
    // left mute.
    game().audio.set_master_gain(shown_ > 0 ? alpha() : 1);
    if (shown_ == -silent_frames) start_again();
}

void GameOverHandler::start_again() {
    const bool is_saved = load_game(game());
    if (!is_saved) setvars(game().flag);
    location_check(game());
    // The flag is read only after load_game() or setvars() has filled the table.
    const Room room = room_numbered(flag(flag_room)).value_or(rm_RuinsIntro);
    game().overworld.gamestart = !is_saved || room == rm_RuinsIntro;
    world().spawn<FadeOut>();
    game().go_to(room);
}

void GameOverHandler::draw(Canvas& canvas) {
    canvas.sprite(spr_GameOverDisplay, 0, {}, {.alpha = alpha()});
}

}  // namespace vexmoor
