/*
 * Ties a bullet's life to the enemy's turn: step moves or destroys it, and collide reports a
 * touch.
 */
#include "battle/bullet.h"

namespace vexmoor {

Bullet::Bullet(Sprite picture, Harm harm) : harm_(harm) {
    sprite = picture;
    depth = -35;
}

void Bullet::step() {
    if (battle().turn.attackstart) {
        fly();
    } else {
        destroy();
    }
}

void Bullet::collide() {
    if (battle().turn.attackstart && touching<HeartMain>() != nullptr) hit_heart();
}

void Bullet::hit_heart() {
    // Without damage, heart_damage is not called at all.
    const bool hurt = harm_.damage > 0 && heart_damage(battle(), harm_.damage, harm_.defence);
    if (hurt && harm_.destroy_self) destroy();
}

}  // namespace vexmoor
