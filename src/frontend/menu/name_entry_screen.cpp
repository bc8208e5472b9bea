/*
 * Builds a name of up to six letters from a grid with three buttons below it. A letter is an index
 * from 0 to 51, capitals first, and its row, column and place on the screen all follow from that
 * index. The cursor is on a button while button_ has a value and in the grid otherwise. A step
 * that moves the cursor does nothing else, so a key acts on the choice the player has seen. "Done"
 * hands the name to the menu and opens the confirm screen, which judges it.
 */
#include "frontend/menu/name_entry_screen.h"

#include "core/keys.h"
#include "frontend/menu/confirm_screen.h"
#include "frontend/menu/menu_style.h"
#include "frontend/menu/title_screen.h"
#include "platform/text.h"

namespace vexmoor {

namespace {

constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int letter_count = static_cast<int>(letters.size());
constexpr int alphabet = letter_count / 2;
constexpr int columns = 7;
constexpr std::size_t longest_name = 6;

constexpr bool is_small(int letter) { return letter >= alphabet; }
// The remainder drops the block: 'j' is 35, the ninth after 'a', and so lies in column 2 of row 1.
constexpr int column_of(int letter) { return letter % alphabet % columns; }
constexpr int row_of(int letter) { return letter % alphabet / columns; }  // within its block

// Counted from 1, with a cell for the end of each row.
constexpr int cell_of(int letter) {
    // 'G' is 7 and 'H' is 9, as 8 ends the first row; 'Z' is 29 and 'a' is 31.
    return letter + 1 + row_of(letter) + (is_small(letter) ? 4 : 0);
}

constexpr Point place_of(int letter) {
    const double block_top = is_small(letter) ? 275 : 140;
    return {140 + 60.0 * column_of(letter), block_top + menu_row_height * row_of(letter)};
}

}  // namespace

void NameEntryScreen::step() {
    if (input().pressed(Key::f2)) game().log(std::to_string(cell_of(selectletter_)));
    if (button_ ? move_on_buttons() : move_in_grid()) return;
    if (CheckPress_Back(input()) || input().pressed(Key::backspace)) erase();
    if (CheckPress_Enter(input())) confirm();
}

bool NameEntryScreen::move_in_grid() {
    if (const int way = pressed_across()) {
        // Tested before the clamp, which would hide the step past 'z'. To the left of 'A' the
        // cursor just stays.
        if (selectletter_ + way == letter_count) button_ = Button::done;
        selectletter_ = std::clamp(selectletter_ + way, 0, letter_count - 1);
    } else if (pressed_down() > 0) {
        move_down();
    } else if (pressed_down() < 0) {
        move_up();
    } else {
        return false;
    }
    return true;
}

void NameEntryScreen::move_down() {
    const int column = column_of(selectletter_);
    if (selectletter_ % alphabet + columns < alphabet) {
        selectletter_ += columns;
    } else if (!is_small(selectletter_)) {
        // Nothing lies below in the capitals' block, so the column carries on in the small
        // letters: 'T', in column 5, leads to 'f'.
        selectletter_ = alphabet + column;
    } else {
        button_ = column < 2 ? Button::back : column < 5 ? Button::backspace : Button::done;
    }
}

void NameEntryScreen::move_up() {
    if (row_of(selectletter_) > 0) {
        selectletter_ -= columns;
    } else if (is_small(selectletter_)) {
        // The capitals' last row is two letters short.
        const int above = 3 * columns + column_of(selectletter_);
        // From 'f' this gives 21 + 5 = 26, already a small letter, so it goes a row higher, to 19,
        // which is 'T'. That undoes move_down.
        selectletter_ = is_small(above) ? above - columns : above;
    }
}

bool NameEntryScreen::move_on_buttons() {
    const int index = static_cast<int>(*button_);
    if (const int way = pressed_across()) {
        button_ = static_cast<Button>(std::clamp(index + way, 0, static_cast<int>(Button::done)));
        return true;
    }
    // Down has nowhere to go from the buttons; false lets step go on to the other keys.
    if (pressed_down() >= 0) return false;
    // Indexed by the button's number. 'u' serves "Done" because the last row ends at 'z', two
    // columns short.
    constexpr std::string_view above_buttons = "vyu";
    selectletter_ = static_cast<int>(letters.find(above_buttons.at(index)));
    button_.reset();
    return true;
}

void NameEntryScreen::confirm() {
    if (!button_) {
        // Further letters are ignored once the name is full.
        if (name_.size() < longest_name) name_ += letters.at(selectletter_);
    } else if (button_ == Button::back) {
        menu().title_option.reset();  // the title starts again on "Begin Game"
        change_to<TitleScreen>();
    } else if (button_ == Button::backspace) {
        erase();
    } else if (!name_.empty()) {
        menu().name = name_;
        change_to<ConfirmScreen>();
    }
}

void NameEntryScreen::erase() {
    if (!name_.empty()) name_.pop_back();
}

void NameEntryScreen::draw(Canvas& canvas) {
    draw_backdrop(canvas);
    draw_letters(game(), U"Name the Fallen Human.", {menu_centre, 50}, {.shiver = 0});

    // Six slots of 15 start at 320 - 45 = 275. As 15 is also the default pitch of Lettering, each
    // letter stays over its own slot while the name grows.
    constexpr Point slots{menu_centre - 15 * longest_name / 2.0, 92};
    draw_letters(game(), decode_utf8(name_), slots, {.centred = false});
    for (std::size_t slot = 0; slot < longest_name; ++slot) {
        const Point left = slots + Point{15.0 * slot + 1, 32};
        canvas.rectangle(left, left + Point{11, 1}, colors::grey);
    }

    for (int letter = 0; letter < letter_count; ++letter) {
        draw_letters(game(), decode_utf8(letters.substr(letter, 1)), place_of(letter),
                     {.color = menu_theme(!button_ && letter == selectletter_)});
    }
    draw_button(canvas, "Back", {160, 415}, button_ == Button::back);
    draw_button(canvas, "Backspace", {menu_centre, 415}, button_ == Button::backspace);
    draw_button(canvas, "Done", {480, 415}, button_ == Button::done);
}

}  // namespace vexmoor
