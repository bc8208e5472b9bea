/*
 * Lets the caretaker pass through a room now and then. This object waits unseen, spawns her
 * outside the view at a random moment, and sends her off along a path once she has come into
 * sight. After that it does nothing more.
 */
#include "area/figures/walk_through.h"

#include "assets/paths.h"
#include "overworld/room_swap.h"

namespace vexmoor {

void VelisaLeavingRoom::end_step() {
    if (step_ == Step::waiting) try_to_appear();
    if (step_ == Step::made) set_off_when_seen();
}

void VelisaLeavingRoom::try_to_appear() {
    const auto* swap = world().find<RoomSwapHandler>();
    if (swap == nullptr) {
        destroy();
        return;
    }
    // Tried anew on each step, with one chance in 101.
    if (world().view.box().contains(position()) || !random().one_in(101)) return;
    // Facing left in room 12, she must come from room 13; facing right, from room 11.
    const Room behind_her = game().room() + (dir_ == Facing::left ? 1 : -1);
    if (swap->prev_room != behind_her || world().any<VelisaOverworld>()) return;

    auto& caretaker = world().spawn<VelisaOverworld>({x, y + 20});
    caretaker.face(dir_);
    caretaker_ = caretaker;
    step_ = Step::made;
}

void VelisaLeavingRoom::set_off_when_seen() {
    constexpr double margin = 5;
    const Box view = world().view.box();
    const Box well_in_view{view.left + margin, view.top + margin, view.right - margin,
                           view.bottom - margin};
    if (distance(well_in_view, {x + 16, y}) > 0) return;
    step_ = Step::walking;
    // She may have been removed since she was made, so the handle is checked before use.
    if (auto* caretaker = caretaker_.get()) {
        caretaker->walk(dir_ == Facing::left ? path_velisa_left : path_velisa_right,
                        PathPlacement::relative);
    }
}

}  // namespace vexmoor
