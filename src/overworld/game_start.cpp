#include "overworld/game_start.h"

#include <utility>

#include "assets/sounds.h"
#include "assets/sprites/player.h"
#include "overworld/overworld_handler.h"
#include "overworld/player.h"

namespace vexmoor {

void GameStart::room_start() {
    // Reading the request also clears it, so a later visit to this room doesn't start the game
    // over.
    if (!std::exchange(game().overworld.gamestart, false)) {
        destroy();
        return;
    }
    constexpr Point landing{110, 185};
    setvars(game().flag);
    world().spawn<OverworldHandler>();
    world().spawn<IvrelMainFall>(landing);
    auto& player = world().spawn<IvrelMain>(landing);
    player.visible = false;
    player.move = false;
    player.dir = Facing::right;
    player.remember_place();
}

void GameStart::draw(Canvas& canvas) {
    canvas.cover(colors::black, fadeval_);
    fadeval_ = approach(fadeval_, 0, 0.1);
    if (fadeval_ == 0) destroy();
}

void IvrelMainFall::create() {
    sprite = spr_IvrelMainFall;
    overworld_depth();
}

void IvrelMainFall::step() {
    const int frame = timer_++;
    // The timer counts from 0, and the image advances four times before the hand-over at 130,
    // which also brings the second shake.
    if (frame == 40 || frame == 70 || frame == 100 || frame == 120) ++image_index;
    if (frame == 100 || frame == 130) game().camera.room_shake = true;
    if (frame < 130) return;

    if (auto* player = find_player(game())) {
        player->visible = true;
        player->move = true;
    }
    play(snd_Noise);
    destroy();
}

}  // namespace vexmoor
