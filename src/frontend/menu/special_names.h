#pragma once

#include <string>
#include <string_view>

#include "core/script.h"
#include "platform/asset_name.h"

namespace vexmoor {

enum class NameAction { none, restart, quit };

// What the game makes of a name.
struct NameVerdict {
    std::string name;  // it may have been rewritten
    std::string message;
    Font font;            // none: the menu's own
    bool cancel = false;  // the name is refused
    NameAction action = NameAction::none;
};

// Case does not matter. The coin, 0 or 1, chooses between the messages of a name that has two.
NameVerdict name_select(const Script& script, const std::string& name, bool namechosen, int coin);

bool same_name(std::string_view one, std::string_view other);

}  // namespace vexmoor
