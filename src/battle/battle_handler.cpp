/*
 * Runs one battle frame by frame. In step the menu takes the player's choice before the board
 * moves and the enemy's turn is played, so a choice starts its turn in the same frame. begin_turn
 * raises turn.attackstart, and attack_end rebuilds turn and opens the menu again. Once the enemy
 * is beaten and no text is open, step leaves the battle; an escape leaves it by an alarm instead.
 */
#include "battle/battle_handler.h"

#include <string>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/battle.h"
#include "battle/battle_music.h"
#include "battle/enemy_module.h"
#include "battle/heart.h"
#include "battle/rewards.h"
#include "battle/timing_bar.h"
#include "battle/transitions.h"

namespace vexmoor {

BattleHandler::BattleHandler()
    : battle_background(spr_BattleBackground), escaped_(*this, [this] { leave_battle(game()); }) {
    depth = -17;
}

// Defined here because the header only declares EnemyModule, and the unique_ptr needs the full
// type to delete it.
BattleHandler::~BattleHandler() = default;

// Takes ownership of the module. It has to be set before the room starts, since step, draw_end and
// the dialogue calls use module_ without a check of their own.
void BattleHandler::host(std::unique_ptr<EnemyModule> enemy_module) {
    module_ = std::move(enemy_module);
}

void BattleHandler::create() {
    stats = load_stats(game());
    game().dialogue.savemenu = false;
    game().camera.room_shake = false;
}

void BattleHandler::room_start() {
    if (module_) {
        module_->btlset();
        return;
    }
    // The game starts over; the log says which set did it, since nothing on screen does.
    const int set = static_cast<int>(game().battle.battleset);
    game().log("No enemy module for battle set " + std::to_string(set) + ", restarting the game");
    world().restart();
}

void BattleHandler::step() {
    hud.step();
    menu.step();
    // rewarded_ keeps the reward to a single time, however many frames enemydeath stays set.
    if (enemy.enemydeath && !rewarded_) enemy_death();
    board.bulletboard_step(board_may_move());
    if (turn.attackstart) attack_start();
    module_->btlstep();
    if (enemy.is_beaten()) {
        // The last text must be closable, because the battle is left only when none is open.
        allowtalk = true;
        if (!text_is_open(game())) leave_battle(game());
    }
    level_value(game(), stats);
    flag(flag_hp) = stats.hp;
}

// During a turn, a narration holds the board at its size; a speech bubble does not.
bool BattleHandler::board_may_move() const {
    return !turn.attackstart || turn.attackexception || turn.avoidattack || shows_bubble() ||
           (turn.actmonster() && !text_is_open(game()));
}

void BattleHandler::draw_begin(Canvas& /*canvas*/) {
    HeartMain* parked = heart();
    if (parked == nullptr || turn.attackstart || fled_) return;
    if (world().any<HitboxBattleHandler>()) {
        // Parks the heart out of the way while the timing bar is up. With the menu shut,
        // heart_place gives nothing and the heart stays where it was.
        parked->move_to({-100, -100});
    } else if (const auto place = menu.heart_place()) {
        parked->move_to(*place);
    }
}

void BattleHandler::draw_end(Canvas& canvas) {
    hud.draw(canvas);
    module_->btldraw(canvas);
    menu.draw_list(canvas);
    if (!fled_) return;
    canvas.sprite(spr_ExitBox, 0, {});
    canvas.text(fnt_MainDeterm, "* Escaped...", {60, 270}, {.scale = 2});
}

void BattleHandler::room_end() {
    flag(flag_exp) = stats.xp;
    flag(flag_hp) = stats.hp;
}

// A battle's boxes all carry the battle set as their pointer; which text they show is ours to say.
void BattleHandler::show_text(Pointer text, Skip skip) {
    pointer = text;
    dialogexec(game(), static_cast<int>(game().battle.battleset), skip);
}

Lines BattleHandler::DialogPointer_Battle(Pointer /*box_pointer*/) {
    return pointer == victory_pointer ? victory_text(enemy, stats) : module_->dialogset(pointer);
}

bool BattleHandler::shows_item_text() const {
    return turn.action == Action::item && turn.attacktimer == 0;
}

// The text under the menu never closes: it stays until a list takes its place.
bool BattleHandler::lets_text_close() const {
    return allowtalk || turn.actmonster() ||
           (turn.attackstart && turn.pattern_started && board.has_a_side_in_place());
}

Point BattleHandler::bubble_anchor(int enemy_slot) const {
    return module_->bubble_anchor(enemy_slot);
}

bool BattleHandler::shows_bubble() const {
    return world().find_if<Textbox>([](const Textbox& box) { return box.dialogbubble(); }) !=
           nullptr;
}

void BattleHandler::begin_turn(Action action) {
    menu.give_way();
    turn.action = action;
    turn.attackstart = true;
}

void BattleHandler::attack_start() {
    // This runs in every frame of the turn, so a shake left over from the player's blow stops at
    // once unless the module wants it.
    if (!module_->shakes_in_its_turn()) enemy.enemyshake = false;
    module_->btlatt();
}

void BattleHandler::attack_end() {
    // Fields that are not named here fall back to their defaults. Only the choice, the timer and
    // the raised count pass into the next turn.
    turn = {.attackchoice = turn.attackchoice,
            .attacktimer = turn.attacktimer,
            .attackcount = turn.attackcount + 1};
    enemy.enemyshake = false;
    show_text(endpointer, Skip::forbidden);
    menu.open();
    for (TurnLongEffect* effect : world().all<TurnLongEffect>()) effect->end_with_turn();
    board.target = resizeboard_main;
}

void BattleHandler::enemy_death() {
    rewarded_ = true;
    play(snd_Fade);
    reward_kill(game(), enemy, stats);
    fade_battle_music(game());
    show_text(victory_pointer, Skip::forbidden);
}

void BattleHandler::spare_enemy() {
    enemy.sparedenemy = true;
    enemy.expearned = 0;
    // Sparing earns gold but no experience. With 20 gold held and 5 earned the flag becomes 25,
    // while stats.gold stays at 20.
    flag(flag_gold) = stats.gold + enemy.goldearned;
    menu.shut();
    fade_battle_music(game());
    show_text(victory_pointer, Skip::forbidden);
}

void BattleHandler::let_enemy_leave() {
    // attack_end must come first: it opens the menu and asks for the text after the turn, and
    // spare_enemy then shuts the menu and puts the victory text in its place. The other way round,
    // the menu would be left open.
    attack_end();
    enemy.fleeenemy = true;
    spare_enemy();
}

void BattleHandler::flee() {
    fled_ = true;
    menu.shut();
    fade_battle_music(game());
    // Until this alarm runs out, draw_end shows the escape message and draw_begin leaves the heart
    // alone.
    escaped_.set(40);
}

HeartMain* BattleHandler::heart() const { return world().find<HeartMain>(); }

Point BattleHandler::heart_position() const {
    const HeartMain* found = heart();
    return found != nullptr ? found->position() : board.target_centre();
}

void BattleHandler::heart_position_set() {
    if (HeartMain* found = heart()) found->move_to(board.target_centre());
}

}  // namespace vexmoor
