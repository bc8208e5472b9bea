#pragma once

#include "battle/act_ladder.h"
#include "battle/enemy_module.h"

namespace vexmoor {

// An enemy of the random encounters: two attacks drawn by lot, quiet turns once it can be spared,
// dust when it dies and a still picture when it is spared.
class OrdinaryEnemy : public EnemyModule {
public:
    using EnemyModule::EnemyModule;

    void btlstep() override;
    void btlatt() final;
    void btldraw(Canvas& canvas) override;

protected:
    struct Remains {
        Sprite deathsprite = {};
        Sprite deathspritewhite = {};
        Sprite sparedsprite = {};
        Sprite fleesprite = {};     // none: the spared picture
        Point deadspriteloc = {};   // where the clouds burst
        Point picture_offset = {};  // from there to the dust and the pictures
    };

    // Once a turn. It may choose the leaving turn or a scripted one by setting attackchoice.
    virtual void react(Action action) = 0;
    virtual Pointer end_text() = 0;        // asked after the spare pass
    virtual void attack(int pattern) = 0;  // each frame of pattern 0, 1 or scripted_turn

    // Records how this battle ended, if it was the first; to be called from btldraw().
    void note_first_battle();

    Remains remains;

private:
    Point picture_place() const { return remains.deadspriteloc + remains.picture_offset; }

    bool fade_dust_ = false;
};

}  // namespace vexmoor
