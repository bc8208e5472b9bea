/*
 * Builds one JSON object from the game as it stands, without running a frame. Small helpers each
 * turn one part into JSON, and report joins them under fixed keys in a fixed order. A part that is
 * absent, such as the player during a battle, is written as null, so its key is still there.
 */
#include "drive/report.h"

#include "battle/battle_handler.h"
#include "dialogue/textbox.h"
#include "overworld/player.h"

namespace vexmoor {

using Json = nlohmann::ordered_json;

namespace {

// Whole numbers are written without a fraction.
Json number(double value) {
    // Below 1e15 a double holds whole numbers exactly and they fit a long long, so 3.0 becomes 3
    // while 2.5 stays as it is. Infinity and NaN fail the test and are never cast.
    const bool is_whole = value == std::floor(value) && std::abs(value) < 1e15;
    return is_whole ? Json(static_cast<long long>(value)) : Json(value);
}

Json edges(const Box& box) {
    return {number(box.left), number(box.top), number(box.right), number(box.bottom)};
}

// Each entry is read by the type its index holds, so the array mixes strings and numbers, and a
// position in it is the flag's index.
Json flags(const Flags& flag) {
    Json entries = Json::array();
    for (int index = 0; index < Flags::size; ++index) {
        entries.push_back(Flags::holds_text(index) ? Json(flag[TextFlag{index}])
                                                   : number(flag[NumberFlag{index}]));
    }
    return entries;
}

Json player(const IvrelMain* found) {
    if (found == nullptr) return nullptr;
    return {{"x", number(found->x)},
            {"y", number(found->y)},
            {"dir", static_cast<int>(found->dir)},
            {"move", found->move ? 1 : 0}};
}

// The line and pointer come from the newest box, the same one that shown() reads, so the fields
// agree when several boxes are open.
Json text(const Play& play) {
    const Textbox* box = play.text();
    if (box == nullptr) return nullptr;
    return {{"pointer", number(box->pointer.value())},
            {"line", box->line()},
            {"shown", play.shown()},
            {"typed", box->typing.typed()}};
}

Json battle(const BattleHandler* found) {
    if (found == nullptr) return nullptr;
    return {{"set", static_cast<int>(found->game().battle.battleset)},
            {"pointer", number(found->pointer.value())},
            {"attackstart", found->turn.attackstart ? 1 : 0},
            {"option", found->menu.option()},
            {"hp", number(found->stats.hp)},
            {"enemyhp", found->enemy.enemyhp},
            {"enemyspare", static_cast<int>(found->enemy.enemyspare)},
            {"board", edges(found->board.edges)}};
}

Json instances(const World& world) {
    // Starting from an array makes an empty world give [] and not null.
    Json list = Json::array();
    for (const Object* one : world.all<Object>()) {
        // typeid of the object, not of the pointer, names its actual class.
        list.push_back({{"kind", kind_name(typeid(*one))},
                        {"x", number(one->x)},
                        {"y", number(one->y)},
                        {"depth", number(one->depth)},
                        {"box", edges(one->bounds())}});
    }
    return list;
}

}  // namespace

Json report(const Play& play) {
    const Game& game = play.game();
    return {{"frame", game.world.frame()},
            {"room", game.world.room_name()},
            {"ended", game.world.ended()},
            {"music", game.music.file},
            {"flag", flags(game.flag)},
            {"player", player(find_player(game))},
            {"text", text(play)},
            {"battle", battle(game.world.find<BattleHandler>())},
            {"instances", instances(game.world)}};
}

}  // namespace vexmoor
