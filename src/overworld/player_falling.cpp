/*
 * Moves the player between floors: a fall runs on a frame count and a growing speed until a set
 * distance or a FallStop ends it, and a rise lasts until he meets the RiseTop of his layer. Both
 * take move away at the start and give it back at the end.
 */
#include "assets/sounds.h"
#include "overworld/holes.h"
#include "overworld/player.h"

namespace vexmoor {

void IvrelMain::start_fall(double falldistance) {
    move = false;
    fall_ = {.frames = 1, .falldistance = falldistance};
}

void IvrelMain::fall() {
    move = false;
    // The count starts at 1, so the hole opens on the third call and the floor gives way on the
    // ninth.
    ++fall_.frames;
    if (fall_.frames == 4) world().spawn<Hole>(position()).depth = depth + 50;
    if (fall_.frames == 10) {
        // One quarter turn behind his facing: looking up, he starts at 0, which shows left, and
        // the first spin brings him to up.
        constexpr std::array first_turn_by_facing{3, 1, 0, 2};
        fall_.startfall = true;
        fall_.fall_y = y;
        fall_.falldir = first_turn_by_facing.at(static_cast<int>(dir));
        image_alpha = 0.5;
        play(snd_Fall);
        spin_.set(5);
    }
    if (!fall_.startfall) return;
    y += fall_.fallspd;
    // The speed grows after use: steps of 1, 1.3 and 1.6 put him 3.9 down after three.
    fall_.fallspd += 0.3;
    if (y > fall_.fall_y + fall_.falldistance) land();
}

// The spin quickens with the fall, until its period runs out.
void IvrelMain::spin() {
    fall_.falldir = (fall_.falldir + 1) % 4;
    spin_.set(8.5 - fall_.fallspd / 2.5);
}

void IvrelMain::land() {
    // A fresh record also puts the speed back to 1 for the next fall.
    fall_ = {};
    spin_.cancel();
    move = true;
    image_alpha = 1;
    game().audio.stop(snd_Fall);
    play(snd_Noise);
}

void IvrelMain::start_rise(int fall_layer) {
    rise_layer_ = fall_layer;
    move = false;
    image_alpha = 0;
}

void IvrelMain::end_rise_at_top() {
    const auto is_his = [&](const RiseTop& top) {
        return top.layer == rise_layer_ && overlaps(top);
    };
    if (world().find_if<RiseTop>(is_his) == nullptr) return;
    rise_layer_.reset();
    move = true;
    dir = Facing::down;
    stand_still();
    image_alpha = 1;
    play(snd_Noise);
}

}  // namespace vexmoor
