#pragma once

#include "dialogue/roles.h"
#include "overworld/player.h"

namespace vexmoor {

// The player, in a frame in which he presses confirm and means it for the map and not for a menu
// or a text that it closes.
IvrelMain* confirming_player(const Game& game);

// Someone on the map who faces one of four ways, and turns to the player to answer him.
class Figure : public Object, public SpeakingFigure {
public:
    void configure(const Properties& settings) override;

    void face(Facing way) { dir = way; }
    // Faces that way until no text is open, and then as before.
    void glance(Facing way);

    Facing dir = Facing::down;
    Pointer pointer;  // what it says when spoken to; with 0 it cannot be

protected:
    using Pictures = std::array<Sprite, 4>;  // in the order of Facing

    Sprite facing_picture(const Pictures& pictures) const {
        return pictures.at(static_cast<int>(dir));
    }
    void answer_player();
    void turn_back();
    void turn_for_good(Facing way) { dir = old_dir_ = way; }

private:
    Facing old_dir_ = Facing::down;
    bool reset_dir_ = false;
};

}  // namespace vexmoor
