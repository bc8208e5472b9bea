#pragma once

#include "core/object.h"

namespace vexmoor {

// Lives from the start of a game to its end, battles included, and brings the player back from
// them.
class OverworldHandler : public Object {
public:
    OverworldHandler() { persistent = true; }

    void create() override;
    void room_start() override;
    void step() override;

private:
    Alarm lower_signal_{*this, [this] { game().dialogue.aftertextbox = false; }};
};

enum class Purge { everything, keep_handler };

// Removes the player and the camera, and with them the handler unless the game will come back.
void overworld_purge(Game& game, Purge purge);

}  // namespace vexmoor
