// Every line of assets/text, laid out as the game lays it out.

#include <gtest/gtest.h>

#include "app/content.h"
#include "assets/fonts.h"
#include "assets/sprites/interface.h"
#include "dialogue/bubble.h"
#include "dialogue/layout.h"
#include "dialogue/portraits.h"
#include "dialogue/voices.h"
#include "harness/play.h"
#include "platform/text.h"

namespace vexmoor {
namespace {

// Both names stand in for the item placeholder, so a line is measured with a long name in it.
constexpr std::string_view longest_item = "Spider Crossiant";
constexpr std::string_view longest_equipment = "Broken Mirror";
constexpr double clearance = 2;  // between a letter and whatever surrounds it

// Where a line is shown, and the part of the view that its letters must keep to.
struct Setting {
    Room room;
    Box inside;
    ShopSection shop_section = ShopSection::main_menu;
    BattleSet battleset = BattleSet::hopscot;
};

// The plain ground of the frame's picture, found by walking outward from its middle.
Box inside_the_frame() {
    // The walk returns the distance to the first pixel of another colour. If that is 10 both ways
    // from x = 160, the ground covers 151 to 169, so left is 160 - 10 + 1 = 151 and right is 170,
    // one past the last pixel.
    const PackedImage& frame = shared_content().assets[spr_DialogBox].picture(0);
    constexpr int x = 160;
    constexpr int y = 200;
    const auto reach = [&](int dx, int dy) {
        int steps = 0;
        while (frame.at(x + steps * dx, y + steps * dy) == frame.at(x, y)) ++steps;
        return 1.0 * steps;
    };
    return {x - reach(-1, 0) + 1, y - reach(0, -1) + 1, x + reach(1, 0), y + reach(0, 1)};
}

Setting shop_setting(Pointer pointer) {
    const auto among = [&](std::initializer_list<Pointer> pointers) {
        return std::ranges::count(pointers, pointer) > 0;
    };
    if (among({4, 5, 6, 7, 12, 13})) return {rm_Shop, {214, 125, 315, 235}, ShopSection::wares};
    // Pointer 1 must stop at 209, short of the wares column that begins at 214; the other pointers
    // here may run on to 315.
    return {rm_Shop, {5, 125, pointer == 1 ? 209.0 : 315.0, 235}};
}

// The first match wins, so pointer 0 of main and inventory must be asked about before the rest of
// their tables. A table that no line names is taken for battle text, and an inventory line other
// than pointer 0 has to fit both the map's box and the battle's.
std::vector<Setting> settings_of(std::string_view table, Pointer pointer) {
    const Setting map{rm_RuinsIntro, inside_the_frame()};
    Setting battle{rm_Battle, {37, 255, 604, 390}};
    if (table == "main" && pointer == 0) return {{rm_Intro, Box::of(overworld_view)}};
    if (table == "main" || table == "save" || table == "scripted") return {map};
    if (table == "inventory" && pointer == 0) return {map};  // nothing is thrown away in battle
    if (table == "inventory") return {map, battle};
    if (table == "gameover") return {{rm_Gameover, Box::of(screen_size)}};
    if (table == "shop") return {shop_setting(pointer)};
    if (table == "nobodycame") battle.battleset = BattleSet::nobodycame;
    return {battle};
}

Font font_of(const ParsedLine& line) {
    // An unknown voice gives null here and leaves the choice to the kind of box, as does a voice
    // without a font of its own.
    const Voice* voice = voice_for(line.voice);
    if (voice != nullptr && voice->font) return voice->font;
    return line.dialogbubble ? fnt_Bubble : fnt_MainDeterm;
}

void expect_letters_inside(const ParsedLine& line, const TextPlace& place, Box inside) {
    const BitmapFont& font = shared_content().assets[font_of(line)];
    // Glyph sizes and offsets take the font's scale as well as the place's, while the offsets from
    // lay_out take only the place's.
    const double scale = font.scale * place.scale;
    // Letters are gathered over the whole line, so one failure lists them all.
    std::u32string missing;
    std::u32string outside;
    for (const PlacedLetter& placed : lay_out(line.text, font_of(line), place.spacing)) {
        if (!font.glyphs.contains(placed.letter)) missing += placed.letter;
        // A blank must exist in the font, but it may hang over the edge since nothing of it is
        // seen.
        if (placed.letter == U' ') continue;
        const BitmapFont::Glyph& glyph = font.glyph(placed.letter);
        const Point from = place.start + placed.offset * place.scale + glyph.offset * scale;
        const Point to = from + Point{glyph.source.width(), glyph.source.height()} * scale;
        const bool fits = from.x >= inside.left + clearance && to.x <= inside.right - clearance &&
                          from.y >= inside.top + clearance && to.y <= inside.bottom - clearance;
        if (!fits) outside += placed.letter;
    }
    EXPECT_EQ(encode_utf8(missing), "") << "the font lacks these";
    EXPECT_EQ(encode_utf8(outside), "") << "these do not fit";
}

// Positions are from the bubble's anchor.
void check_bubble(const ParsedLine& line) {
    // Insetting by 2 on top of the clearance keeps letters 4 units from the outline.
    const Box outline = Bubble(line, shared_content().assets[font_of(line)]).outline();
    expect_letters_inside(
        line, {.start = Bubble::text_start, .spacing = bubble_spacing},
        {outline.left + 2, outline.top + 2, outline.right - 2, outline.bottom - 2});
}

void check_box(const ParsedLine& line, int portrait, const Setting& setting) {
    const bool indented = !dialogsprite_check(portrait);
    if (setting.room == rm_Shop) {
        // In the shop the number picks one of the keeper's four expressions, so it is not looked
        // up among the portraits.
        EXPECT_TRUE(portrait >= 0 && portrait <= 3) << "the keeper has no such expression";
    } else if (indented) {
        EXPECT_TRUE(portrait_numbered(portrait).picture) << "there is no such portrait";
    }
    expect_letters_inside(
        line, text_place(setting.room, indented, setting.shop_section, setting.battleset),
        setting.inside);
}

// parse_line has to consume these codes; a mistyped one stays in the text and is caught here. The
// @ codes are left in for lay_out, so they are checked apart.
void expect_no_code_left(const ParsedLine& line) {
    const std::string text = encode_utf8(line.text);
    for (const char* code :
         {"[", "]", "{", "}", "^", "`", "''", "_", "(skip", "(unclos", "(wobbleless"}) {
        EXPECT_EQ(text.find(code), std::string::npos) << code << " would be shown";
    }
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        // An @ at the very end is caught too, because indexing a std::string at its size gives a
        // null character.
        EXPECT_TRUE(text[at + 1] >= '0' && text[at + 1] <= '5') << "there is no such colour";
    }
}

void check_line(const Line& written, const Setting& setting) {
    const ParsedLine line = parse_line(written.text);
    expect_no_code_left(line);
    EXPECT_TRUE(line.voice.empty() || voice_for(line.voice) != nullptr) << "there is no such voice";
    if (!line.dialogbubble) return check_box(line, written.portrait, setting);

    EXPECT_EQ(setting.room, rm_Battle) << "only enemies have bubbles";
    EXPECT_TRUE(written.portrait == 0 || portrait_numbered(written.portrait).picture);
    check_bubble(line);
}

// Takes a copy of the lines because the placeholders are filled in before parsing.
void check_dialogue(std::string_view table, Pointer pointer, Lines lines) {
    const bool equips = table == "inventory" && pointer == -1;
    fill_in(lines, "item", equips ? longest_equipment : longest_item);
    if (table == "inventory") fill_in(lines, "voice", "[b:0]");
    for (const Line& line : lines) {
        if (line.text.empty()) continue;  // ends a dialogue early
        SCOPED_TRACE(std::string(table) + " " + number_text(pointer.value()) + ": " + line.text);
        for (const Setting& setting : settings_of(table, pointer)) check_line(line, setting);
    }
}

void check_menu_text(const Lines& lines) {
    constexpr std::size_t longest_row = screen_size.width / 15;
    const BitmapFont& font = shared_content().assets[fnt_MainBig];
    for (const Line& line : lines) {
        // Counting decoded letters keeps an accented one from being taken for two.
        const std::u32string text = decode_utf8(line.text);
        for (const std::u32string_view row : split_rows(text)) {
            EXPECT_LE(row.size(), longest_row) << line.text;
            for (const char32_t letter : row)
                EXPECT_TRUE(font.glyphs.contains(letter)) << line.text;
        }
    }
}

TEST(AllText, ParsesAndFitsItsBoxOrBubble) {
    // Without tables the loops would check nothing and the test would pass.
    ASSERT_FALSE(shared_content().script.tables().empty());
    for (const auto& [name, table] : shared_content().script.tables()) {
        // These are measured in rows as they stand and never go through parse_line.
        const bool is_plain = name == "names" || name == "credits";
        for (const auto& [pointer, dialogue] : table) {
            for (const auto& [variant, lines] : dialogue) {
                is_plain ? check_menu_text(lines) : check_dialogue(name, pointer, lines);
            }
        }
    }
}

}  // namespace
}  // namespace vexmoor
