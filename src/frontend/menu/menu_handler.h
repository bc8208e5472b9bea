#pragma once

#include <optional>
#include <string>

#include "core/object.h"

namespace vexmoor {

enum class TitleOption { begin_game, settings };

// The title menu. It opens the first screen, and keeps what the screens share.
class MenuHandler : public Object {
public:
    void create() override;

    std::string name;
    bool namechosen = false;  // an earlier game has fixed the name
    // The title's cursor outlives its screen, so the settings return to it. None until the title
    // is first shown, and again once the name entry goes back to it.
    std::optional<TitleOption> title_option;
};

// One screen of the title menu. It is set up when it is made and first reads keys in the next
// frame, so no key acts on two screens.
class MenuScreen : public Object {
public:
    MenuScreen() { depth = -1e8; }  // over the darkness of the settings' preview

protected:
    MenuHandler& menu() const { return *world().find<MenuHandler>(); }

    template <class Screen, class... Arguments>
    void change_to(Arguments... arguments) {
        destroy();
        world().spawn<Screen>({}, arguments...);
    }

    // 1 or -1 in the frame in which one of the two arrows is pressed.
    int pressed_across() const { return input().pressed(Key::right) - input().pressed(Key::left); }
    int pressed_down() const { return input().pressed(Key::down) - input().pressed(Key::up); }
};

}  // namespace vexmoor
