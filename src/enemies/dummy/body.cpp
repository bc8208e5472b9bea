/*
 * Shows the whole dummy and the pieces that it falls into. Head and body fly off with the throw,
 * gravity and spin of their Flight until they reach their resting height over the board's top
 * edge, while the books drop a fixed way. The pieces watch enemydeath and change their picture
 * when it is set.
 */
#include "enemies/dummy/body.h"

#include "assets/sounds.h"
#include "assets/sprites/dummy.h"

namespace vexmoor {

DummyBody::DummyBody() {
    sprite = spr_DummyBody;
    depth = -100;
}

DummyPiece::DummyPiece(Sprite picture, Flight flight) : flight_(flight) {
    sprite = picture;
    depth = -100;
    motion.set_velocity(flight.thrown);
}

void DummyPiece::step() {
    // The edge is read anew in each step, so a resting piece falls again if the board's top moves
    // down.
    if (y >= battle().board.edges.top - flight_.rests_above_board) {
        motion.stop();
        image_index = battle().enemy.enemydeath ? 2 : 1;
    } else {
        motion.set_vspeed(motion.vspeed() + flight_.gravity);
        image_angle += flight_.spin;
    }
}

DummyHeadSeperated::DummyHeadSeperated()
    : DummyPiece(spr_DummyHeadSeperated, {{-5, -6}, 0.5, 11, 24}) {
    depth = -101;
}

void DummyHeadSeperated::create() { play(snd_Damage); }

DummyBodySeperated::DummyBodySeperated()
    : DummyPiece(spr_DummyBodySeperated, {{-3.5, -6}, 0.6, 5, 32}) {}

DummyBookStack::DummyBookStack() {
    sprite = spr_DummyBookStack;
    depth = -100;
}

void DummyBookStack::step() {
    image_index = battle().enemy.enemydeath ? 1 : 0;
    if (fallen_ >= 18) return;
    // The speed grows before it is used, from 1.25 to 3.25, so the stack stops after nine steps
    // and 20.25 pixels. Spawned 20 above the board, it ends at the edge.
    fall_speed_ += 0.25;
    fallen_ += fall_speed_;
    y += fall_speed_;
}

}  // namespace vexmoor
