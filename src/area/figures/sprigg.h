#pragma once

#include "area/figures/figure.h"

namespace vexmoor {

// The flower on the map. It gets about by sinking into the ground and rising somewhere else.
class SpriggOverworld : public Figure {
public:
    SpriggOverworld();

    void step() override;
    void animation_end() override;
    Speaker speaker() const override { return Speaker::sprigg; }
    void lip_sync(int portrait, double mouth_frame) override;

    void rise(Facing way = Facing::down);
    // It is removed once it is under. Asking again does not restart it.
    void sink(Facing way = Facing::down);
    // Shows this picture whichever way it faces, until `customsprite` is cleared.
    void pose(Sprite picture);
    // Plays this picture at the pace of its burrowing, from the frame it is on.
    void animate(Sprite picture);

    bool raise() const { return state_ == State::rising; }
    bool destroyself() const { return state_ == State::sinking; }
    bool standing() const { return state_ == State::standing; }

    bool customsprite = false;

private:
    enum class State { standing, rising, sinking };

    void leave_if_done_here();

    State state_ = State::standing;
};

inline SpriggOverworld* find_flower(const Game& game) { return game.world.find<SpriggOverworld>(); }

// A new flower, on its way up.
SpriggOverworld& raise_flower(Game& game, Point at, Facing way = Facing::down);
void sink_flowers(Game& game, Facing way = Facing::down);  // if there are any

inline bool flower_lives(const Game& game) { return game.flag[flag_flower_alive] == 1; }

}  // namespace vexmoor
