/*
 * Moves the seeds and hedge pieces of the flower's scene. A seed hangs still until a text has
 * opened and closed, then waits its turn to fly. The hedge follows the battle's attack timer, and
 * later the scatter flag that the enemy sets on it.
 */
#include "enemies/sprigg/attacks.h"

#include "assets/sounds.h"
#include "assets/sprites/sprigg.h"

namespace vexmoor {

SpriggAttackPellet::SpriggAttackPellet() : Bullet(spr_SpriggAttackPellet, {.damage = 12}) {
    depth = -200;
    image_speed = 0.33;
}

void SpriggAttackPellet::create() { play(snd_Noise); }

void SpriggAttackPellet::fly() {
    if (motion.moving()) {
        if (++flown_ > 13) image_alpha = approach(image_alpha, 0, 0.1);
        if (image_alpha == 0) destroy();
    } else if (text_is_open(game())) {
        warned_ = true;
    } else if (warned_ && world().find<SpriggAttackPellet>() == this) {
        move_towards(heart_position(), 8);
    }
}

SpriggAttackWall::SpriggAttackWall() : Bullet(spr_SpriggAttackWall, {}) {
    depth = -694;
    image_speed = 0.33;
    image_alpha = 1.5;  // it is slow to begin fading
}

void SpriggAttackWall::create() { play(snd_Noise); }

void SpriggAttackWall::fly() {
    const int frame = battle().turn.attacktimer;
    if (frame < 300) return;
    const double pace = frame == 300 ? 0.2 : std::abs(motion.hspeed());
    // The sign of 320 - x sends both sides to the middle: a piece at 112 moves right, one at 527
    // left. The pace climbs by 0.2 a frame to 2.4.
    if (pace < 2.4 && !scatter) motion.set_hspeed(std::copysign(approach(pace, 2.4, 0.2), 320 - x));
    if (scatter) come_apart();
}

void SpriggAttackWall::come_apart() {
    // A standing vspeed of 0 means the direction is not yet chosen. Rows 298 and 314 go up, 330
    // and 346 down.
    if (at_most(image_alpha, 1) && motion.vspeed() == 0) {
        motion.set_vspeed((y < 322 ? -1 : 1) * random().real(0.4, 0.6));
    }
    if (!at_least(motion.speed(), 2.8)) motion.set_speed(motion.speed() + 0.1);
    if (const double vspeed = motion.vspeed(); vspeed != 0) {
        motion.set_vspeed(vspeed + std::copysign(random().choose({0.2, 0.3}), vspeed));
    }
    // From 1.5 the alpha needs ten frames to reach 1, then about 34 more to reach 0.
    image_alpha -= at_most(image_alpha, 1) ? 0.03 : 0.05;
    if (at_most(image_alpha, 0)) destroy();
}

}  // namespace vexmoor
