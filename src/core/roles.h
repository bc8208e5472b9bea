#pragma once

// What lower parts of the game need to know of kinds that higher parts define. The kind derives
// from its role, and is found by it: world.find<Avatar>().

#include "core/object.h"

namespace vexmoor {

// The player, as far as everything modal is concerned.
class Avatar : public Object {
public:
    Facing dir = Facing::down;
    bool move = true;          // he may act
    bool releaseenter = true;  // false from the press that closed a text until that key is let go
};

// Both do nothing where there is no player.
inline void freeze_player(Game& game) {
    if (auto* player = game.world.find<Avatar>()) player->move = false;
}
inline void free_player(Game& game) {
    if (auto* player = game.world.find<Avatar>()) player->move = true;
}

struct Role {
    virtual ~Role() = default;
};

// A text box, which the touch keys keep clear of.
struct TextOnScreen : Role {
    virtual bool is_displayed() const = 0;
    virtual bool is_at_top() const = 0;
};

// Something that may begin play when its room starts, and with it the play-time clock.
struct PlayStarter : Role {
    virtual bool starts_play() const = 0;
};

// While one exists, the mouse cursor shows even in fullscreen.
struct CursorUser : Role {};

// While one exists, a battle is being entered.
struct BattleEntry : Role {};

// An effect that the end of an enemy's turn brings to its close.
struct TurnLongEffect : Role {
    virtual void end_with_turn() = 0;
};

}  // namespace vexmoor
