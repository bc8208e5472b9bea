/*
 * Runs the caretaker on the map. Each step moves her along her path, then chooses a picture from
 * her facing and whether she talks, then handles fading and answering the player. Scenes steer her
 * through the public switches and through pose, walk and run. The order matters, since the path
 * sets the facing that the picture depends on.
 */
#include "area/figures/velisa.h"

#include "area/figures/grab.h"
#include "area/figures/sprigg.h"
#include "assets/paths.h"
#include "assets/sprites/figures.h"
#include "dialogue/textbox.h"
#include "overworld/exits.h"

namespace vexmoor {

namespace {

// Each in the order of Facing.
struct PictureSet {
    std::array<Sprite, 4> silent;
    std::array<Sprite, 4> talking;
    std::array<Sprite, 4> talking_on_the_move;
};

constexpr PictureSet herself{
    {spr_VelisaMainOverworld_Left, spr_VelisaMainOverworld_Right, spr_VelisaMainOverworld_Up,
     spr_VelisaMainOverworld_Down},
    {spr_VelisaTalkOverworld_Left, spr_VelisaTalkOverworld_Right, spr_VelisaTalkOverworld_Up,
     spr_VelisaTalkOverworld_Down},
    {spr_VelisaTalkOverworld_LeftRun, spr_VelisaTalkOverworld_RightRun,
     spr_VelisaTalkOverworld_UpRun, spr_VelisaTalkOverworld_Down},
};

// Used in place of the other set while `snapped` is true. Both have the same layout, so the choice
// of picture need not know which one it reads.
constexpr PictureSet unstable{
    {spr_UnstableVelisaMainOverworld_Left, spr_UnstableVelisaMainOverworld_Right,
     spr_UnstableVelisaMainOverworld_Up, spr_UnstableVelisaMainOverworld_Down},
    {spr_UnstableVelisaTalkOverworld_Left, spr_UnstableVelisaTalkOverworld_Right,
     spr_UnstableVelisaTalkOverworld_Up, spr_UnstableVelisaTalkOverworld_Down},
    {spr_UnstableVelisaTalkOverworld_LeftRun, spr_UnstableVelisaTalkOverworld_RightRun,
     spr_UnstableVelisaTalkOverworld_UpRun, spr_UnstableVelisaTalkOverworld_DownRun},
};

}  // namespace

VelisaOverworld::VelisaOverworld() { sprite = spr_VelisaMainOverworld_Down; }

void VelisaOverworld::step() {
    // Comes before everything else, so that she does not act or answer in the step in which she is
    // removed.
    if (world().any<VelisaGonerOverworld>() || outside_room()) {
        destroy();
        return;
    }
    follow_path();
    if (!sprite_override) choose_picture();
    fade_at_exit();
    answer_player();
    turn_back();
    if (textbox_control) pin_text_boxes();
    overworld_depth();
}

void VelisaOverworld::follow_path() {
    // The path is ended here, before the on_path check, so the rest is skipped and she comes to
    // rest on her first picture.
    if (path_position() == 1) {
        path_end();
        image_speed = 0;
        image_index = 0;
    }
    if (!on_path()) return;
    if (path_position() == 0) ++image_index;  // she sets off with a step
    image_speed = image_spd;
    if (direction_control) return;
    // Facing changes only when she moves exactly along one of the four directions; on a slanting
    // stretch she keeps the last one. Turning for good also replaces the facing that a glance
    // would go back to.
    for (const Facing way : all_facings) {
        if (direction_of(unit_vector(way)) == motion.direction()) turn_for_good(way);
    }
}

void VelisaOverworld::choose_picture() {
    const PictureSet& set = snapped ? unstable : herself;
    const auto hers = [](const Textbox& box) { return box.character() == Speaker::velisa; };
    // lip_sync raises talk_ but nothing there lowers it, so it ends here, once no text box of hers
    // is left.
    if (world().find_if<Textbox>(hers) == nullptr) talk_ = false;
    if (talk_) {
        sprite = facing_picture(on_path() ? set.talking_on_the_move : set.talking);
        return;
    }
    // An open mouth would otherwise become a foot in the air.
    if (std::ranges::count(set.talking, sprite) > 0) image_index = 0;
    sprite = facing_picture(set.silent);
}

void VelisaOverworld::fade_at_exit() {
    // Stays set, so the fade goes on even if she moves off the exit. From full alpha it takes
    // about ten steps of 0.1.
    if (touching<NextRoom>() != nullptr || touching<PreviousRoom>() != nullptr) vanish_ = true;
    if (!vanish_) return;
    image_alpha = approach(image_alpha, 0, 0.1);
    if (image_alpha == 0) destroy();
}

void VelisaOverworld::pin_text_boxes() const {
    // Done on each step, so that boxes opened later are caught too. Both fields are set, to keep
    // them in agreement.
    for (Textbox* box : world().all<Textbox>()) {
        box->side = textbox_down ? BoxSide::bottom : BoxSide::top;
        box->textbox_orientation = box->side;
    }
}

// Called from outside with the mouth's frame; talk_ makes choose_picture pick a talking sprite to
// match it.
void VelisaOverworld::lip_sync(int /*portrait*/, double mouth_frame) {
    talk_ = true;
    image_index = mouth_frame;
}

void VelisaOverworld::pose(Sprite picture) {
    sprite_override = true;
    sprite = picture;
}

void VelisaOverworld::notice_flower() {
    if (world().any<SpriggOverworld>()) return;
    // The flower comes up 180 to her left and faces her. From (300, 460) it gets x 120, while y
    // would be 505 and is held to 480.
    raise_flower(game(), {x - 180, std::clamp(y + 45, 0.0, 480.0)}, Facing::right);
}

void VelisaOverworld::run_in() { run(path_velisa_6_5_10); }

void VelisaOverworld::lunge() { walk(path_velisa_10_35, PathPlacement::relative); }

void VelisaOverworld::grab_player() {
    // Her position is just a start: the new object moves to the player in its create.
    if (!world().any<VelisaDallowGrab>()) world().spawn<VelisaDallowGrab>(position());
}

VelisaGonerOverworld::VelisaGonerOverworld() { sprite = spr_VelisaGonerOverworld; }

}  // namespace vexmoor
