#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/game.h"

namespace vexmoor {

class BattleHandler;

enum class Command { fight, act, item, mercy };
inline constexpr int command_count = 4;
inline constexpr int flee_cell = 2;  // of the MERCY list, under Spare

constexpr Point button_place(Command command) {
    constexpr std::array<double, command_count> across{46, 202, 364, 517};
    return {across.at(static_cast<int>(command)), 452};
}

// The four buttons and the lists behind them. A list's cells run left to right, two to a row and
// four to a page.
class CommandMenu {
public:
    enum class Level { buttons, fight_targets, act_targets, acts, mercy, items, shut };

    explicit CommandMenu(BattleHandler& battle) : battle_(battle) {}

    void step();
    void draw_list(Canvas& canvas) const;

    void open() { level_ = Level::buttons; }  // on the button used last
    void shut() { level_ = Level::shut; }
    void give_way();  // to the enemy's turn

    Level level() const { return level_; }
    Command button() const { return button_; }
    int cell() const { return cell_; }
    std::optional<Point> heart_place() const;

    // The choice at each level, as tools show it: -10 for a level that is closed.
    std::array<int, 6> option() const;

private:
    using Entries = std::array<std::string, inventory_slots>;  // empty for an unused cell

    bool shows_list() const { return level_ != Level::buttons && level_ != Level::shut; }
    Entries entries() const;
    void step_buttons();
    void open_list(Level list);
    void go_back();
    bool move_in_list();
    void confirm();
    void confirm_act();
    void confirm_mercy();

    BattleHandler& battle_;
    Level level_ = Level::buttons;
    Command button_ = Command::fight;
    int cell_ = 0;
};

}  // namespace vexmoor
