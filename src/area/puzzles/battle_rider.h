#pragma once

#include "core/roles.h"

namespace vexmoor {

// A piece of a puzzle that goes along into a battle, hidden, and comes back as it was in place of
// the copy that the room makes anew.
template <class Base>
class BattleRider : public Base {
public:
    void create() override {
        rm_ = this->game().room();
        placed_at_ = this->position();
    }

    void room_start() override {
        if (!this->persistent) return;
        const Room room = this->game().room();
        if (room == rm_Battle) {
            this->visible = false;
        } else if (room == rm_ && in_battle()) {
            take_place_of_copy();
        } else {
            this->destroy();  // the battle was lost
        }
    }

    // The player is taken off the map only for a battle, and is absent until it is over.
    void room_end() override {
        const World& world = this->world();
        this->persistent = world.any<BattleEntry>() || !world.any<Avatar>();
    }

protected:
    bool in_battle() const { return !this->visible; }

private:
    void take_place_of_copy() {
        this->visible = true;
        this->persistent = false;
        const World& world = this->world();
        for (BattleRider* other : world.all<BattleRider>()) {
            if (other != this && other->placed_at_ == placed_at_) other->destroy();
        }
    }

    Room rm_ = rm_Intro;
    Point placed_at_;
};

}  // namespace vexmoor
