/*
 * Dims the room, shakes the camera and drops rocks, each from an object that counts its own
 * frames. The lighting handler reads the current turn in step() to move one darkness counter, and
 * draw_end() turns that counter into a black cover with the heart drawn on top.
 */
#include "enemies/wispergale/stagecraft.h"

#include "assets/sprites/wispergale.h"
#include "battle/heart.h"
#include "enemies/wispergale/body.h"
#include "enemies/wispergale/wispergale.h"

namespace vexmoor {

void WispergaleBattleLightingHandler::step() {
    constexpr int half_dark = 10;
    constexpr int darkest = 14;
    const Turn& turn = battle().turn;
    const auto* body = world().find<WispergaleBody>();
    if (!turn.attackstart) {
        --darkness_intensity_;
    } else if (turn.attackcount == Wispergale::rock_fall_turn ||
               turn.attackchoice == Wispergale::finale) {
        // Returning here holds the darkness at the level it had.
        return;
    } else if (turn.attackchoice == Wispergale::tentacles) {
        // Picture 5 comes near the end of the tentacles' unfolding, so the dark waits for them. It
        // may reach 14, an opacity of 0.7, where other attacks stop at 10, or 0.5.
        if (body != nullptr && body->image_index >= 5) ++darkness_intensity_;
    } else if (enabled && darkness_intensity_ != half_dark) {
        ++darkness_intensity_;
    }
    darkness_intensity_ = std::clamp(darkness_intensity_, 0, darkest);
}

void WispergaleBattleLightingHandler::draw_end(Canvas& canvas) {
    canvas.cover(colors::black, darkness_intensity_ / 20.0);
    const HeartMain* heart = battle().heart();
    const bool is_rock_fall = battle().turn.attackcount == Wispergale::rock_fall_turn;
    if (heart != nullptr && !is_rock_fall && world().any<WispergaleBody>())
        heart->draw_self(canvas);
}

void WispergaleCameraShake::step() {
    Point& offset = game().camera.cameraoffset;
    for (double* axis : {&offset.x, &offset.y}) {
        *axis = std::clamp(*axis + random().integer(-2, 2), -10.0, 10.0);
    }
    if (++age_ == length - 1) destroy();
}

void WispergaleBattleRock::create() {
    sprite = spr_WispergaleBattleRock;
    depth = -70;
    // The rocks start at x 40 to 200 or 440 to 600, which leaves the middle free.
    const int side = random().choose({40, 440});
    move_to({1.0 * side + random().integer(0, 160), -400});
    image_index = random().integer(0, 1);
    image_xscale = image_yscale = random().real(0.65, 1.35);
    motion.set_vspeed(random().real(5, 6.5));
    spin_ = random().sign();
    // This gives 0.2 to 0.5, so a rock falling at 10 pixels a frame turns by 2 to 5 degrees.
    spin_ /= random().real(2, 5);
}

void WispergaleBattleRock::step() {
    motion.set_vspeed(motion.vspeed() + 0.4);
    image_angle += spin_ * motion.vspeed();
    if (++age_ == 120) destroy();
}

}  // namespace vexmoor
