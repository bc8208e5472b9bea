#include "core/saving.h"

#include <utility>

#include "core/ini_files.h"
#include "core/roles.h"
#include "core/stored_flags.h"

namespace vexmoor {

namespace {

// A file that is missing, unreadable or far too long opens like one that is cut short.
Lockbox::Opened open_store(const Game& game) {
    return Lockbox::load(game.files.read(save_file).value_or(""), game.build.encryption_key);
}

std::optional<WriteFailure> write_store(Game& game, const Lockbox& store) {
    const std::string bytes = store.file_bytes(game.build.encryption_key, game.random);
    if (bytes.size() > longest_lockbox) {
        return WriteFailure{"Could not write " + game.files.path(save_file) +
                            ": too long to be loaded again"};
    }
    return game.files.write(save_file, bytes);
}

// Only a save point puts a loaded player on the map.
bool can_resume(Game& game, const Flags& saved) {
    const std::optional<Room> room = room_numbered(saved[flag_room]);
    if (!room) return false;
    const auto& map = game.world.catalog().rooms.at(number_of(*room)).map;
    const auto is_save_point = [](const Placement& placed) { return placed.kind == "SavePoint"; };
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

std::optional<Lockbox> sound_store(Game& game) {
    if (!game.files.exists(save_file)) return std::nullopt;
    Lockbox::Opened opened = open_store(game);
    auto* store = std::get_if<Lockbox>(&opened);
    if (store != nullptr && can_resume(game, stored_flags(*store))) return std::move(*store);

    if (!std::exchange(game.save_damage_reported, true)) {
        const std::string cause(store != nullptr ? "it names no place with a save point"
                                                 : cause_of(std::get<LockboxFault>(opened)));
        game.warn(game.files.path(save_file) + " is damaged (" + cause +
                  "); it is left as it is until the next save");
    }
    return std::nullopt;
}

}  // namespace

bool save_game(Game& game) {
    if (const auto* player = game.world.find<Avatar>()) {
        game.flag[flag_save_x] = player->x;
        game.flag[flag_save_y] = player->y;
    }
    Lockbox::Opened opened = open_store(game);
    auto* old = std::get_if<Lockbox>(&opened);
    Lockbox store = old != nullptr ? std::move(*old) : Lockbox();
    store_flags(store, game.flag, name_of(game.room()));

    if (const auto failure = write_store(game, store)) {
        game.show_error(failure->message);
        return false;
    }
    game.save_damage_reported = false;
    return true;
}

bool load_game(Game& game) {
    const std::optional<Lockbox> store = sound_store(game);
    if (!store) return false;
    game.flag = stored_flags(*store);
    game.flag[flag_name] = stored_name(game, "null");
    game.overworld.location = stored_room_name(*store);

    // Writing back only renews the salt, so the game goes on without it.
    if (store->is_whole()) {
        if (const auto failure = write_store(game, *store)) game.warn(failure->message);
    }
    return true;
}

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
    for (const auto& [room, caption] : captions) {
        if (location == room) location = caption;
    }
}

}  // namespace vexmoor
