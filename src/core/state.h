#pragma once

// What the game's parts share besides the flag table, grouped by the part that owns it. None of it
// is saved.

#include <array>
#include <string>

#include "core/basics.h"
#include "core/rooms.h"
#include "platform/audio.h"

namespace vexmoor {

struct MusicState {
    Stream stream = Stream::none;
    std::string file;  // what was last asked for, even if there is no such file
};

// The switches that choose the next text box's table, and its closing signal.
struct DialogueState {
    bool savemenu = false;
    bool inventory = false;
    bool requireinventory = false;
    bool aftertextbox = false;  // for a frame or two after a box has closed on its last line
};

enum class CameraType { follow = 0, manual = 1, chase = 2 };

struct CameraState {
    CameraType cameratype = CameraType::follow;
    Point cameraoffset;       // added to the camera's position; decays to nothing
    bool room_shake = false;  // asks for a jolt, on the map or in battle
};

enum class RoomChange { forward = 0, backward = 1 };

struct OverworldState {
    RoomChange roomchangetype = RoomChange::forward;
    Room nextroom = rm_Intro;
    Room previousroom = rm_Intro;  // the room left by a numbered door; rm_Intro for other exits
    bool roomswitch = false;       // from the room change to the end of its fade
    bool gamestart = false;        // the next entry into the first room begins a new game
    bool cutscene = false;         // a scene steers the player
    bool player_move_cutscene = false;  // and does so by his speeds
    bool firstactivate = false;         // the scene under the player has begun
    std::string location;               // the place shown by the save menu
};

struct TempleState {
    double roomlightingfx = 0;  // the room's darkness
    bool parallax_disabled = false;
    bool boughtitem = false;  // at the bake sale, during this visit
};

enum class BattleSet {
    nobodycame = -1,
    hopscot = 0,
    oglin = 1,
    sprigg = 2,
    dummy = 3,
    flittern = 4,
    wispergale = 5,
    gelloop = 6,
};

// Only what outlasts the battle room; the rest is the controller's.
struct BattleState {
    BattleSet battleset = BattleSet::hopscot;
    Point oldivrelpos;  // where the player stood, how he faced, and in which room
    Facing oldivreldir = Facing::down;
    Room oldivrelroom = rm_RuinsIntro;
    bool returnfrombattle = false;
    Stream battlemusic = Stream::none;
    Point break_position;  // where the heart broke
};

enum class ShopSection { main_menu = 0, wares = 1, topics = 2, talking = 5 };

struct ShopState {
    struct Topic {
        int count = 0;  // which of its titles is shown
        bool finished = false;
    };

    ShopSection shop_section = ShopSection::main_menu;
    std::string item_latestpurchase;
    Room previous_room = rm_RuinsIntro;
    std::array<Topic, 4> shop_dialog{};
};

}  // namespace vexmoor
