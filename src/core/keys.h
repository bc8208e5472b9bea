/*
 * Translates keys into the game's confirm, back and direction inputs.
 */
#pragma once

#include "core/basics.h"
#include "platform/input.h"

namespace vexmoor {

inline bool CheckPress_Enter(const Input& input) {
    return input.pressed(Key::enter) || input.pressed(Key::z);
}

inline bool CheckPress_Back(const Input& input) {
    return input.pressed(Key::shift) || input.pressed(Key::x);
}

constexpr Key arrow_key(Facing facing) {
    // The order must match the values of Facing: up is 2 and picks Key::up.
    constexpr std::array arrows{Key::left, Key::right, Key::up, Key::down};
    return arrows.at(static_cast<int>(facing));
}

}  // namespace vexmoor
