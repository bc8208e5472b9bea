/*
 * Poses and moves the toad's two parts, a body that shakes with the enemy and a head that drifts
 * on its own alarms. Both get their sprite and frame from one helper that reads the enemy's state,
 * and while the enemy shakes the head takes its x from the body.
 */
#include "enemies/hopscot/body.h"

#include "assets/sprites/warthen.h"

namespace vexmoor {

namespace {

constexpr int hurt_frame = 2;
constexpr double idle_speed = 0.05;
constexpr Point head_play{14, 5};

// The idle animation runs over the frames before the hurt one.
void pose(Instance& part, const Enemy& enemy, Sprite usual, Sprite white) {
    part.sprite = enemy.is_spareable() ? white : usual;
    if (enemy.enemyshake || enemy.enemydeath) {
        part.image_index = hurt_frame;
    } else if (part.frame() == hurt_frame) {
        // At 0.05 a frame an idle picture lasts 20 frames, so frames 0 and 1 make a loop of 40.
        // The same reset ends the hurt pose.
        part.image_index = 0;
    }
}

}  // namespace

HopscotBody::HopscotBody() {
    sprite = spr_HopscotBody;
    image_speed = idle_speed;
    depth = -99;
}

void HopscotBody::step() {
    enemy_shake();
    pose(*this, enemy(), spr_HopscotBody, spr_HopscotBodyWhite);
}

HopscotHead::HopscotHead() {
    sprite = spr_HopscotHead;
    image_speed = idle_speed;
    depth = -100;
}

void HopscotHead::create() {
    corner_ = position();
    // The first drift adds the box's whole width, 14, and the clamp then holds the head at the
    // right edge until the course changes.
    course_ = {head_play.x, 0};
    drift_.set(2);
    change_course_.set(4);
}

void HopscotHead::drift() {
    // Returning before the alarm is set again ends the drifting for good.
    if (enemy().dust_rise_start) return;
    x = std::clamp(x + course_.x, corner_.x, corner_.x + head_play.x);
    y = std::clamp(y + course_.y, corner_.y - head_play.y, corner_.y);
    drift_.set(2);
}

void HopscotHead::change_course() {
    course_ = {1.0 * random().sign(), 1.0 * random().sign()};
    change_course_.set(random().real(6, 9));
}

// After the body's step, or it would swing a frame behind it.
void HopscotHead::end_step() {
    const auto* body = world().find<HopscotBody>();
    if (enemy().enemyshake && body != nullptr) {
        move_to({body->x, corner_.y - (enemy().dust_rise_start ? 7 : 0)});
    }
    pose(*this, enemy(), spr_HopscotHead, spr_HopscotHeadWhite);
}

void HopscotHead::draw(Canvas& canvas) {
    draw_at(canvas, {x, y - 5 + board_top() - 4 * sheet().size.height});
}

}  // namespace vexmoor
