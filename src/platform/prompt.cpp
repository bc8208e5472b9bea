#include "platform/prompt.h"

#include <utility>

#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/text.h"

namespace platform {

namespace {

constexpr Point top_left{60, 150};
constexpr Point bottom_right{579, 329};
constexpr double margin = 16;
constexpr double text_room = bottom_right.x - top_left.x - 2 * margin;

// Breaks at blanks where it can, and inside a word that is wider than the box, such as a path.
std::string wrapped(const Canvas& canvas, Font font, std::string_view text) {
    std::u32string done;
    std::u32string row;
    for (const char32_t letter : decode_utf8(text)) {
        row += letter;
        if (canvas.text_width(font, encode_utf8(row)) <= text_room) continue;
        const std::size_t blank = row.rfind(U' ');
        const std::size_t cut = blank == std::u32string::npos ? row.size() - 1 : blank + 1;
        done += row.substr(0, cut) + U'\n';
        row.erase(0, cut);
    }
    return encode_utf8(done + row);
}

}  // namespace

bool Prompt::update(Input& input) {
    if (!std::exchange(shown_, true)) {
        input.keyboard_string.clear();
        return true;
    }
    if (input.pressed(Key::enter)) {
        if (answer_) answer_(std::string(input.keyboard_string));
        return false;
    }
    return !input.pressed(Key::escape) && (answer_ || !input.pressed(Key::z));
}

void Prompt::draw(Canvas& canvas, Font font, const Input& input) const {
    if (!canvas.rendering()) return;
    canvas.use_view(Box::of(screen_size));
    canvas.rectangle(top_left - Point{3, 3}, bottom_right + Point{3, 3}, colors::white);
    canvas.rectangle(top_left, bottom_right, colors::black);
    const std::string body = answer_ ? caption_ + "\n\n> " + input.keyboard_string + "_" : caption_;
    canvas.text(font, wrapped(canvas, font, body.substr(0, 400)), top_left + Point{margin, margin});
    canvas.text(font, answer_ ? "Enter: OK    Escape: Cancel" : "Enter: OK",
                bottom_right - Point{margin, margin / 2},
                {.color = colors::grey, .halign = Align::end, .valign = Align::end});
}

}  // namespace platform
