/*
 * Shows a window of rows onto the flag table and lets one row be edited in place. The list works
 * out in its step which row the mouse is over, and a click spawns an editor for that entry and
 * row. While an editor exists the list neither scrolls nor changes its row, and it leaves the
 * edited row for the editor to draw. The editor keeps its text in the shared keyboard string, lays
 * it out with the same row_text as the list, and writes it to the table before it destroys itself.
 */
#include "frontend/debug/flag_list.h"

#include "assets/fonts.h"
#include "assets/sprites/interface.h"
#include "assets/sprites/title.h"
#include "platform/text.h"

namespace vexmoor {

namespace {

constexpr double text_left = 44;
constexpr double text_right = 310;
constexpr double caret_width = 6;

// Where a row answers to the mouse, in pixels of the screen.
Box band(int row) { return Box{text_left, 40, 210, 60}.moved({0, 20.0 * row}); }

Point text_place(int row) { return {text_left, band(row).top + 1}; }

// A value too long for the panel loses its start, so that what is being typed stays in sight.
std::string row_text(const Canvas& canvas, int entry, std::string_view value) {
    const std::string label = "FLAG " + std::to_string(entry) + ":  ";
    // The label shares this room with the value: 310 - 44 - 6 = 260 pixels for both.
    const double room = text_right - text_left - caret_width;
    std::u32string letters = decode_utf8(value);
    std::ranges::replace(letters, U'#', U'?');  // it would break the row
    std::string shown;
    // Letters are taken from the end and put in front of those already kept, until the next would
    // not fit. An empty value leaves the label alone.
    for (; !letters.empty(); letters.pop_back()) {
        const std::string longer = encode_utf8({&letters.back(), 1}) + shown;
        if (canvas.text_width(fnt_Main, label + longer) > room) break;
        shown = longer;
    }
    return label + shown;
}

template <class Draw>
void draw_in_screen_pixels(Canvas& canvas, Draw draw) {
    // The size is put back afterwards, or later drawing on this canvas would go on in screen
    // pixels.
    const Size before = canvas.gui_size();
    canvas.set_gui_size(screen_size);
    draw();
    canvas.set_gui_size(before);
}

}  // namespace

void DebugFlagList::step() {
    if (world().any<DebugTypeWriter>()) return;
    // Stops a full window short of the table's end, so that selection_ + row is an entry for every
    // row drawn.
    selection_ = std::clamp(selection_ - input().wheel(), 0, Flags::size - rows);
    soul_select_.reset();
    for (int row = 0; row < rows; ++row) {
        if (band(row).contains(input().mouse)) soul_select_ = row;
    }
    if (soul_select_ && input().pressed(Key::mouse_left)) {
        world().spawn<DebugTypeWriter>({}, selection_ + *soul_select_, *soul_select_);
    }
}

void DebugFlagList::draw_gui(Canvas& canvas) {
    if (!canvas.rendering()) return;
    const auto* editor = world().find<DebugTypeWriter>();
    draw_in_screen_pixels(canvas, [&] {
        canvas.sprite(spr_DebugMenu, 0, {});
        for (int row = 0; row < rows; ++row) {
            // The editor draws this row itself, and the two texts would overlap.
            if (editor != nullptr && editor->select_pos() == row) continue;
            const int entry = selection_ + row;
            canvas.text(fnt_Main, row_text(canvas, entry, game().flag.spelled(entry)),
                        text_place(row),
                        {.color = editor != nullptr ? colors::grey : colors::white});
        }
        if (soul_select_) canvas.sprite(spr_SmallHeart, 0, {26, band(*soul_select_).top + 5});
    });
}

void DebugTypeWriter::create() {
    freeze_player(game());
    // Typing starts from the present value, so closing the editor at once stores that same text.
    game().input.keyboard_string = game().flag.spelled(entry_);
    blink();
}

void DebugTypeWriter::blink() {
    // Each call sets the alarm for the next. The first, from create, turns the caret on.
    caret_on_ = !caret_on_;
    blink_.set(15);
}

void DebugTypeWriter::step() {
    freeze_player(game());
    if (input().pressed(Key::enter) || input().pressed(Key::escape) || input().pressed(Key::alt)) {
        game().flag.set_spelled(entry_, input().keyboard_string);
        free_player(game());
        destroy();
    }
}

void DebugTypeWriter::draw_gui(Canvas& canvas) {
    if (!canvas.rendering()) return;
    const std::string text = row_text(canvas, entry_, input().keyboard_string);
    // Measured on the shortened text. As that takes at most 260 pixels, the caret ends no further
    // right than 44 + 260 + 5 = 309.
    const Point caret = text_place(select_pos_) + Point{canvas.text_width(fnt_Main, text), 13};
    draw_in_screen_pixels(canvas, [&] {
        canvas.text(fnt_Main, text, text_place(select_pos_));
        if (caret_on_) canvas.rectangle(caret, caret + Point{caret_width - 1, 0}, colors::white);
    });
}

}  // namespace vexmoor
