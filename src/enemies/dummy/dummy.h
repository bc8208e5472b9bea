#pragma once

#include "battle/enemy_module.h"

namespace vexmoor {

// The training dummy, which never attacks. While the flower lives it opens with three lessons, and
// afterwards rates the player's last blow.
class Dummy : public EnemyModule {
public:
    explicit Dummy(BattleHandler& handler) : EnemyModule(handler, "dummy") {}

    void btlset() override;
    void btlatt() override;
    void btldraw(Canvas& canvas) override;
    void struck(int damage) override;
    Point bubble_anchor(int enemy_slot) const override;

private:
    std::string_view variant(Pointer text) override;

    bool tutored() const { return game.flag[flag_flower_alive] == 1; }
    void give_lessons();
    void react(Action action);
    void begin_collapse();
    void collapse();

    int attackmiss_count_ = 0;
    std::optional<int> collapse_;  // frames since it was beaten
};

}  // namespace vexmoor
