#pragma once

#include "assets/sprites/battle.h"
#include "battle/battle_handler.h"
#include "platform/image.h"

namespace vexmoor {

// Whether every pixel of that frame of the slash shows in the shot, at the enemy's hitbox anchor.
inline bool shows_slash(const BattleHandler& battle, const Image& shot, int frame) {
    const SpriteSheet& slash = battle.game().assets[spr_AttackEnemy];
    const PackedImage& picture = slash.pictures.at(frame);
    const Point corner = battle.enemy.hitboxloc - slash.origin;
    int opaque = 0;
    for (int y = 0; y < picture.size().height; ++y) {
        for (int x = 0; x < picture.size().width; ++x) {
            const Color pixel = picture.at(x, y);
            if (pixel.alpha < 255) continue;
            ++opaque;
            const int at_x = static_cast<int>(corner.x) + x;
            const int at_y = static_cast<int>(corner.y) + y;
            if (shot.at(at_x, at_y) != pixel) return false;
        }
    }
    return opaque > 0;
}

}  // namespace vexmoor
