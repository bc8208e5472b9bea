#include "dialogue/markup.h"

#include <optional>

#include "platform/text.h"

namespace vexmoor {

namespace {

// Takes the code's first occurrence out of the text, and says at which letter it stood.
std::optional<int> take(ParsedLine& line, std::u32string_view code, std::string_view note) {
    const std::size_t at = line.text.find(code);
    if (at == std::u32string::npos) return std::nullopt;
    line.text.erase(at, code.size());
    line.notes.push_back(note);
    return static_cast<int>(at) + 1;
}

// Takes out a tag such as "[b:t]" that opens the text, and gives what follows its opening.
std::optional<std::u32string> take_tag(ParsedLine& line, std::u32string_view opening) {
    const std::size_t end = line.text.find(U']');
    if (!line.text.starts_with(opening) || end == std::u32string::npos) return std::nullopt;
    std::u32string value = line.text.substr(opening.size(), end - opening.size());
    line.text.erase(0, end + 1);
    return value;
}

void take_bubble_codes(ParsedLine& line) {
    if (const auto slot = take_tag(line, U"[enemy_")) {
        const bool is_digit = slot->size() == 1 && slot->front() >= U'0' && slot->front() <= U'9';
        line.speech_bubble_enemy_choice = is_digit ? static_cast<int>(slot->front() - U'0') : 0;
        line.notes.emplace_back("Vexmoor - Bubble Choose Enemy");
    }
    line.keeps_bubbles = take(line, U"''", "Vexmoor - Create Textbox Bubble").has_value();
    if (take(line, U"`1", "Vexmoor - Display Bubble 01")) line.bubbleshape = BubbleShape::tail_left;
    if (take(line, U"`2", "Vexmoor - Display Bubble 02"))
        line.bubbleshape = BubbleShape::tail_below;
    line.text_roll = line.bubbleshape != BubbleShape::none;
    line.dialogbubble = line.text_roll || line.keeps_bubbles;
}

// One kind after the other, so a pause counts the codes of later kinds before it as letters.
void take_pauses(ParsedLine& line) {
    constexpr std::array<std::pair<std::u32string_view, std::string_view>, 3> codes{{
        {U"^1", "Vexmoor - Textbox Slow Text 01"},
        {U"^2", "Vexmoor - Textbox Slow Text 02"},
        {U"^3", "Vexmoor - Textbox Slow Text 03"},
    }};
    for (std::size_t kind = 0; kind < codes.size(); ++kind) {
        while (const auto at = take(line, codes[kind].first, codes[kind].second)) {
            line.pauses[kind].push_back(*at);
        }
    }
}

}  // namespace

ParsedLine parse_line(std::string_view written) {
    ParsedLine line;
    line.text = platform::decode_utf8(written);
    const auto has = [&](std::u32string_view code, std::string_view note) {
        return take(line, code, note).has_value();
    };

    take_bubble_codes(line);
    line.unclosable = has(U"(unclosable)", "Vexmoor - Textbox Unclosable");
    line.no_nextline = has(U"(no_nextline)", "Vexmoor - Textbox Unclosable");
    line.exit_attack = has(U"(exit_att)", "Vexmoor - Textbox Exit Attack After Finish");
    line.voice = platform::encode_utf8(take_tag(line, U"[b:").value_or(U""));
    line.toggles_skip = has(U"(skip)", "Vexmoor - Skip Dialog Toggle");
    if (has(U"(wobbleless)", "Vexmoor - Textbox Bubble Stop Wobble")) line.text_roll = false;
    if (line.text.find(U'*') != std::u32string::npos) {
        line.notes.emplace_back("Vexmoor - Textbox Star Found");
    }
    take_pauses(line);
    return line;
}

std::string without_first_hold(std::string written) {
    const std::size_t at = written.find("^3");
    // A hold pieced together from the remains of other codes is not in the written line.
    if (at == std::string::npos) return {};
    return written.erase(at, written.compare(at, 3, "^3 ") == 0 ? 3 : 2);
}

}  // namespace vexmoor
