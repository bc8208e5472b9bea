#pragma once

#include "battle/act_ladder.h"
#include "battle/enemy_module.h"

namespace vexmoor {

class WispergaleBody;

// The ghost, who cannot be killed, spared or fled from. Three Cheers and a Joke bring on his
// finale with the knives; a fifth blow brings on his taunt. Either ends the show.
class Wispergale : public EnemyModule {
public:
    // His three attacks, and the scenes that take a turn's place.
    enum Pattern { goo_balls, tentacles, drips, intro = -1, finale = -2, taunt = -3 };
    static constexpr int rock_fall_turn = 3;

    explicit Wispergale(BattleHandler& handler) : EnemyModule(handler, "wispergale") {}

    void btlset() override;
    void btlstep() override;
    void btlatt() override;
    void btldraw(Canvas& canvas) override;
    Point bubble_anchor(int enemy_slot) const override;

private:
    std::string_view variant(Pointer text) override;

    void react(Action action);
    void take_blow();
    void take_joke();
    void show(Sprite face);
    bool text_has_reached(int line) const;
    void let_rocks_fall();

    // In turns.cpp.
    void make_entrance();
    void throw_goo_balls();
    void lash_tentacles();
    void drip_ectoplasm();
    void perform_finale();
    void dare_a_blow();

    ActLadder cheers_{16, 17, 18};
    ActLadder jokes_{19, 20};
    ActLadder scares_{22, 23};
    ActLadder blows_{34, 35, 36, 37};
    int prev_tentacle_ = 0;
    int rocksfall_ = 0;
    int check_amount_ = 0;
    Handle<WispergaleBody> body_;
};

}  // namespace vexmoor
