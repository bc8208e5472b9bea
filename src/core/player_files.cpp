#include "core/player_files.h"

#include <algorithm>
#include <variant>

#include "core/game.h"

namespace vexmoor {

FileContents read_player_file(Game& game, std::string_view name) {
    return read_player_file(game, name, {});
}

FileContents read_player_file(Game& game, std::string_view name, std::string_view outcome) {
    FileContents contents = game.files.contents(name);
    auto& shown = game.unreadable_files;
    const auto* failure = std::get_if<ReadFailure>(&contents);
    if (failure == nullptr) {
        if (const auto entry = shown.find(name); entry != shown.end()) shown.erase(entry);
        return contents;
    }
    const auto is_said = [&](const auto& entry) { return entry.second == failure->message; };
    if (!outcome.empty()) {
        game.show_error(failure->message + std::string(outcome));
    } else if (!std::ranges::any_of(shown, is_said)) {
        game.show_error(failure->message);
    }
    shown.insert_or_assign(std::string(name), failure->message);
    return contents;
}

bool may_write_over(Game& game, std::string_view name) {
    return !std::holds_alternative<ReadFailure>(read_player_file(game, name));
}

}  // namespace vexmoor
