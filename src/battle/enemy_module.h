#pragma once

#include <optional>
#include <string_view>

#include "battle/battle_handler.h"

namespace vexmoor {

// The rules of one battle set. The controller calls the first group of functions; the second holds
// the steps that enemies have in common. Most derive from OrdinaryEnemy, which puts those steps in
// their usual order.
class EnemyModule {
public:
    EnemyModule(BattleHandler& handler, std::string_view text_table);
    EnemyModule(const EnemyModule&) = delete;
    EnemyModule& operator=(const EnemyModule&) = delete;
    virtual ~EnemyModule() = default;

    virtual void btlset() = 0;                   // when the room starts
    virtual void btlstep() {}                    // every frame, after btlatt()
    virtual void btlatt() {}                     // every frame of the enemy's turn
    virtual void btldraw(Canvas& /*canvas*/) {}  // over the bullets and the HUD, under the heart
    virtual void struck(int /*damage*/) {}       // at the key press of a strike
    virtual Point bubble_anchor(int enemy_slot) const;
    virtual bool shakes_in_its_turn() const { return false; }
    virtual Lines dialogset(Pointer text);

protected:
    enum class Counting {
        between_texts,
        through_texts,  // from its first counted frame on
    };

    // Which variant of a text to show; asked once for each box. A text without it shows its usual
    // lines.
    virtual std::string_view variant(Pointer /*text*/) { return Script::usual; }

    template <class Kind, class... Arguments>
    Kind& spawn(Point at = {}, Arguments&&... arguments) {
        return game.world.spawn<Kind>(at, std::forward<Arguments>(arguments)...);
    }

    // The end of a set-up, after the bodies: the heart, and text 0 under the menu.
    void open_battle();

    bool must_react();  // true once in each turn
    void reply(Pointer text, Skip skip = Skip::allowed) { battle.show_text(text, skip); }
    void reply_one_of(std::initializer_list<Pointer> texts, Skip skip = Skip::allowed);
    void become_spareable();
    void stop_being_spareable();
    void spare_pass();
    void battle_force_enter();  // after a strike or a refused Spare that got no reply

    void roll_pattern(int patterns);  // anew in every frame outside a turn
    // The first call of a turn starts the pattern on that board; each later one counts a frame.
    // Gives the count, from 1, or nothing in a frame that does not count.
    std::optional<int> run_pattern(Box board_size, Counting counting = Counting::between_texts);
    void start_pattern(Box board_size);
    bool attackstart_check() const;  // a pattern has started, and no text is open
    void run_quiet_turn(int frames = 20);
    void run_leaving_turn();

    // The bodies go in a puff, if they are still there.
    void vanish(Point at, int clouds);
    // While that pattern runs, hides what is to the left and right of the board.
    void mask_sides(Canvas& canvas, int pattern) const;

    BattleHandler& battle;
    Game& game;
    Random& random;
    Enemy& enemy;
    Turn& turn;
    Board& board;

private:
    std::string_view text_table_;
};

}  // namespace vexmoor
