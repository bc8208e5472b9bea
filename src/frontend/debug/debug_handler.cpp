/*
 * Gives debug builds a set of shortcut keys for rooms, dialogue, battles and music. end_step()
 * reads the keys common to both, then passes the player or the battle, whichever exists, to its
 * own reader. Several keys, such as insert and home, therefore do one thing on the map and another
 * in battle. State is kept in the world and the game, not in the handler.
 */
#include "frontend/debug/debug_handler.h"

#include "assets/fonts.h"
#include "battle/battle_handler.h"
#include "battle/battle_music.h"
#include "battle/dust.h"
#include "battle/stage.h"
#include "core/music.h"
#include "dialogue/textbox.h"
#include "frontend/debug/flag_list.h"
#include "overworld/player.h"
#include "overworld/room_swap.h"
#include "overworld/walls.h"

namespace vexmoor {

namespace {

constexpr int fast_frame_rate = 60;
constexpr int jump_frame_rate = 640;  // until the swap changes the room
constexpr const char* pointer_caption = "Dialog Pointer Number";

void play_dialog(Game& game) {
    // The callback holds the game by reference, so the game must still exist when the number is
    // entered.
    game.ask_number(pointer_caption, [&game](double pointer) { dialogexec(game, pointer); });
}

void play_dialog_executable(Game& game) {
    game.ask_number(pointer_caption,
                    [&game](double pointer) { dialogexec_executable(game, pointer); });
}

void step_battleset(BattleSet& battleset, int by) {
    battleset = static_cast<BattleSet>(static_cast<int>(battleset) + by);
}

// The walls stay in the world and are only moved far up. Those created after the key press are not
// affected.
template <class... Walls>
void move_out_of_reach(World& world) {
    const auto move_all = [](const auto& walls) {
        for (Instance* wall : walls) wall->y = -999999999999;
    };
    (move_all(world.all<Walls>()), ...);
}

}  // namespace

void DebugHandler::create() {
    // In other builds the handler removes itself at once, so no key is ever read.
    if (!game().build.debug_build) destroy();
}

void DebugHandler::end_step() {
    if (world().any<DebugTypeWriter>()) return;  // every key belongs to the text being typed
    // Stands before the check for a player or a battle, so that a restart also works on screens
    // with neither.
    if (input().pressed(Key::r)) world().restart();

    IvrelMain* player = find_player(game());
    auto* battle = world().find<BattleHandler>();
    if (player == nullptr && battle == nullptr) return;
    if (input().held(Key::m)) world().frame_rate = fast_frame_rate;
    // The fast rate is written for as long as the key is held, so letting go has to put the normal
    // one back.
    if (input().released(Key::m)) world().frame_rate = World::normal_frame_rate;
    if (input().pressed(Key::f)) toggle_flag_list();
    if (player != nullptr) read_map_keys(*player);
    if (battle != nullptr) read_battle_keys(*battle);
}

void DebugHandler::read_map_keys(IvrelMain& player) {
    if (input().pressed(Key::insert)) jump(1, RoomChange::forward);
    if (input().pressed(Key::del)) jump(-1, RoomChange::backward);
    // A request is made only when none is under way, so pressing again does not start the sequence
    // over.
    if (input().pressed(Key::numpad_minus) && player.battleshock == BattleShock::none) {
        player.battleshock = BattleShock::requested;
    }
    if (input().pressed(Key::page_up)) step_battleset(game().battle.battleset, 1);
    if (input().pressed(Key::page_down)) step_battleset(game().battle.battleset, -1);
    if (input().pressed(Key::g)) play_dialog(game());
    if (input().pressed(Key::h)) play_dialog_executable(game());
    if (input().pressed(Key::p)) {
        move_out_of_reach<CollisionMask, Slope1, Slope2, Slope3, Slope4>(world());
    }
    if (input().pressed(Key::home)) music_change(game(), mus_nothing, Fade::cut);
}

void DebugHandler::read_battle_keys(BattleHandler& battle) {
    const auto force = [&](SpareState state) {
        world().spawn<PurifyFlash>();
        battle.enemy.enemyspare = state;
    };
    if (input().pressed(Key::insert)) force(SpareState::spareable);
    if (input().pressed(Key::del)) force(SpareState::normal);
    // Ending is tied to a running attack; at other times the key does nothing.
    if (input().pressed(Key::end) && battle.turn.attackstart) battle.attack_end();
    if (input().pressed(Key::home)) stop_battle_music(game());
    if (auto* dust = world().find<Vaporise>()) {
        // Held keys act on each frame, so the change builds up by 0.05 at a time, and both keys
        // together cancel out.
        if (input().held(Key::f12)) dust->slow_by(0.05);
        if (input().held(Key::f11)) dust->slow_by(-0.05);
    }
}

void DebugHandler::jump(int rooms, RoomChange change) {
    // A step past either end of the room list yields no room, and the jump is dropped.
    const auto room = room_numbered(number_of(game().room()) + rooms);
    // The battle room is no place to walk into: it expects the player to have been put away.
    if (!room || room == rm_Battle || room_is_swapping(game())) return;
    // Raised only after the checks: a refused jump changes no room, and would leave the game
    // running at this rate.
    world().frame_rate = jump_frame_rate;
    start_room_swap(game(), *room, change);
}

void DebugHandler::toggle_flag_list() {
    // The list's presence in the world is itself the on or off state, so there is no flag to keep
    // in step.
    if (auto* list = world().find<DebugFlagList>()) {
        list->destroy();
    } else {
        world().spawn<DebugFlagList>();
    }
}

void DebugHandler::draw_gui(Canvas& canvas) {
    // The number shows only while one of the two keys that change it is held, and only on the map.
    if (!input().held(Key::page_up) && !input().held(Key::page_down)) return;
    if (!world().any<IvrelMain>()) return;
    canvas.set_gui_size(overworld_view);
    canvas.text(fnt_Main, std::to_string(static_cast<int>(game().battle.battleset)), {});
}

}  // namespace vexmoor
