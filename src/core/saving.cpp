/*
 * Saves and loads the game through one store in the save file. open_store sorts what it finds into
 * no file, a store, a fault or a failed read, and the rest acts on that: a fault lets the next
 * save replace the file, a failed read forbids it. Loading and has_save share sound_store, which
 * also asks whether the saved place can be resumed. Saving starts from the old store and writes
 * the flags over it.
 */
#include "core/saving.h"

#include <utility>
#include <variant>

#include "core/ini_files.h"
#include "core/player_files.h"
#include "core/roles.h"
#include "core/stored_flags.h"

namespace vexmoor {

namespace {

// The store in the save file, or why there is none. A file whose content fails the checks is no
// save; one that could not be read at all may still be a good one, which the player can mend.
using StoreFile = std::variant<Lockbox, LockboxFault, ReadFailure>;

// Nothing when there is no save file.
std::optional<StoreFile> open_store(Game& game, std::string_view outcome = {}) {
    FileContents contents = read_player_file(game, save_file, WrittenBy::game, outcome);
    if (std::holds_alternative<FileMissing>(contents)) return std::nullopt;
    if (auto* failure = std::get_if<ReadFailure>(&contents)) return std::move(*failure);
    const auto* bytes = std::get_if<std::string>(&contents);
    // What is left here is FileTooLong, which stays apart from a failed read because the file is
    // read as WrittenBy::game.
    if (bytes == nullptr) return LockboxFault::malformed;  // far too long to be one
    Lockbox::Opened opened = Lockbox::load(*bytes, game.build.encryption_key);
    if (auto* store = std::get_if<Lockbox>(&opened)) return std::move(*store);
    return std::get<LockboxFault>(opened);
}

std::optional<WriteFailure> write_store(Game& game, const Lockbox& store) {
    const std::string bytes = store.file_bytes(game.build.encryption_key, game.random);
    // Returned as a WriteFailure, so that callers treat it like a failed write; the file on disk
    // is not touched.
    if (bytes.size() > longest_lockbox) {
        const std::string path = game.files.path(save_file);
        return WriteFailure{"Could not write " + path + ": too long to be loaded again", {path}};
    }
    return game.files.write(save_file, bytes);
}

// Only a save point puts a loaded player on the map.
bool can_resume(Game& game, const Flags& saved) {
    const std::optional<Room> room = room_numbered(saved[flag_room]);
    // The number comes from the file, so it is checked before it indexes the catalog.
    if (!room) return false;
    const auto& map = game.world.catalog().rooms.at(number_of(*room)).map;
    const auto is_save_point = [](const Placement& placed) { return placed.kind == "SavePoint"; };
    // A room may have no map, and the test for it has to precede the uses of map.
    return map && std::ranges::any_of(map->placements, is_save_point) &&
           Box::of(map->size).contains({saved[flag_save_x], saved[flag_save_y]});
}

std::string_view cause_of(LockboxFault fault) {
    switch (fault) {
        case LockboxFault::altered: return "its hash does not match";
        case LockboxFault::foreign: return "its device id is not this game's";
        case LockboxFault::malformed: break;
    }
    return "it cannot be read as a save";
}

void report_damage(Game& game, const StoreFile& file) {
    const auto* fault = std::get_if<LockboxFault>(&file);
    // A store without a fault gets here when can_resume turned it down, hence the other cause.
    const std::string cause(fault != nullptr ? cause_of(*fault)
                                             : "it names no place with a save point");
    game.warn(game.files.path(save_file) + " is damaged (" + cause +
              "); it is left as it is until the next save");
}

std::optional<Lockbox> sound_store(Game& game) {
    std::optional<StoreFile> file = open_store(game);
    if (!file) return std::nullopt;
    auto* store = std::get_if<Lockbox>(&*file);
    if (store != nullptr && can_resume(game, stored_flags(*store))) return std::move(*store);

    // One that could not be read has been shown already.
    if (std::holds_alternative<ReadFailure>(*file)) return std::nullopt;
    // has_save and load_game both come through here and may be called repeatedly. The flag keeps
    // the warning to one until a successful save clears it.
    if (!std::exchange(game.save_damage_reported, true)) report_damage(game, *file);
    return std::nullopt;
}

}  // namespace

bool save_game(Game& game) {
    // Without a player the place already in the flag table is what gets saved.
    if (const auto* player = game.world.find<Avatar>()) {
        game.flag[flag_save_x] = player->x;
        game.flag[flag_save_y] = player->y;
    }
    // The outcome is not empty, so this failure is shown at each attempt to save, even if it was
    // shown before.
    std::optional<StoreFile> file = open_store(game, "; it is kept, and the game was not saved");
    if (file && std::holds_alternative<ReadFailure>(*file)) return false;
    auto* old = file ? std::get_if<Lockbox>(&*file) : nullptr;
    // Taking over the old store keeps the values that store_flags does not overwrite. After a
    // fault, or with no file, the store starts empty.
    Lockbox store = old != nullptr ? std::move(*old) : Lockbox();
    store_flags(store, game.flag, name_of(game.room()));

    if (const auto failure = write_store(game, store)) {
        game.show_error(failure->message + "; the game was not saved", failure->paths);
        return false;
    }
    // Should the new file be damaged later, that is worth a fresh warning.
    game.save_damage_reported = false;
    return true;
}

bool load_game(Game& game) {
    const std::optional<Lockbox> store = sound_store(game);
    if (!store) return false;
    game.flag = stored_flags(*store);
    // Set after the table is replaced, since the assignment above would overwrite the name.
    game.flag[flag_name] = stored_name(game, "null");
    game.overworld.location = stored_room_name(*store);

    // Writing back only renews the salt, so the game goes on without it.
    if (store->is_whole()) {
        // The flags are loaded by now, so a failure here is a warning and the load still succeeds.
        if (const auto failure = write_store(game, *store)) game.warn(failure->message);
    }
    return true;
}

// Opens and checks the file on each call, by the same test as load_game.
bool has_save(Game& game) { return sound_store(game).has_value(); }

void location_check(Game& game) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> captions{{
        {"rm_ruins01", "Temple - Entrance"},
        {"rm_ruins04", "Temple - Infirmary"},
        {"rm_ruins06", "Temple - Tree Bottom"},
        {"rm_ruins08_5", "Temple - Puzzle Room"},
        {"rm_IntroRoom", ""},
    }};
    std::string& location = game.overworld.location;
    // The loop can run on after a match, as no caption equals a room name in the list. A location
    // that is not listed stays as it is.
    for (const auto& [room, caption] : captions) {
        if (location == room) location = caption;
    }
}

}  // namespace vexmoor
