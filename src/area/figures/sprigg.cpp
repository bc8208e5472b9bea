/*
 * Moves the flower through three states: rising, standing and sinking. rise and sink start an
 * animation, and animation_end completes it by making the flower stand or removing it. While it
 * stands, step picks a picture by facing, unless a scene has set customsprite. In certain rooms
 * the story flags tell it to leave by itself.
 */
#include "area/figures/sprigg.h"

#include "assets/sprites/figures.h"
#include "dialogue/textbox.h"

namespace vexmoor {

namespace {

constexpr double burrowing_animation = 0.33;

// Each room has its own flag and its own values for being done. In rooms not listed the flower
// stays until something else sends it down.
bool has_said_its_piece(const Game& game) {
    const Flags& flag = game.flag;
    switch (game.room()) {
        case rm_SpriggRoom: return flag[flag_flower_intro] == 4;
        case rm_ruins02: {
            const double step = flag[flag_ruins02_step];
            return step == 3 || step == 10 || step == 11;
        }
        case rm_ruins04: return flag[flag_infirmary_step] == 3 && flag[flag_ghost_step] < 2;
        case rm_ruins05: return flag[flag_first_battle] > 5;
        case rm_ruins07: return flag[flag_ruins07_step] == 2;
        case rm_ruins08: return flag[flag_tree_step] == 3;
        default: return false;
    }
}

}  // namespace

SpriggOverworld::SpriggOverworld() { sprite = spr_SpriggMainOverworld; }

void SpriggOverworld::step() {
    overworld_depth();
    leave_if_done_here();
    // Checked after leave_if_done_here, so a flower that has just begun to sink cannot start a
    // text.
    if (!destroyself()) answer_player();
    turn_back();
    // Setting a picture in the other states would replace the burrowing animation.
    if (standing() && !customsprite) {
        sprite = facing_picture({spr_SpriggMainOverworldLeft, spr_SpriggMainOverworldRight,
                                 spr_SpriggMainOverworldBack, spr_SpriggMainOverworld});
    }
}

void SpriggOverworld::leave_if_done_here() {
    // Waits for the text to close, so the flower does not sink in mid-sentence. The condition can
    // hold for many steps, which is harmless because sink ignores repeats.
    if (text_is_open(game()) || !has_said_its_piece(game())) return;
    sink();
    // Since 3.1 is none of the values tested for this room, a flower raised here later is not sent
    // down at once. It is also still below 4, which the dummy's lesson waits for.
    if (game().room() == rm_ruins02 && flag(flag_ruins02_step) == 3) flag(flag_ruins02_step) = 3.1;
    // In the infirmary it keeps the picture it is given from now on, whichever way it faces.
    if (game().room() == rm_ruins04) customsprite = true;
}

// Does nothing for a standing flower, whose animations may end freely.
void SpriggOverworld::animation_end() {
    if (destroyself()) destroy();
    if (!raise()) return;
    state_ = State::standing;
    sprite = spr_SpriggMainOverworld;
    image_speed = 0;
    image_index = 0;
}

// A line that starts while it is still coming up must not hold it half under the ground.
void SpriggOverworld::lip_sync(int /*portrait*/, double mouth_frame) {
    if (standing()) image_index = mouth_frame;
}

void SpriggOverworld::rise(Facing way) {
    state_ = State::rising;
    dir = way;
    sprite = facing_picture({spr_SpriggMainOverworldRaiseLeft, spr_SpriggMainOverworldRaiseRight,
                             spr_SpriggMainOverworldRaise, spr_SpriggMainOverworldRaise});
    image_index = 0;
    image_speed = burrowing_animation;
    overworld_depth();
}

void SpriggOverworld::sink(Facing way) {
    // Without this, a repeated call would set image_index back to 0 and the animation might never
    // end.
    if (destroyself()) return;
    state_ = State::sinking;
    dir = way;
    sprite = facing_picture({spr_SpriggMainOverworldSinkLeft, spr_SpriggMainOverworldSinkRight,
                             spr_SpriggMainOverworldSink, spr_SpriggMainOverworldSink});
    image_index = 0;
    image_speed = burrowing_animation;
}

void SpriggOverworld::pose(Sprite picture) {
    customsprite = true;
    // A flower on its way up or down keeps its burrowing picture, but customsprite is set all the
    // same.
    if (!standing()) return;
    sprite = picture;
    image_index = 0;
}

// Leaves customsprite alone. On a standing flower it must be set already, or the next step puts
// the facing picture back.
void SpriggOverworld::animate(Sprite picture) {
    sprite = picture;
    image_speed = burrowing_animation;
}

SpriggOverworld& raise_flower(Game& game, Point at, Facing way) {
    auto& flower = game.world.spawn<SpriggOverworld>(at);
    flower.rise(way);
    return flower;
}

void sink_flowers(Game& game, Facing way) {
    for (SpriggOverworld* flower : game.world.all<SpriggOverworld>()) flower->sink(way);
}

}  // namespace vexmoor
