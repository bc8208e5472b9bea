/*
 * Decides where the player should go next, from the present state alone. next_errand asks for the
 * puzzles, the lever and the story in turn, then for a save, and takes the first errand offered;
 * if there is none, move_on looks for the door towards its goal. That door comes from a search
 * through the room maps in the catalog, which also covers rooms that are not loaded. Since no
 * errand is remembered here, the answer changes as soon as the game's state or the plan does.
 */
#include "bot/errands.h"

#include <map>
#include <queue>

#include "area/figures/dummy.h"
#include "area/figures/sprigg.h"
#include "area/puzzles/gate.h"
#include "area/puzzles/plates.h"
#include "area/puzzles/switches.h"
#include "area/rooms/looping_corridor.h"
#include "overworld/exits.h"
#include "overworld/save_point.h"

namespace vexmoor {

namespace {

const std::vector<Placement>& placements(Game& game, Room room) {
    return game.world.catalog().rooms.at(number_of(room)).map->placements;
}

// Finds the map's entry for a thing by its place and kind. The thing must belong to the current
// room and still stand where the map put it, as the result is used without a check.
const Properties& settings_of(Game& game, const Instance& placed) {
    return std::ranges::find_if(placements(game, game.room()),
                                [&](const Placement& one) {
                                    return one.position == placed.position() &&
                                           one.kind == kind_name(typeid(placed));
                                })
        ->properties;
}

Errand confirm_at(const Instance& thing) { return {thing.bounds(), Key::z}; }

std::optional<Errand> save(Game& game, const Plan& plan) {
    const auto* point = game.world.find<SavePoint>();
    const bool hurt = game.flag[flag_hp] < game.flag[flag_maxhp];
    // Below full health the save point is sought again even in a room already saved in.
    if (point == nullptr || (plan.saved_in.contains(game.room()) && !hurt)) return std::nullopt;
    const Box box = point->bounds();
    return Errand{{box.left, box.top, box.right, box.bottom + 6}, Key::z};
}

// After a wrong plate only the lever helps: it brings them all up again.
std::optional<Errand> solve_plates(Game& game) {
    std::optional<Errand> tread;
    bool unsolved = false;
    bool spoiled = false;
    for (const auto* plate : game.world.all<OverworldPressurePlates>()) {
        const Properties& settings = settings_of(game, *plate);
        NumberFlag entry;
        read_setting(settings, "flagnum", entry);
        // A plate without a flag takes no part, and one whose flag has reached maxnum is solved.
        if (entry.index == 0 || game.flag[entry] == settings.number("maxnum")) continue;
        unsolved = true;
        spoiled |= plate->clicked() && plate->counted() != 1;
        // With an order, a plate is due when the count equals its number: at a count of 2, the
        // plate of order 2. Without one, each plate that has no fail setting is due.
        const bool is_due = settings.has("button_order")
                                ? settings.number("button_order") == game.flag[entry]
                                : !settings.has("fail");
        if (!plate->clicked() && is_due && !tread) tread = Errand{plate->bounds()};
    }
    const auto* lever = game.world.find<OverworldTempleSwitch>();
    // The lever also serves when nothing is spoiled but no plate is due, as there is then no other
    // way on.
    if (unsolved && lever != nullptr && (spoiled || !tread)) return confirm_at(*lever);
    return tread;
}

std::optional<Errand> pull_lever(Game& game) {
    const bool gate_is_his =
        game.room() == rm_RuinsGate && !flower_lives(game) && game.flag[flag_gate] != gate_open;
    const bool in_lesson = game.room() == rm_ruins06_5 && game.flag[flag_ruins06_5_done] == 0;
    // At the gate a lever will do even if it has been clicked before; in the lesson it must still
    // be unclicked.
    const auto* lever = game.world.find_if<OverworldTempleSwitch>(
        [&](const Lever& one) { return gate_is_his || (in_lesson && !one.clicked()); });
    return lever != nullptr ? std::optional(confirm_at(*lever)) : std::nullopt;
}

std::optional<Errand> follow_story(Game& game) {
    const auto* dummy = game.world.find<OverworldDummy>();
    if (dummy != nullptr && game.flag[flag_ruins02_step] == 4) return confirm_at(*dummy);
    const auto doorways = game.world.all<CollisionDoorwayIllusion>();
    if (!doorways.empty()) return Errand{doorways.back()->bounds()};
    return std::nullopt;
}

std::vector<Room> neighbours(Game& game, Room room) {
    // Dead ends for the search, so no way is planned through them.
    if (room == rm_Shop || room == rm_Credits) return {};
    std::vector<Room> found;
    for (const Placement& door : placements(game, room)) {
        Room beyond = room;
        if (door.kind == "NextRoom") beyond = room + 1;
        if (door.kind == "PreviousRoom") beyond = room + -1;
        if (door.kind == "GotoRoom") read_setting(door.properties, "goto_room", beyond);
        // Until the ghost's step is 2 the bridge is left out, so that the search does not lead to
        // a door the player cannot use.
        const bool walled_up = beyond == rm_InfirmaryWisperBridge && game.flag[flag_ghost_step] < 2;
        if (beyond != room && !walled_up) found.push_back(beyond);
    }
    return found;
}

// Breadth first, so the way found has the fewest rooms. Each room is stored with the first room on
// the way to it: if A leads to B and B to C, then C inherits B, and B is the answer for both. The
// goal must be reachable, or at() throws.
Room first_step_towards(Game& game, Room goal) {
    std::map<Room, Room> first_step;
    std::queue<Room> open({game.room()});
    for (; !open.empty() && !first_step.contains(goal); open.pop()) {
        const Room from = open.front();
        for (const Room next : neighbours(game, from)) {
            const Room step = from == game.room() ? next : first_step.at(from);
            // emplace refuses a room that is already known, which keeps the shorter way and ends
            // the search where rooms lead in a circle.
            if (first_step.emplace(next, step).second) open.push(next);
        }
    }
    return first_step.at(goal);
}

std::optional<Errand> move_on(Game& game, const Plan& plan) {
    Room goal = rm_Credits;
    for (const Room side : neighbours(game, game.room())) {
        if (plan.visits.contains(side)) goal = side;
    }
    if (flower_lives(game) && game.flag[flag_ghost_step] == 3) {
        // The flower will not go on before he has seen the empty bag in the infirmary.
        if (game.room() == rm_ruins04) return Errand{{560, 220, 580, 260}};
        // Replaces a side visit chosen above. The case of being there already has returned, so the
        // search is not asked for the room it starts in.
        goal = rm_ruins04;
    }
    const Room next = first_step_towards(game, goal);
    const auto* door =
        game.world.find_if<Exit>([&](const Exit& one) { return one.destination() == next; });
    return door != nullptr ? std::optional(Errand{door->bounds()}) : std::nullopt;
}

}  // namespace

std::optional<Errand> next_errand(Game& game, const Plan& plan) {
    for (const auto chore : {solve_plates, pull_lever, follow_story}) {
        if (const auto errand = chore(game)) return errand;
    }
    // After the chores, so that what the room itself asks for is done before it is saved.
    if (const auto errand = save(game, plan)) return errand;
    return move_on(game, plan);
}

}  // namespace vexmoor
