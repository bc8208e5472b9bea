#pragma once

#include <map>
#include <string>

#include "core/build.h"
#include "core/flags.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/engine.h"

namespace vexmoor {

class Game;
class Script;

// The few places where a lower part starts something of a higher one. app/ fills them in.
struct Links {
    void (*start_battle)(Game& game, Point from) = nullptr;
    void (*open_inventory)(Game& game, int itempos) = nullptr;
    void (*start_screen_wave)(Game& game) = nullptr;
};

// Of each of the player's files that failed, the failure shown for it.
using FailuresShown = std::map<std::string, std::string, std::less<>>;

// One running game. It owns everything that changes, so a process can run any number of them.
class Game : public Engine {
public:
    Game(const Assets& shared_assets, const Script& shared_script, Catalog catalog, Links wiring,
         Host host, Build version);

    Room room() const { return static_cast<Room>(world.room()); }
    void go_to(Room room) { world.go_to_room(number_of(room)); }

    const Script& script;
    const Links links;
    const Build build;

    Flags flag;
    Settings settings;
    bool change_resolution = false;  // the window size must be applied again
    bool save_damage_reported = false;
    FailuresShown unreadable_files;
    FailuresShown unwritable_files;
    MusicState music;
    DialogueState dialogue;
    CameraState camera;
    OverworldState overworld;
    TempleState temple;
    BattleState battle;
    ShopState shop;
};

}  // namespace vexmoor
