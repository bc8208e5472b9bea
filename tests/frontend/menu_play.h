#pragma once

#include <string_view>

#include "core/saving.h"
#include "frontend/logo.h"
#include "frontend/menu/menu_handler.h"
#include "harness/play.h"

namespace vexmoor {

// A run of the game that has been taken, by keys, as far as the title menu.
class MenuPlay : public Play {
public:
    explicit MenuPlay(const std::string& files = {}) : Play({.files = files}) {
        wait_until([&] { return on<MenuLogo>(); });
        wait(5);
        press(Key::z);
    }

    template <class Screen>
    bool on() const {
        return world().any<Screen>();
    }

    // One press for each of the arrows "<>^v", and for "z" and "x".
    void keys(std::string_view presses) {
        constexpr std::string_view signs = "<>^vzx";
        constexpr std::array meant{Key::left, Key::right, Key::up, Key::down, Key::z, Key::x};
        for (const char sign : presses) press(meant.at(signs.find(sign)));
    }

    // From the title, through the name entry and its "Done".
    void enter_name(std::string_view name) {
        keys("z");
        for (const char letter : name) {
            keys(std::string(letter >= 'a' ? letter - 'a' + 26 : letter - 'A', '>') + "z");
            keys(std::string(51, '<'));
        }
        keys("vvvvvvvv>>z");
    }
};

// Plays from the start, by keys, until the title menu stands open, closing every box shown on the
// way.
inline void play_to_the_menu(Play& play) {
    play.wait_until([&] {
        if (play.game().prompt() != nullptr) {
            play.press(Key::enter);
            return false;
        }
        if (play.world().any<MenuLogo>()) play.press(Key::z);
        return play.world().any<MenuHandler>() && play.game().prompt() == nullptr;
    });
}

// Leaves Ada's game in the folder, saved in the infirmary at that spot of the screen.
inline void leave_save(const std::string& files, Point heart = {158, 120}) {
    Play play({.files = files});
    play.new_game("Ada");
    play.enter(rm_ruins04, Point{500, 210});
    play.flag(flag_gold) = 77;
    play.flag(flag_save_heart_x) = heart.x;
    play.flag(flag_save_heart_y) = heart.y;
    save_game(play.game());
}

}  // namespace vexmoor
