/*
 * Steers the player's heart inside the board, blinks it while it cannot be hurt, and moves it left
 * when the player flees. step() handles input, health and place, while the draw passes decide
 * whether it is seen and in which layer. heart_damage() sets stats.inv and blink() counts the same
 * field down, so a new hit lands only after that count has run out or been cleared.
 */
#include "battle/heart.h"

#include "assets/sounds.h"
#include "assets/sprites/battle.h"
#include "battle/battle_handler.h"

namespace vexmoor {

namespace {

constexpr int blink_frames = 5;

// Up to five steps of four pixels a frame.
double pushed_inside(double place, double low, double high) {
    constexpr double margin = 12;
    // With low at 100, a heart at 80 comes to 100 in this frame and stops at 112 in the next.
    for (int i = 0; i < 5 && place < low + margin; ++i) place += 4;
    for (int i = 0; i < 5 && place > high - margin; ++i) place -= 4;
    return place;
}

}  // namespace

HeartMain::HeartMain() {
    sprite = spr_HeartMain;
    depth = -100;
}

void HeartMain::step() {
    const BattleHandler& handler = battle();
    if (can_be_steered()) steer();
    // This is set after steering, so pressing or releasing the key changes the speed from the next
    // frame on.
    movespeed_ = input().held(Key::x) ? 2 : 4;
    if (handler.fled()) {
        run_away();
    } else {
        blink();
    }
    if (handler.stats.hp <= 0) {
        game().battle.break_position = position();
        game().go_to(rm_Gameover);
    }
    // Outside an attack a fleeing heart is left out, since the push would work against its run to
    // the left.
    if (handler.turn.attackstart || (handler.board.boardchange() && !handler.fled())) push_in();
}

bool HeartMain::is_in_play() const { return battle().turn.attackstart && !text_is_open(game()); }

// Once a pattern is counting, a text that it opens no longer holds the heart.
bool HeartMain::can_be_steered() const {
    return !stopmove && (is_in_play() || (battle().turn.attacktimer >= 1 && !battle().fled()));
}

void HeartMain::steer() {
    const Box& edges = battle().board.edges;
    // The limit is tested before the move. With the edge at 100 and a speed of 4, a heart at 116
    // still moves to 112, which is just within the margin that push_in() keeps.
    if (input().held(Key::left) && x > edges.left + 15) x -= movespeed_;
    if (input().held(Key::right) && x < edges.right - 16) x += movespeed_;
    if (input().held(Key::up) && y > edges.top + 15) y -= movespeed_;
    if (input().held(Key::down) && y < edges.bottom - 16) y += movespeed_;
}

void HeartMain::blink() {
    int& inv = battle().stats.inv;
    // Invincibility does not outlast the attack, so the next one starts without it.
    if (!battle().turn.attackstart) inv = 0;
    if (inv == 0) {
        fx_ = blink_frames;
        image_index = 0;
        return;
    }
    --inv;
    // In each round of five frames, the counts 4 and 3 show image 1 and the others image 0.
    --fx_;
    if (fx_ == 4) image_index = 1;
    if (fx_ == 2) image_index = 0;
    if (fx_ == 0) fx_ = blink_frames;
}

void HeartMain::run_away() {
    if (!fleeanim_) {
        fleeanim_ = true;
        random().reseed();
        // With 2 HP or less the flipped picture is certain; otherwise it is left to chance.
        const bool capsizes = random().one_in(101) || battle().stats.hp <= 2;
        sprite = capsizes ? spr_HeartFleeFlipped : spr_HeartFlee;
        image_speed = 0.4;
        play(snd_Escape);
    }
    x -= 3;
}

void HeartMain::push_in() {
    const Box& edges = battle().board.edges;
    x = pushed_inside(x, edges.left, edges.right);
    y = pushed_inside(y, edges.top, edges.bottom);
}

void HeartMain::draw_begin(Canvas& /*canvas*/) {
    const BattleHandler& handler = battle();
    if (handler.enemy.is_beaten()) move_to({9999, 9999});
    const bool behind_narration =
        handler.turn.actmonster() && text_is_open(game()) && !handler.shows_bubble();
    image_alpha = behind_narration || handler.enemy.sparedenemy ? 0 : 1;
}

// It is drawn in one of two passes: over the masks and the HUD when it can be.
void HeartMain::draw(Canvas& canvas) {
    if (!battle().board.settled() && battle().shows_bubble()) draw_self(canvas);
}

void HeartMain::draw_end(Canvas& canvas) {
    if (battle().board.settled() || is_in_play() || battle().fled()) draw_self(canvas);
}

bool heart_damage(BattleHandler& battle, double damage, Defence defence) {
    Stats& stats = battle.stats;
    if (stats.inv > 0) return false;
    // A defence of 1 blocks nothing, and a hit costs at least 1: damage 5 against a defence of 3
    // takes 3 HP, and damage 1 still takes 1.
    const double blocked = defence == Defence::applies ? stats.def - 1 : 0;
    stats.hp = std::max(0.0, std::min(stats.hp - std::max(damage - blocked, 1.0), stats.maxhp));
    stats.inv = stats.inv_length;
    battle.game().audio.play(snd_Hurt);
    battle.game().camera.room_shake = true;
    return true;
}

}  // namespace vexmoor
