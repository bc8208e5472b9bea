/*
 * Judges a name typed by the player against a fixed table of special names. name_select starts
 * from a verdict that accepts the name with the usual message, then lets the first matching row
 * change the spelling, font, refusal and action, and lets the script supply a message of its own.
 * It only reports: carrying out a restart, a quit or a refusal is left to the caller.
 */
#include "frontend/menu/special_names.h"

#include <cctype>

#include "assets/fonts.h"

namespace vexmoor {

namespace {

// The middle value holds only while namechosen is false, so such a rule lapses for a name that was
// chosen before.
enum class When { never, chosen_anew, always };

// Its message stands in assets/text/names.json, under its first name.
struct SpecialName {
    std::string_view name;
    std::string_view other_name = {};
    Font font = {};
    When refused = When::never;
    When rewritten = When::never;  // to the other name
    NameAction action = NameAction::none;
};

// Whole names are compared, so "Sprig" and "Sprigg" are separate rows that cannot catch each
// other's input.
constexpr auto special_names = std::to_array<SpecialName>({
    {.name = "Brek", .font = fnt_Brek, .refused = When::always},
    {.name = "Tallpi", .other_name = "Tallpin", .font = fnt_Tallpin, .refused = When::always},
    {.name = "Velisa", .refused = When::always},
    {.name = "Ivrel"},
    {.name = "Sprigg", .refused = When::always},
    {.name = "Fuzzet", .refused = When::chosen_anew},
    {.name = "Harvol", .refused = When::always},
    {.name = "Vantor", .action = NameAction::restart},
    {.name = "Kestle", .action = NameAction::quit},
    {.name = "Heck", .refused = When::always},
    {.name = "No", .refused = When::chosen_anew},
    {.name = "Nibwik"},
    {.name = "Undoo", .action = NameAction::restart},
    {.name = "Fogbix"},
    {.name = "Newtle"},
    {.name = "Eftkin"},
    {.name = "Sogsok", .other_name = "Drysok", .refused = When::chosen_anew},
    {.name = "Tolpip"},
    {.name = "Wisp", .other_name = "Wispet", .rewritten = When::always},
    {.name = "Ladlor"},
    {.name = "Dingle"},
    {.name = "Dongle"},
    {.name = "Peatle"},
    {.name = "Mop", .other_name = "Mopwyn", .rewritten = When::always},
    {.name = "Sprig", .other_name = "Twigg", .rewritten = When::chosen_anew},
});

}  // namespace

bool same_name(std::string_view one, std::string_view other) {
    // The parameter is unsigned because std::toupper is undefined for negative values other than
    // EOF, which a plain char may hold.
    const auto capital = [](unsigned char letter) { return std::toupper(letter); };
    return std::ranges::equal(one, other, {}, capital, capital);
}

NameVerdict name_select(const Script& script, const std::string& name, bool namechosen, int coin) {
    NameVerdict verdict;
    verdict.name = name;
    const Pointer usual_message = namechosen ? 1 : 0;
    verdict.message = script.lines("names", usual_message).front().text;

    const auto* row = std::ranges::find_if(special_names, [&](const SpecialName& special) {
        return same_name(name, special.name) || same_name(name, special.other_name);
    });
    // The empty name needs its own test: it equals the empty other_name of the very first row and
    // would be refused as "Brek".
    if (row == special_names.end() || name.empty()) return verdict;

    const auto holds = [&](When when) {
        return when == When::always || (when == When::chosen_anew && !namechosen);
    };
    // "mop" becomes "Mopwyn" at any time, but "sprig" becomes "Twigg" only while namechosen is
    // false. Without a rewrite the player's own capitals stay.
    if (holds(row->rewritten)) verdict.name = row->other_name;
    verdict.font = row->font;
    verdict.cancel = holds(row->refused);
    verdict.action = row->action;

    const Script::Dialogue& messages = script.tables().at("names").at(0);
    // The lookup uses the row's first name, so "Wispet" finds the message of "Wisp". A row without
    // an entry keeps the usual message.
    if (const auto own = messages.find(row->name); own != messages.end()) {
        // The remainder fits the coin to the list: with one message both coins give index 0, with
        // two a coin of 1 gives the second. An entry must hold at least one message.
        verdict.message = own->second.at(coin % own->second.size()).text;
    }
    return verdict;
}

}  // namespace vexmoor
