#pragma once

#include "battle/battle_handler.h"
#include "battle/heart.h"

namespace vexmoor {

inline constexpr Color bullet_red{237, 28, 36};

// Anything that an attack puts on the board. It goes with the turn that made it.
class Bullet : public BattleObject {
public:
    struct Harm {
        double damage = 0;  // none: it is only for show
        Defence defence = Defence::applies;
        bool destroy_self = false;  // on a hit that hurts
    };

    Bullet(Sprite picture, Harm harm);

    void step() final;
    void collide() final;

protected:
    virtual void fly() {}      // its own step
    virtual void hit_heart();  // in every frame in which it touches the heart

    const Box& board() const { return battle().board.edges; }
    Point heart_position() const { return battle().heart_position(); }

private:
    Harm harm_;
};

}  // namespace vexmoor
