/*
 * Reads and writes the player's files and decides when a failure is worth showing. Both ways go
 * through is_news, which compares a failure with those remembered in the game, one record for
 * reads and another for writes. A write first reads the file, so that one that cannot be read is
 * left alone.
 */
#include "core/player_files.h"

#include <algorithm>
#include <variant>

#include "core/game.h"

namespace vexmoor {

namespace {

// Notes how one file fared: true if its failure has not been shown for any of the files since
// they last went through.
bool is_news(FailuresShown& shown, std::string_view name, const std::string* failure) {
    // Going through clears the record, so the same failure later counts as news again.
    if (failure == nullptr) {
        if (const auto entry = shown.find(name); entry != shown.end()) shown.erase(entry);
        return false;
    }
    const auto is_said = [&](const auto& entry) { return entry.second == *failure; };
    // Searched before the new entry goes in, or the file would find its own message and nothing
    // would be news.
    const bool news = !std::ranges::any_of(shown, is_said);
    shown.insert_or_assign(std::string(name), *failure);
    return news;
}

}  // namespace

FileContents read_player_file(Game& game, std::string_view name, WrittenBy writer) {
    return read_player_file(game, name, writer, {});
}

FileContents read_player_file(Game& game, std::string_view name, WrittenBy writer,
                              std::string_view outcome) {
    FileContents contents = game.files.contents(name);
    if (const auto* too_long = std::get_if<FileTooLong>(&contents);
        too_long != nullptr && writer == WrittenBy::player) {
        contents = ReadFailure{too_long->message, too_long->paths};
    }
    const auto* failure = std::get_if<ReadFailure>(&contents);
    // Called even when an outcome forces the message, to keep the record current.
    const bool news = is_news(game.unreadable_files, name, failure ? &failure->message : nullptr);
    if (failure != nullptr && (news || !outcome.empty())) {
        game.show_error(failure->message + std::string(outcome), failure->paths);
    }
    return contents;
}

void write_player_file(Game& game, std::string_view name, std::string_view bytes,
                       std::string_view outcome) {
    // A missing file is no ReadFailure, so it goes on to be created.
    if (std::holds_alternative<ReadFailure>(read_player_file(game, name, WrittenBy::player))) {
        return;
    }
    const std::optional<WriteFailure> failure = game.files.write(name, bytes);
    if (is_news(game.unwritable_files, name, failure ? &failure->message : nullptr)) {
        game.show_error(failure->message + std::string(outcome), failure->paths);
    }
}

}  // namespace vexmoor
