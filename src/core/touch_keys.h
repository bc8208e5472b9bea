#pragma once

namespace vexmoor {

class Game;

// The on-screen keys of phones. They work whether or not their pictures are shown.
void register_touch_keys(Game& game);
void draw_touch_keys(Game& game);

}  // namespace vexmoor
