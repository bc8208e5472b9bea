#pragma once

namespace vexmoor {

// What the player did to bring on the enemy's turn.
enum class Action { none, strike, miss, check, act01, act02, act03, item, refused_spare };

// An enemy's own attacks are numbered from 0; these are the turns without one.
inline constexpr int quiet_turn = -1;
inline constexpr int leaving_turn = -2;
inline constexpr int scripted_turn = -3;

struct Turn {
    bool attackstart = false;      // the enemy's turn is under way
    Action action = Action::none;  // a strike is known from the key press, before the turn begins
    bool alwaysdo = false;         // the enemy has answered the action
    bool pattern_started = false;
    int attackchoice = 0;          // the pattern of this turn, or of the coming one
    int attacktimer = -1;          // the pattern's frames; kept until the next one starts
    int attackcount = 0;           // turns completed
    bool attackexception = false;  // begun with no reply to wait for, so the board moves at once
    bool avoidattack = false;      // a scene lets the board move under any text

    // The action came with a narration.
    bool actmonster() const {
        using enum Action;
        return action == check || action == act01 || action == act02 || action == act03 ||
               action == item;
    }
};

}  // namespace vexmoor
