/*
 * Holds the steps that enemies share: opening the battle, reacting once a turn, changing the spare
 * state and timing a pattern. The enemy, turn and board are references into the handler, so a
 * change made here is a change to the battle itself. Quiet and leaving turns are built on
 * run_pattern(), which sets up the board on its first call and counts frames on later ones.
 */
#include "battle/enemy_module.h"

#include <utility>

#include "assets/sounds.h"
#include "battle/dust.h"
#include "battle/enemy_body.h"
#include "battle/heart.h"
#include "battle/stage.h"

namespace vexmoor {

EnemyModule::EnemyModule(BattleHandler& handler, std::string_view text_table)
    : battle(handler),
      game(handler.game()),
      random(game.random),
      enemy(handler.enemy),
      turn(handler.turn),
      board(handler.board),
      text_table_(text_table) {}

Point EnemyModule::bubble_anchor(int /*enemy_slot*/) const {
    return enemy.hitboxloc + enemy.seperatordialog;
}

Lines EnemyModule::dialogset(Pointer text) {
    return game.script.lines(text_table_, text, variant(text));
}

void EnemyModule::open_battle() {
    spawn<HeartMain>();
    battle.show_text(0, Skip::forbidden);
}

// The exchange sets alwaysdo and gives its old value, so a second call gives false until the flag
// is cleared again.
bool EnemyModule::must_react() { return !std::exchange(turn.alwaysdo, true); }

void EnemyModule::reply_one_of(std::initializer_list<Pointer> texts, Skip skip) {
    reply(random.choose(texts), skip);
}

void EnemyModule::become_spareable() {
    enemy.spare = true;
    // An enemy that is already spareable keeps its state; going back to gaining would make
    // spare_pass() flash again.
    if (!enemy.is_spareable()) enemy.enemyspare = SpareState::gaining;
}

void EnemyModule::stop_being_spareable() {
    enemy.spare = false;
    if (enemy.is_spareable()) enemy.enemyspare = SpareState::losing;
}

void EnemyModule::spare_pass() {
    SpareState& state = enemy.enemyspare;
    if (state != SpareState::gaining && state != SpareState::losing) return;
    state = state == SpareState::gaining ? SpareState::spareable : SpareState::normal;
    spawn<PurifyFlash>();
}

void EnemyModule::battle_force_enter() {
    const bool awaits_reply = turn.action == Action::strike || turn.action == Action::refused_spare;
    if (awaits_reply && !text_is_open(game)) turn.attackexception = true;
}

void EnemyModule::roll_pattern(int patterns) {
    // Once attackstart is set the choice is left alone, so a running attack cannot change its
    // pattern.
    if (!turn.attackstart) turn.attackchoice = random.integer(0, patterns - 1);
}

std::optional<int> EnemyModule::run_pattern(Box board_size, Counting counting) {
    if (!turn.pattern_started) {
        start_pattern(board_size);
        return std::nullopt;
    }
    // With through_texts, an open text holds back only the first count; once the timer is above 0
    // it runs on.
    const bool runs_on = counting == Counting::through_texts && turn.attacktimer > 0;
    if (!attackstart_check() && !runs_on) return std::nullopt;
    return ++turn.attacktimer;
}

void EnemyModule::start_pattern(Box board_size) {
    board.target = board_size;
    battle.heart_position_set();
    turn.attacktimer = 0;
    turn.pattern_started = true;
}

bool EnemyModule::attackstart_check() const {
    return turn.pattern_started && turn.attacktimer >= 0 && !text_is_open(game);
}

void EnemyModule::run_quiet_turn(int frames) {
    // An empty optional compares less than any number, so a frame that does not count cannot end
    // the turn.
    if (run_pattern(resizeboard_small) >= frames) battle.attack_end();
}

void EnemyModule::run_leaving_turn() {
    if (run_pattern(resizeboard_small)) battle.let_enemy_leave();
}

void EnemyModule::vanish(Point at, int clouds) {
    // Destroying the bodies below makes later calls return here, so a caller may ask in every
    // frame and still get one sound and one burst.
    if (!game.world.any<EnemyBody>()) return;
    game.audio.play(snd_Fade);
    puff_dust(game, at, clouds);
    game.world.destroy_all<EnemyBody>();
}

void EnemyModule::mask_sides(Canvas& canvas, int pattern) const {
    if (!turn.attackstart || turn.attackchoice != pattern) return;
    const auto [left, top, right, bottom] = board.edges;
    canvas.rectangle({0, top}, {left, bottom}, colors::black);
    canvas.rectangle({right, top}, {screen_size.width, bottom}, colors::black);
}

}  // namespace vexmoor
