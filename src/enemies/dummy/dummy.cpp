/*
 * Runs the battle with the dummy, with or without a tutor beside it. With one, btlset() starts a
 * turn of timed lessons, and give_lessons() then sends the tutor away and ends that turn; without
 * one the battle opens at once. In ordinary turns btlatt() answers the player's action and waits,
 * or lets the dummy leave after the talk. btldraw() plays the collapse when the dummy dies and
 * holds back enemydeath until it is over.
 */
#include "enemies/dummy/dummy.h"

#include "assets/sprites/dummy.h"
#include "assets/sprites/sprigg.h"
#include "battle/battle_music.h"
#include "battle/dust.h"
#include "battle/heart.h"
#include "enemies/dummy/body.h"
#include "enemies/sprigg/body.h"

namespace vexmoor {

namespace {

constexpr int lessons = -10;
constexpr int tutor_slot = 1;
constexpr Point stand{320, 180};
constexpr Point foot{320, 230};
constexpr Point chest{320, 190};

constexpr Pointer silence = 2;
constexpr Pointer conversation = 4;

// The ratings do not rise with the damage: none gives 3, 19 gives 0, 27 gives 1 and 28 gives 2.
int rating_of(int damage) {
    if (damage == 0) return 3;
    if (damage < 20) return 0;
    return damage < 28 ? 1 : 2;
}

}  // namespace

void Dummy::btlset() {
    start_battle_music(game, mus_Anticipation);
    enemy = {.enemyname = "Dummy",
             .enemyhpmax = 15,
             .acts = {"Talk"},
             .checkdialog = 1,
             .hitboxloc = stand,
             .seperatordialog = {60, -20},
             .hpbarloc = {320, 100},
             .flee = !tutored(),
             .counts_as_kill = false};
    // The rating starts as if no blow had landed, and struck() replaces it, so the last blow
    // counts.
    game.flag[flag_dummy_rating] = rating_of(0);
    spawn<DummyBody>(stand);
    if (!tutored()) {
        open_battle();
        return;
    }
    spawn<SpriggBody>({75, 200}, spr_SpriggBodyMain);
    spawn<HeartMain>();
    start_pattern(resizeboard_small);
    turn.attackchoice = lessons;
    battle.begin_turn(Action::none);
    // This is set after begin_turn(), so it holds whatever that call does to the timer.
    turn.attacktimer = 1;
}

Point Dummy::bubble_anchor(int enemy_slot) const {
    return enemy_slot == tutor_slot ? Point{5, 80} : EnemyModule::bubble_anchor(enemy_slot);
}

std::string_view Dummy::variant(Pointer /*text*/) {
    return tutored() ? Script::usual : "flower_dead";
}

void Dummy::struck(int damage) {
    if (tutored()) game.flag[flag_dummy_rating] = rating_of(damage);
}

void Dummy::btlatt() {
    if (turn.attackchoice == lessons) {
        give_lessons();
        return;
    }
    if (must_react()) react(turn.action);
    // After the talk the turn lasts as long as the board's pattern, and then the dummy may leave.
    // Other actions get a quiet turn of 30.
    if (turn.action != Action::act01) {
        run_quiet_turn(30);
    } else if (run_pattern(board.target)) {
        battle.let_enemy_leave();
    }
}

void Dummy::give_lessons() {
    const auto frame = run_pattern(resizeboard_small);
    if (frame == 30) reply(100);
    if (frame == 60) reply(101);
    if (frame == 90) reply(102);
    if (frame != 95) return;
    if (auto* tutor = game.world.find<SpriggBody>()) tutor->sink();
    // The lesson mark is cleared before the turn ends, so that btlatt() takes the next turn as an
    // ordinary one.
    turn.attackchoice = 0;
    battle.attack_end();
}

void Dummy::react(Action action) {
    if (action == Action::strike || action == Action::miss || action == Action::refused_spare) {
        reply(silence);
    }
    if (action == Action::act01) {
        reply(conversation, Skip::forbidden);
        game.flag[flag_ruins02_step] = 5;
    }
    battle.endpointer = random.choose<Pointer>({5, 7});
    // With the tutor, early misses replace the random choice: a count of 0 gives 110 and 2 gives
    // 112, after which the choice stands again.
    if (tutored() && action == Action::miss && attackmiss_count_ < 3) {
        battle.endpointer = 110 + attackmiss_count_++;
    }
}

void Dummy::btldraw(Canvas& canvas) {
    // collapse_ keeps its value once begun, so the death set again at the end of the collapse does
    // not start another.
    if (enemy.enemydeath && !collapse_) begin_collapse();
    if (collapse_) collapse();
    if (!enemy.sparedenemy) return;
    vanish(chest, 10);
    canvas.sprite(spr_DummySpared, 0, foot);
}

void Dummy::begin_collapse() {
    enemy.enemydeath = false;  // not before it has fallen apart
    collapse_ = 0;
    game.flag[flag_ruins02_step] = 5.9;
    game.world.destroy_all<HeartMain>();  // or the board would draw it back in
}

void Dummy::collapse() {
    // The count goes up once for each drawing and reaches 1 in the one that begins the collapse.
    const int frame = ++*collapse_;
    if (frame == 25) {
        puff_dust(game, chest, 3);
        spawn<DummyHeadSeperated>(stand + Point{-2, -32});
        spawn<DummyBodySeperated>(stand + Point{10, 10});
        spawn<DummyBookStack>({stand.x, board.edges.top - 20});
        // The whole body goes in the same frame in which its pieces come, so there is no gap
        // between them. The separated body is not a DummyBody and stays.
        game.world.destroy_all<DummyBody>();
    }
    if (frame == 75) {
        // With the death restored, the pieces and the book stack change to their last pictures in
        // their next step.
        enemy.enemydeath = true;
        puff_dust(game, {320, 220}, 5);
        puff_dust(game, {260, 220}, 5);
        puff_dust(game, {160, 220}, 3);
    }
}

}  // namespace vexmoor
