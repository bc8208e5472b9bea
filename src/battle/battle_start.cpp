/*
 * Plays the passage from the map into the battle room. Alarms set in create lead from the dark
 * stage to blinking and then to flying; fly itself notices the arrival and sets the last alarm,
 * which changes rooms. The animation advances in draw_end, so each drawn frame is also one step of
 * the blinking or the flight.
 */
#include "battle/battle_start.h"

#include "assets/sounds.h"
#include "assets/sprites/interface.h"
#include "dialogue/textbox.h"
#include "overworld/player.h"

namespace vexmoor {

namespace {

constexpr Point chest{-4, -9};
constexpr Point fight_button{18, 222};
constexpr Point board_middle{155, 158};

bool opens_with_a_scene(const Game& game) {
    const BattleSet set = game.battle.battleset;
    return set == BattleSet::sprigg || set == BattleSet::wispergale ||
           (set == BattleSet::dummy && game.flag[flag_flower_alive] == 1);
}

}  // namespace

void start_battle(Game& game, Point from) { game.world.spawn<BattleStart>(from); }

BattleStart::BattleStart() {
    sprite = spr_SmallHeart;
    visible = false;
    depth = -1000;
}

void BattleStart::create() {
    // A second start destroys itself here, before it can touch the player or the music.
    if (world().count<BattleStart>() > 1) return destroy();

    target_ = fight_button;
    // Farther goals get a higher speed, rounded up to an even number: a distance of 260 gives 8 +
    // 5 = 13, then 14. It is measured from the spawn point to the FIGHT button, even if the goal
    // then changes to the board and the speed is halved to 7.
    movspeed_ = 8 + std::round(distance(bounds(), world().view.corner() + target_) / 50);
    movspeed_ += std::fmod(movspeed_, 2);
    if (opens_with_a_scene(game())) {
        target_ = board_middle;
        movspeed_ /= 2;
    }
    if (auto* player = find_player(game())) {
        move_to(player->position() + chest);
        player->depth = -11;
    }
    game().audio.pause(game().music.stream);
    hold_player();
    blink_.set(4);
    take_off_.set(19);
}

// In this order, since a box that goes frees the player.
void BattleStart::hold_player() {
    world().destroy_all<Textbox>();
    freeze_player(game());
}

void BattleStart::draw_end(Canvas& canvas) {
    // Repeated in every frame, so a text box that opens during the passage goes too.
    hold_player();
    canvas.cover(colors::black);
    if (stage_ == Stage::blinking) draw_blinking(canvas);
    if (stage_ >= Stage::flying) canvas.sprite(sprite, 0, position());
    if (stage_ == Stage::flying) fly();
}

void BattleStart::draw_blinking(Canvas& canvas) {
    ++timer_;
    if (const auto* player = find_player(game())) {
        player->draw_self(canvas);
        // A cycle lasts four frames: the heart is missing in the first two and shown in the last
        // two, with the noise on the fourth.
        if (timer_ >= 3) canvas.sprite(sprite, 0, player->position() + chest);
    }
    if (timer_ < 4) return;
    timer_ = 0;
    play(snd_Noise);
}

void BattleStart::take_off() {
    stage_ = Stage::flying;
    play(snd_BattleStart);
}

void BattleStart::fly() {
    const Point goal = world().view.corner() + target_;
    const double left = distance(bounds(), goal);
    if (left >= 6) {
        // The speed falls as the heart nears the goal, and is capped at the distance left so that
        // it can't overshoot.
        move_towards(goal, std::min(movspeed_ + left / 40, distance(position(), goal)));
        return;
    }
    move_to(goal);
    motion.stop();
    stage_ = Stage::arrived;
    enter_.set(5);
}

void BattleStart::enter_battle() {
    if (auto* player = find_player(game())) {
        // The place has to be stored while the player still exists.
        player->remember_place();
        player->destroy();
    }
    game().go_to(rm_Battle);
}

}  // namespace vexmoor
