/*
 * Plays one appearance of a ghost, picked for good by choose_step, and ends it by destroying the
 * object. Two of the choices are timed scripts; a steered ghost matches no branch of step and is
 * left alone. The fall goes through stages: fall_on sinks him, starts spin_flower at the impact,
 * then sets parked_ and the leave_ alarm, after which step only lets the shaking die down.
 */
#include "area/figures/wispergale.h"

#include "area/figures/sprigg.h"
#include "assets/sounds.h"
#include "assets/sprites/figures.h"
#include "overworld/camera.h"

namespace vexmoor {

namespace {

constexpr double fullest = 0.8;

Sprite first_picture(Haunting haunting) {
    if (haunting == Haunting::steered) return spr_WispergaleMainOverworld_Right;
    if (haunting == Haunting::fall_on_flower) return spr_WispergaleMainOverworld_Forward;
    return spr_WispergaleMainOverworld_Left;
}

void put_camera_beside_player(const Game& game, double offset) {
    auto* camera = game.world.find<Camera>();
    const auto* player = find_player(game);
    if (camera != nullptr && player != nullptr) camera->x = player->x + offset;
}

}  // namespace

WispergaleOverworld::WispergaleOverworld(Haunting haunting) : choose_step(haunting) {
    depth = -1;
    sprite = first_picture(haunting);
    image_alpha = haunting == Haunting::steered ? 1 : 0;
}

void WispergaleOverworld::step() {
    if (choose_step == Haunting::drift_away) drift_away();
    if (choose_step == Haunting::take_fright) take_fright();
    if (choose_step != Haunting::fall_on_flower) return;
    if (parked_) {
        shake();
        incr_ = approach(incr_, 0, 0.2);
    } else if (auto* flower = find_flower(game())) {
        fall_on(*flower);
    } else {
        leave();
    }
}

void WispergaleOverworld::drift_away() {
    image_alpha = approach(image_alpha, fullest, 0.04);
    // The comparison needs approach to stop exactly on fullest, after about 20 steps; only then
    // does the count to 70 begin.
    if (image_alpha == fullest) ++timer_;
    x -= 1;
    if (timer_ == 70) destroy();
}

void WispergaleOverworld::take_fright() {
    const auto* player = find_player(game());
    if (player != nullptr && x > player->x && !at_least(image_alpha, 0.64)) image_alpha += 0.04;
    ++timer_;
    // He moves left while the timer is 1 to 24, stands until 89, and then rises 36 times by 2,
    // which makes 72 pixels.
    if (timer_ < 25) x -= 1;
    if (timer_ == 25) sprite = spr_WispergaleMainOverworld_Fear;
    if (timer_ >= 90) {
        y -= 2;
        image_alpha = approach(image_alpha, 0, 0.01);
    }
    if (timer_ == 125) destroy();
}

void WispergaleOverworld::fall_on(SpriggOverworld& flower) {
    const bool in_front = y > flower.y;
    depth = in_front ? -10000 : -1000;
    if (!in_front) flower.depth = -2000;

    image_alpha = approach(image_alpha, fullest, 0.1);
    y += 2 + 7 * image_alpha;
    if (auto* camera = world().find<Camera>()) camera->y += 5 * image_alpha;

    const double below = y - flower.y;
    if (below > 30) image_alpha = approach(image_alpha, 0, 0.2);
    // At full opacity he falls 7.6 a step, less than the 8 this window spans, so he cannot jump
    // over it. If two steps land in it, the sound still playing keeps the second from restarting
    // the shock.
    if (std::abs(below) < 4 && !game().audio.is_playing(snd_Damage)) {
        next_turn_.set(1);
        incr_ = 0;
        play(snd_Damage);
    }
    if (below > 0) {
        shake();
        incr_ += 0.2;
    }
    if (image_alpha == 0) {
        parked_ = true;
        leave_.set(120);
    }
}

// He swings one way and the view the other.
void WispergaleOverworld::shake() {
    // Measured from xorigin_, so the swings never add up to a drift.
    const double swing = choosejump_ ? -incr_ : incr_;
    choosejump_ = !choosejump_;
    x = xorigin_ + swing;
    put_camera_beside_player(game(), -swing);
}

// Each turn comes later than the last, and the flower ends up facing the front.
void WispergaleOverworld::spin_flower() {
    constexpr int turns = 14;
    constexpr std::array pictures{spr_SpriggMainOverworldShockedRight,
                                  spr_SpriggMainOverworldShocked,
                                  spr_SpriggMainOverworldShockedLeft, spr_SpriggMainOverworldBack};
    if (auto* flower = find_flower(game())) flower->pose(pictures.at(spriggturn_ % 4));
    // The waits grow from 1.5 to 7.5 and total about 60, well within the 120 of leave_. The last
    // turn, number 13, picks picture 1.
    if (++spriggturn_ < turns) next_turn_.set(1 + spriggturn_ / 2.0);
}

void WispergaleOverworld::leave() {
    put_camera_beside_player(game(), 0);
    destroy();
}

}  // namespace vexmoor
