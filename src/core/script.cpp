/*
 * Loads the dialogues from a folder of JSON files and hands out their lines. Each file becomes a
 * table named after it, which leads from a pointer to a dialogue and from there to its variants.
 * Mistakes in the files throw while the Script is built; a lookup that finds nothing later gives a
 * visible error line instead.
 */
#include "core/script.h"

#include <filesystem>

#include "platform/json_file.h"
#include "platform/text.h"

namespace vexmoor {

using nlohmann::json;

namespace {

Lines read_lines(const json& list) {
    if (!list.is_array() || list.empty()) throw FatalError("expected a list of lines");
    Lines lines;
    for (const json& line : list) {
        // A line is a plain string or a list whose second element is the text; the first goes into
        // the second field of Line. A shorter list makes at throw.
        lines.push_back(line.is_string() ? Line{line} : Line{line.at(1), line.at(0)});
    }
    return lines;
}

Script::Dialogue read_dialogue(const json& entry) {
    Script::Dialogue dialogue;
    for (const auto& [name, list] : entry.items()) {
        if (name != "about") dialogue[name] = read_lines(list);
    }
    // lines falls back on this variant without checking that it exists, so a dialogue lacking it
    // is refused here.
    if (!dialogue.contains(Script::usual)) throw FatalError("it has no \"lines\"");
    return dialogue;
}

Script::DialogTable read_table(const json& root) {
    if (!root.is_object()) throw FatalError("expected dialogues by pointer");
    Script::DialogTable table;
    for (const auto& [key, entry] : root.items()) {
        try {
            const auto number = parse_number(key);
            // The number has to survive the trip through Pointer unchanged, so 12.25 passes and
            // 12.345 does not.
            if (!number || Pointer(*number).value() != *number) {
                throw FatalError("not a number with at most two decimals");
            }
            // Different keys can spell the same number, as 1.5 and 1.50 do, and the later would
            // replace the earlier.
            if (table.contains(*number)) throw FatalError("it is there twice");
            table[*number] = read_dialogue(entry);
        } catch (const std::exception& error) {
            // Catches errors of the JSON library as well, so that they too name the pointer they
            // arose at.
            throw FatalError("pointer " + key + ": " + error.what());
        }
    }
    return table;
}

}  // namespace

Script::Script(const std::string& folder) {
    if (!std::filesystem::is_directory(folder)) throw FatalError(folder + " is missing");
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        tables_[file.path().stem()] = read_json_file(file.path(), read_table);
    }
}

Lines Script::lines(std::string_view table, Pointer pointer, std::string_view variant) const {
    const auto dialogues = tables_.find(table);
    if (dialogues == tables_.end() || !dialogues->second.contains(pointer)) {
        return {{"[b:0]* Error Setting Pointer."}};
    }
    const Dialogue& dialogue = dialogues->second.at(pointer);
    // An unknown variant gets the usual lines.
    return dialogue.find(dialogue.contains(variant) ? variant : usual)->second;
}

void fill_in(Lines& lines, std::string_view name, std::string_view value) {
    const std::string slot = "{" + std::string(name) + "}";
    for (Line& line : lines) {
        // The search goes on behind the inserted value. A value that contains the slot itself is
        // thus left alone, where searching from the same place would never end.
        for (auto at = line.text.find(slot); at != std::string::npos;
             at = line.text.find(slot, at + value.size())) {
            line.text.replace(at, slot.size(), value);
        }
    }
}

}  // namespace vexmoor
