#include "platform/prompt.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/bitmap_font.h"
#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/text.h"

namespace platform {

namespace {

constexpr Point top_left{60, 150};
constexpr Point bottom_right{579, 329};
constexpr double margin = 16;
constexpr double text_room = bottom_right.x - top_left.x - 2 * margin;
constexpr Point text_at = top_left + Point{margin, margin};
constexpr Point hint_at = bottom_right - Point{margin, margin / 2};  // its lower right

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

// Those above the row of keys at the foot of the box.
std::size_t rows_that_fit(const Canvas& canvas, Font font) {
    const double height = canvas.line_height(font);
    return static_cast<std::size_t>((hint_at.y - height - text_at.y) / height);
}

bool fits(const Canvas& canvas, Font font, std::string_view text) {
    return split_rows(decode_utf8(wrapped(canvas, font, text))).size() <=
           rows_that_fit(canvas, font);
}

// The text as the box shows it: wrapped, and cut to the rows that fit.
std::string shown(const Canvas& canvas, Font font, std::string_view text) {
    const std::u32string letters = decode_utf8(wrapped(canvas, font, text));
    const std::vector<std::u32string_view> rows = split_rows(letters);
    std::u32string kept;
    for (std::size_t row = 0; row < std::min(rows.size(), rows_that_fit(canvas, font)); ++row) {
        if (row > 0) kept += U'\n';
        kept += rows[row];
    }
    return encode_utf8(kept);
}

// Keeps that many of the path's letters, half from its start and half from its end.
std::string shortened(std::u32string_view path, std::size_t kept) {
    if (kept >= path.size()) return encode_utf8(path);
    const std::size_t head = kept / 2;
    return encode_utf8(std::u32string(path.substr(0, head)) + U"..." +
                       std::u32string(path.substr(path.size() - (kept - head))));
}

// A message cut at the paths that it names: the text before each, and after the last.
struct Named {
    std::vector<std::u32string> paths;
    std::vector<std::string> between;
};

Named named_in(const std::string& message, const std::vector<std::string>& paths) {
    Named named;
    std::size_t from = 0;
    for (const std::string& path : paths) {
        const std::size_t at = path.empty() ? std::string::npos : message.find(path, from);
        if (at == std::string::npos) continue;
        named.between.push_back(message.substr(from, at - from));
        named.paths.push_back(decode_utf8(path));
        from = at + path.size();
    }
    named.between.push_back(message.substr(from));
    return named;
}

}  // namespace

Prompt Prompt::fitted(const Canvas& canvas, Font font, const std::string& message,
                      const std::vector<std::string>& paths) {
    const Named named = named_in(message, paths);
    if (named.paths.empty() || fits(canvas, font, message)) return Prompt(message);
    // Each path keeps as many letters as the others, or all of its own.
    const auto keeping = [&](std::size_t kept) {
        std::string text = named.between.front();
        for (std::size_t path = 0; path < named.paths.size(); ++path) {
            text += shortened(named.paths[path], kept) + named.between[path + 1];
        }
        return text;
    };
    // As many letters as fit, found by halves. If none do, the cut at the box's foot remains.
    std::size_t fitting = 0;
    const auto length = [](const std::u32string& path) { return path.size(); };
    std::size_t too_many = length(std::ranges::max(named.paths, {}, length));
    while (too_many - fitting > 1) {
        const std::size_t middle = std::midpoint(fitting, too_many);
        (fits(canvas, font, keeping(middle)) ? fitting : too_many) = middle;
    }
    return Prompt(keeping(fitting));
}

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
    canvas.text(font, shown(canvas, font, body), text_at);
    canvas.text(font, answer_ ? "Enter: OK    Escape: Cancel" : "Enter: OK", hint_at,
                {.color = colors::grey, .halign = Align::end, .valign = Align::end});
}

}  // namespace platform
