#include "enemies/sprigg/body.h"

#include "assets/sprites/sprigg.h"
#include "battle/board_buttons.h"
#include "battle/heart.h"
#include "battle/transitions.h"

namespace vexmoor {

namespace {

Sprite face_for(int portrait) {
    constexpr int worried = 174;
    constexpr int shocked = 176;
    if (portrait == worried) return spr_SpriggBodyWorried;
    return portrait == shocked ? spr_SpriggBodyShocked : spr_SpriggBodyMain;
}

}  // namespace

SpriggBody::SpriggBody(Sprite face) {
    sprite = face;
    depth = -100;
}

void SpriggBody::step() {
    if (sinking()) return;
    enemy_shake();
    if (enemy().enemyshake) {
        sprite = spr_SpriggBodyDeath;
        image_index = 0;
    }
    // The mouth closes when it stops talking, and so does a dying flower's first frame.
    if (frame() == 1 && !text_is_open(game())) image_index = 0;
    const auto* spare = world().find<SpareButtonBB>();
    if (spare != nullptr && spare->is_touched()) sprite = spr_SpriggBodyMain;
}

void SpriggBody::lip_sync(int portrait, double mouth_frame) {
    if (enemy().enemyshake || sinking()) return;
    sprite = face_for(portrait);
    image_index = mouth_frame;
}

void SpriggBody::sink() {
    sprite = spr_SpriggBodySinkAnimation;
    image_index = 0;
    image_speed = 0.33;
}

void SpriggKill::create() {
    ButtonBlow::create();
    world().destroy_all<HeartMain>();
    battle().show_text(3, Skip::forbidden);
    flag(flag_flower_alive) = 0;
}

void SpriggKill::land() { battle().enemy.enemyshake = true; }

void SpriggKill::aftermath() {
    if (battle().enemy.enemyshake) return;
    if (++timer_ == 1) world().destroy_all<Textbox>();
    // The flower wilts by one whole picture every 20 frames, to the last of its four: the timer is
    // then a multiple of 20, and the division exact.
    constexpr int frames_a_picture = 20;
    constexpr int last_picture = 3;
    auto* body = world().find<SpriggBody>();
    if (body != nullptr && timer_ % frames_a_picture == 0 &&
        timer_ <= last_picture * frames_a_picture) {
        const int picture = timer_ / frames_a_picture;
        body->image_index = picture;
    }
    if (timer_ == 120) leave_battle(game());
}

}  // namespace vexmoor
