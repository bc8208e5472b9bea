/*
 * Moves and draws what the ghost uses against the heart. The turn timelines spawn these objects;
 * create() settles the start, and fly() or step() then counts the object's own age frame by frame.
 * The tentacle strike has no picture of its own and works through a handle to the body, so it has
 * to check that the body still exists. Knives slide out by themselves, then wait for
 * throw_at_heart().
 */
#include "enemies/wispergale/attacks.h"

#include "assets/sprites/wispergale.h"
#include "enemies/wispergale/body.h"

namespace vexmoor {

namespace {

constexpr Bullet::Harm ectoplasm{.damage = 3, .defence = Defence::ignored};

// The knives come in pairs, left then right. A knife turns as it slides, and fans out with it.
struct KnifePair {
    Point start;  // of the right-hand one
    double turn_by_speed;
    double turn;
};
constexpr std::array<KnifePair, 3> knife_pairs{{
    {{0, -50}, 0.2, 0},
    {{25, -4}, 0.3, 0.9},
    {{0, 50}, 0.65, 0.7},
}};

}  // namespace

GooBallSpinAttack::GooBallSpinAttack() : Bullet(spr_GooBallSpinAttack, ectoplasm) {
    image_speed = 0.1;
    image_alpha = 0;
}

void GooBallSpinAttack::create() {
    image_xscale = image_yscale = random().real(0.75, 1.25);
    maxspd_ = random().choose({8.5, 9.5, 10.5});
}

void GooBallSpinAttack::fly() {
    constexpr int launch = 10;
    constexpr int fadeaway = launch + 40;
    // Nine frames bring the alpha to 0.45. The aim is taken once, on the tenth, so the ball does
    // not follow the heart.
    if (++age_ < launch) {
        image_alpha += 0.05;
        return;
    }
    if (age_ == launch) move_towards(heart_position(), 0.1);
    motion.set_speed(std::min(motion.speed() + 0.3, maxspd_));
    // Without a hit the ball loses 0.02 a frame from 0.45, and is unseen after 23 frames. A hit
    // lights it up again until frame 50.
    if (!hit_) image_alpha -= 0.02;
    if (hit_ && age_ < fadeaway) image_alpha += 0.2;
    if (age_ >= fadeaway) image_alpha -= 0.05;
    if (outside_room()) destroy();
}

void GooBallSpinAttack::hit_heart() {
    // Read before the base class deals with the touch, so that its handling cannot change the
    // answer. Once set, hit_ stays set.
    hit_ = hit_ || battle().stats.inv == 0;
    Bullet::hit_heart();
}

void WispergaleBattleTentacleAttack::create() {
    constexpr std::array<Sprite, lanes> strikes{
        spr_WispergaleBattleTentacleAttack_Left, spr_WispergaleBattleTentacleAttack_MidLeft,
        spr_WispergaleBattleTentacleAttack_Middle, spr_WispergaleBattleTentacleAttack_MidRight,
        spr_WispergaleBattleTentacleAttack_Right};
    if (WispergaleBody* body = body_.get()) body->show(strikes.at(attack_var_));
}

// The lane is marked for twelve frames, and the strike itself takes three.
void WispergaleBattleTentacleAttack::step() {
    WispergaleBody* body = body_.get();
    if (body == nullptr) return;
    ++age_;
    if (age_ == 2 || age_ >= 12) ++body->image_index;
    // The shifts of -2, +4 and -2 add up to nothing, so strike after strike leaves him in his
    // place.
    if (age_ == 2 || age_ == 13) body->x -= 2;
    if (age_ == 12) body->x += 4;
    if (age_ < 15) return;
    // Frame 6 is where the six single steps at the turn's opening left this sprite.
    body->show(spr_WispergaleBattleTentacles, 6);
    destroy();
}

WispergaleEctoplasmDrip::WispergaleEctoplasmDrip(double amount)
    : Bullet(spr_WispergaleEctoplasmDrip, ectoplasm), amount_(amount) {
    depth = -350;
    image_speed = 0.1;
}

void WispergaleEctoplasmDrip::create() {
    move_to({1.0 * random().integer(250, 390), 212});
    amount_ += random().choose({0.5, 0.6, 0.7});
}

// It oozes before it falls.
void WispergaleEctoplasmDrip::fly() {
    y += fall_speed_;
    // The fall is added before the speed grows, so the first nine frames move one pixel each.
    if (++age_ > 8) fall_speed_ += amount_;
    if (outside_room()) destroy();
}

WispergaleEctoplasmLiquid::WispergaleEctoplasmLiquid()
    : Bullet(spr_WispergaleEctoplasmLiquid, {5, Defence::ignored, true}) {
    depth = -351;
    image_alpha = 0;
    image_blend = bullet_red;
}

void WispergaleEctoplasmLiquid::fly() {
    image_alpha = approach(image_alpha, 1, 0.1);
    motion.set_vspeed(std::clamp(motion.vspeed() + 0.25 * wave_.next(), -0.5, 0.5));
}

void WispergaleEctoplasmLiquid::hit_heart() {
    Bullet::hit_heart();
    if (battle().stats.hp > 0) battle().attack_end();
}

void WispergaleEctoplasmLiquid::draw_end(Canvas& canvas) {
    const Point corner{x + 5, 205};
    // The picture and the red above it share one whole row, so they meet without a gap while y
    // drifts by fractions.
    const double row = std::floor(y);
    canvas.rectangle(corner, {x + 156, y + 8}, colors::black);
    draw_at(canvas, {x, row});
    canvas.rectangle(corner, {x + 156, row - 1}, bullet_red, image_alpha);
}

WispergaleKnifeAttack::WispergaleKnifeAttack(int placement)
    : Bullet(spr_WispergaleKnifeAttack, {42, Defence::ignored}), action_(placement) {
    depth = -99;
    image_xscale = placement % 2 == 0 ? -1 : 1;
    knife_speed_ = 6 * image_xscale;
}

void WispergaleKnifeAttack::create() {
    // Placements 0 and 1 share the first pair, 2 and 3 the second, 4 and 5 the third. The sign of
    // image_xscale mirrors the even ones to the left.
    const Point start = knife_pairs.at(action_ / 2).start;
    move_to(position() + Point{start.x * image_xscale, start.y});
}

void WispergaleKnifeAttack::fly() {
    if (motion.moving()) motion.set_speed(std::min(motion.speed() + 1, 10.0));
    if (knife_speed_ == 0) return;
    const KnifePair& pair = knife_pairs.at(action_ / 2);
    x += knife_speed_;
    // Both terms change sign with the side. Over its slide of 27 frames and 93 pixels a right-hand
    // knife turns by about 19, 52 or 79 degrees, depending on its pair.
    image_angle -= pair.turn_by_speed * knife_speed_ + pair.turn * image_xscale;
    if (++age_ > 3) knife_speed_ = approach(knife_speed_, 0, 0.25);
}

void WispergaleKnifeAttack::throw_at_heart() {
    move_towards(heart_position(), 4);
    image_angle = motion.direction() - 90;
}

// Once thrown it shines through the darkness.
void WispergaleKnifeAttack::draw_gui_end(Canvas& canvas) {
    if (!motion.moving()) return;
    canvas.set_gui_size(screen_size);
    draw_at(canvas, position() - world().view.corner());
}

}  // namespace vexmoor
