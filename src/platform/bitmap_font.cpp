/*
 * Looks up glyphs, splits text into rows at its break characters and measures the widest row.
 */
#include "platform/bitmap_font.h"

namespace platform {

const BitmapFont::Glyph& BitmapFont::glyph(char32_t letter) const {
    const auto found = glyphs.find(letter);
    return found != glyphs.end() ? found->second : glyphs.at(U'?');
}

double BitmapFont::width(std::u32string_view text) const {
    double widest = 0;
    for (const std::u32string_view row : split_rows(text)) {
        double width = 0;
        for (const char32_t letter : row) width += glyph(letter).advance;
        widest = std::max(widest, width);
    }
    return widest * scale;
}

// The rows are views into `text`, which must outlive them. Breaks aren't merged: "a##b" gives
// three rows, the middle one empty, and empty text gives one empty row.
std::vector<std::u32string_view> split_rows(std::u32string_view text) {
    std::vector<std::u32string_view> rows;
    for (;;) {
        const std::size_t end = text.find_first_of(U"#\n");
        rows.push_back(text.substr(0, end));
        if (end == std::u32string_view::npos) return rows;
        text.remove_prefix(end + 1);
    }
}

}  // namespace platform
