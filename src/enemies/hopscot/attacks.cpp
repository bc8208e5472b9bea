/*
 * Moves the dots that hop after the heart, and a tongue attack that comes in stages: a flashing
 * warning, the tongue that it spawns, and the saliva that the tongue spits. Alarms lead from one
 * stage to the next, and fly() handles what depends on place or speed. on_taste_ is handed from
 * the warning to the tongue, which calls it on hitting the heart. A vanishing tongue can also cut
 * the turn short.
 */
#include "enemies/hopscot/attacks.h"

#include "assets/sounds.h"
#include "assets/sprites/warthen.h"

namespace vexmoor {

namespace {

constexpr Bullet::Harm splash{.damage = 12, .destroy_self = true};

// A place beyond the edge counts as near it too, as it does in near_top_or_bottom().
bool near_a_side(Point place, const Box& board, double margin) {
    return place.x < board.left + margin || place.x > board.right - margin;
}

bool near_top_or_bottom(Point place, const Box& board, double margin) {
    return place.y < board.top + margin || place.y > board.bottom - margin;
}

}  // namespace

HopscotAttackDot::HopscotAttackDot() : Bullet(spr_HopscotAttackDot, splash) { image_speed = 0.1; }

void HopscotAttackDot::create() {
    head_for_heart({10, 10}, random().real(1.5, 2.5));
    hop_.set(30);
}

void HopscotAttackDot::fly() {
    if (near_a_side(position(), board(), 7) || near_top_or_bottom(position(), board(), 7)) {
        head_for_heart({10 + 2 * speednew_, 10}, speednew_);
    }
}

void HopscotAttackDot::hop() {
    speednew_ += random().real(0.32, 0.47);
    head_for_heart({20 + 2 * speednew_, 20}, speednew_);
    // As the speed grows, the hops get shorter and the rests longer: at a speed of 4 it moves for
    // 20 frames and then waits about 5.
    pause_.set(30 - 2.5 * speednew_);
}

void HopscotAttackDot::pause() {
    motion.stop();
    hop_.set(2 + speednew_ / 1.2);
}

void HopscotAttackDot::head_for_heart(Point scatter, double speed) {
    const Point offset{random().real(-scatter.x, scatter.x), random().real(-scatter.y, scatter.y)};
    move_towards(heart_position() + offset, speed);
}

HopscotAttackFlashingTongue::HopscotAttackFlashingTongue(OnTaste on_taste)
    : Bullet(spr_HopscotAttackFlashingTongue, {}), on_taste_(std::move(on_taste)) {
    image_speed = 0.5;
    depth = -999;
}

void HopscotAttackFlashingTongue::create() {
    game().audio.play_looped(snd_Flashing);
    x = x > 359 ? 355 : std::max(x, 280.0);
    y = std::clamp(y, 278.0, 372.0);
    strike_.set(30);
}

// Without this the looped sound would play on after the warning has gone.
void HopscotAttackFlashingTongue::destroyed() { game().audio.stop(snd_Flashing); }

void HopscotAttackFlashingTongue::strike() {
    // The tongue starts to brake 40 pixels short of the warning. Losing 1 a frame from a speed of
    // 10, it covers about 45 more, so it stops close to the mark: for a warning at 300 it brakes
    // from 260.
    if (x <= 320) {
        world().spawn<HopscotAttackTongueRight>({239, y}, x - 40, on_taste_);
    } else {
        world().spawn<HopscotAttackTongueLeft>({399, y}, x + 40, on_taste_);
    }
    destroy();
}

HopscotTongue::HopscotTongue(Facing way, double xvar, OnTaste on_taste)
    : Bullet(way == Facing::right ? spr_HopscotAttackTongueRight : spr_HopscotAttackTongueLeft,
             {.damage = 5, .defence = Defence::ignored}),
      way_(way),
      xvar_(xvar),
      on_taste_(std::move(on_taste)) {
    image_speed = 0.1;
}

void HopscotTongue::create() {
    play(snd_SpearRise);
    motion.set(10, direction_of(unit_vector(way_)));
}

void HopscotTongue::fly() {
    const bool brakes = way_ == Facing::right ? x >= xvar_ : x < xvar_;
    if (brakes && motion.moving()) motion.set_speed(motion.speed() - 1);
    // done_ lets the spit be timed only once, though the tongue is still for many frames.
    if (!motion.moving() && !done_) {
        done_ = true;
        spit_.set(10);
    }
    if (reverse_) retract();
}

void HopscotTongue::retract() {
    constexpr int full_speed = 8;
    // The speed grows from 1 to 8 pixels a frame, and in the ninth frame the end is timed.
    if (++frames_retracting_ == full_speed + 1) vanish_.set(10);
    const double spd = std::min(frames_retracting_, full_speed);
    x -= unit_vector(way_).x * spd;
    if (way_ == Facing::left) image_speed = 0.1 + spd / 20;
}

void HopscotTongue::spit() {
    // The heart may have been hit while the spit was waiting, and then the tongue is already
    // drawing back.
    if (reverse_) return;
    for (int num = 0; num < 3; ++num) {
        const Point place = position() - unit_vector(way_) * (8 * (num + 1));
        world().spawn<HopscotAttackSaliva>(place, num, direction_of(unit_vector(way_)));
    }
    draw_back_.set(5);
}

void HopscotTongue::hit_heart() {
    Bullet::hit_heart();
    reverse_ = true;
    vanish_.set(10);
    on_taste_();
}

void HopscotTongue::vanish() {
    constexpr int late_in_turn = 165;
    destroy();
    Turn& turn = battle().turn;
    // While saliva is left the turn runs on as timed. Otherwise it ends at once if the timer is
    // past 165, and skips ahead to 165 if not.
    if (!turn.attackstart || world().any<HopscotAttackSaliva>()) return;
    if (turn.attacktimer > late_in_turn) {
        battle().attack_end();
    } else {
        turn.attacktimer = late_in_turn;
    }
}

HopscotAttackSaliva::HopscotAttackSaliva(int num, double angle)
    : Bullet(spr_HopscotAttackSaliva, splash), num_(num) {
    image_angle = angle;
    depth = -34;
}

void HopscotAttackSaliva::launch() {
    play(snd_Noise);
    move_towards(heart_position(), random().real(4.2, 4.6));
    image_angle = motion.direction();
}

void HopscotAttackSaliva::fly() {
    if (near_a_side(position(), board(), 8)) rebound(&Motion::set_hspeed, motion.hspeed());
    if (near_top_or_bottom(position(), board(), 8)) rebound(&Motion::set_vspeed, motion.vspeed());
    if (!is_spent()) return;
    // From an alpha of 1 it is gone in the seventh frame. rebound() no longer turns it, so it may
    // drift out past the edge meanwhile.
    image_alpha -= 0.15;
    if (at_most(image_alpha, 0)) destroy();
}

void HopscotAttackSaliva::rebound(void (Motion::*set_speed)(double), double speed) {
    // Having no speed along this axis, as when it waits for launch(), does not count as a bounce.
    if (is_spent() || speed == 0) return;
    (motion.*set_speed)(-speed * random().real(1, 1.15));
    image_angle = motion.direction();
    ++bounce_;
    game().camera.room_shake = true;
}

}  // namespace vexmoor
