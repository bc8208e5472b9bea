/*
 * Fights battles by pressing keys and waiting on the battle's own state. A move waits for the
 * menu, walks to its button and then to a cell. Strikes and misses go on until the turn shows that
 * it has begun, and the later helpers read texts away until play moves on. Those share the Z key
 * through confirm_any_text(), so each releases it at the end.
 */
#include "support/battle_play.h"

#include "battle/timing_bar.h"
#include "battle/transitions.h"
#include "platform/error.h"

namespace vexmoor {

BattlePlay::BattlePlay(const PlayOptions& options) : Play(options) { stage({}, map_place); }

void BattlePlay::start(BattleSet set) {
    battle(set);
    wait();
}

BattleHandler& BattlePlay::handler() const {
    // Looked up on each call, so no reference is kept from one battle to the next.
    auto* found = world().find<BattleHandler>();
    if (found == nullptr) throw FatalError("there is no battle in " + world().room_name());
    return *found;
}

void BattlePlay::choose(Command command) {
    const CommandMenu& menu = handler().menu;
    wait_until(
        [&] { return menu.level() == CommandMenu::Level::buttons && handler().board.settled(); });
    // The count bounds the search, so it ends even if the button is never reached.
    for (int i = 0; i < command_count && menu.button() != command; ++i) press(Key::right);
    press(Key::z);
}

void BattlePlay::choose_cell(int cell) {
    // Cells lie four to a page, two by two, and the walk starts from cell 0. Cell 7 takes 7 / 4 *
    // 2 + 1 = 3 presses right, then one down.
    for (int i = 0; i < cell / 4 * 2 + cell % 2; ++i) press(Key::right);
    if (cell % 4 >= 2) press(Key::down);
    if (handler().menu.cell() != cell) throw FatalError("no cell " + std::to_string(cell));
    press(Key::z);
}

void BattlePlay::act(int entry) {
    choose(Command::act);
    press(Key::z);
    choose_cell(entry);
}

void BattlePlay::use_item(int slot) {
    choose(Command::item);
    choose_cell(slot);
}

void BattlePlay::spare() {
    choose(Command::mercy);
    choose_cell(0);
}

void BattlePlay::flee() {
    choose(Command::mercy);
    choose_cell(2);
}

void BattlePlay::strike() {
    choose(Command::fight);
    press(Key::z);
    // Waits for the bar to come within 6 of the middle at 320.
    wait_until([&] { return std::abs(world().find<HitboxBattleHandler>()->hitloc() - 320) < 6; });
    press(Key::z);
    wait_until([&] { return turn().alwaysdo || enemy().enemydeath; });
}

void BattlePlay::miss() {
    choose(Command::fight);
    press(Key::z);
    wait_until([&] { return turn().attackstart; });
}

// The pattern that was drawn has started, but not yet counted; it is started over as the other.
void BattlePlay::with_pattern(int pattern, const std::function<void()>& action) {
    action();
    turn().attackchoice = pattern;
    // Clearing this makes the next frame start the pattern again, now with the choice set above.
    turn().pattern_started = false;
    wait();
}

void BattlePlay::confirm_any_text() {
    const bool is_down = game().input.held(Key::z);
    // Called once a frame, this lets go of a held key before pressing again, because a key that
    // stays down is only one press. Text still being typed is left alone.
    game().input.set_key(Key::z, !is_down && text() != nullptr && text()->typing.typed());
}

void BattlePlay::skip_replies() {
    wait_until([&] {
        confirm_any_text();
        return turn().pattern_started && turn().attacktimer > 0;
    });
    release(Key::z);
}

std::vector<Pointer> BattlePlay::sit_out_turn() {
    std::vector<Pointer> texts;
    Handle<Textbox> last;
    wait_until(
        [&] {
            if (!turn().attackstart || enemy().is_beaten()) return true;
            // The handle goes null with its box, so a new box is recognised even if it lies at the
            // old address.
            if (text() != nullptr && text() != last.get()) {
                last = *text();
                texts.push_back(handler().pointer);
            }
            // Renewed on each pass, so that the protection lasts however long the turn does.
            stats().inv = 2;
            confirm_any_text();
            return false;
        },
        10000);
    release(Key::z);
    wait();
    return texts;
}

void BattlePlay::finish() {
    wait_until([&] {
        if (game().room() != rm_Battle) return true;
        confirm_any_text();
        return false;
    });
    // Z is let go before the fade is waited out, so it is not held on the map.
    release(Key::z);
    wait_until([&] { return !world().any<BattleExitFade>(); });
}

}  // namespace vexmoor
