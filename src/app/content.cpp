/*
 * Loads the assets and texts of one folder and turns them into what a game runs on. The
 * constructor first makes a bare definition for each room, then hands catalog and links to the
 * wiring functions, which fill them in, and checks the result last. Whatever make_game returns is
 * built on these same members.
 */
#include "app/content.h"

#include <filesystem>

#include "app/wiring/wiring.h"
#include "assets/manifest.h"
#include "core/music.h"
#include "platform/error.h"

namespace vexmoor {

namespace {

// Finds at the start what would otherwise be missed in the middle of a game.
void check_complete(const Assets& assets, const Script& script, const std::string& folder) {
    // The result is dropped, because the lookup itself is the test.
    const auto look_up = [&](const auto& names) {
        for (const auto name : names) assets[name];
    };
    look_up(manifest::sprites);
    look_up(manifest::fonts);
    look_up(manifest::sounds);
    look_up(manifest::paths);
    look_up(manifest::shaders);

    const auto require = [&](bool present, std::string_view name) {
        if (!present) throw FatalError(folder + ": " + std::string(name) + " is missing");
    };
    for (const std::string_view table : manifest::text_tables) {
        require(script.tables().contains(table), "text/" + std::string(table) + ".json");
    }
    for (const Track track : all_tracks) require(assets.track(track.file) != nullptr, track.file);
}

// Has to run after the wiring, since it compares the kinds placed on each map with those the
// wiring functions have added.
void check_rooms(const Catalog& catalog, const std::string& folder) {
    for (const RoomDefinition& room : catalog.rooms) {
        const std::string file = folder + "/rooms/" + room.name + ".tmj";
        if (!room.map) throw FatalError(file + " is missing");
        for (const Placement& placed : room.map->placements) {
            if (catalog.kinds.contains(placed.kind)) continue;
            throw FatalError(file + ": there is no kind \"" + placed.kind + '"');
        }
    }
}

}  // namespace

std::string find_assets_folder() {
    const std::filesystem::path here = program_folder();
    // A program in /usr/bin gets /usr/share/vexmoor/assets. This path is returned without a test
    // that it exists.
    const auto installed = (here / "../share/vexmoor/assets").lexically_normal();
    return std::filesystem::exists(here / "assets") ? here / "assets" : installed;
}

Content::Content(const std::string& folder) : assets(folder), script(folder + "/text") {
    // Rooms go in by ascending number, so a room's number is also its index. Wiring::room depends
    // on that.
    for (int number = 0; number < room_count; ++number) {
        const std::string_view name = name_of(static_cast<Room>(number));
        catalog_.rooms.push_back({std::string(name), overworld_view, assets.map(name)});
    }
    catalog_.start_room = number_of(rm_Disclaimer);

    // Holds references, so the functions below write straight into the two members although they
    // take it as const.
    Wiring wiring{catalog_, links_};
    wire_overworld(wiring);
    wire_puzzles_and_props(wiring);
    wire_story(wiring);
    wire_items(wiring);
    wire_lighting(wiring);
    wire_debug(wiring);
    wire_battle(wiring);
    wire_frontend(wiring);
    check_complete(assets, script, folder);
    check_rooms(catalog_, folder);
}

std::unique_ptr<Game> Content::make_game(Host host, Build build) const {
    return std::make_unique<Game>(assets, script, catalog_, links_, std::move(host), build);
}

}  // namespace vexmoor
