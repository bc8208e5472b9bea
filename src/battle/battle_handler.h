#pragma once

#include <memory>

#include "battle/board.h"
#include "battle/command_menu.h"
#include "battle/enemy.h"
#include "battle/hud.h"
#include "battle/stats.h"
#include "battle/turn.h"
#include "dialogue/textbox.h"

namespace vexmoor {

class EnemyModule;
class HeartMain;

// The controller: it holds the parts of one battle and runs them in order. It is the room's first
// instance, so it steps before the bodies, the timing bar and the text boxes.
class BattleHandler : public Object, public BattleGate {
public:
    BattleHandler();
    ~BattleHandler() override;

    // Before the room starts. Without a module, the game restarts.
    void host(std::unique_ptr<EnemyModule> enemy_module);
    EnemyModule& enemy_module() const { return *module_; }

    void create() override;
    void room_start() override;
    void step() override;
    void draw_begin(Canvas& canvas) override;
    void draw_end(Canvas& canvas) override;
    void room_end() override;

    Lines DialogPointer_Battle(Pointer box_pointer) override;
    bool shows_item_text() const override;
    bool lets_text_run() const override { return board.settled() || turn.attackstart; }
    bool lets_text_close() const override;
    Point bubble_anchor(int enemy_slot) const override;

    // The box loads its lines in its first step, so the last text asked for in a frame is shown.
    void show_text(Pointer text, Skip skip);
    bool shows_bubble() const;

    // Every enemy turn begins here, whatever brings it on. The second keeps the action that is
    // already known, as a strike is from its key press.
    void begin_turn(Action action);
    void begin_turn() { begin_turn(turn.action); }
    void attack_start();  // one frame of the enemy's turn
    void attack_end() override;

    void spare_enemy();
    void let_enemy_leave();  // ends its turn, and the battle as if it had been spared
    void flee();
    bool fled() const { return fled_; }

    HeartMain* heart() const;
    Point heart_position() const;  // without a heart, the middle of the board
    void heart_position_set();     // to the middle of the board's target

    Stats stats;
    Enemy enemy;
    Turn turn;
    Board board;
    CommandMenu menu{*this};
    Hud hud{*this};
    Sprite battle_background;
    Pointer pointer;         // the text that the next box shows
    Pointer endpointer;      // the text after this turn
    bool allowtalk = false;  // any text may be closed

private:
    bool board_may_move() const;
    void enemy_death();

    std::unique_ptr<EnemyModule> module_;
    bool rewarded_ = false;
    bool fled_ = false;
    Alarm escaped_;
};

}  // namespace vexmoor
