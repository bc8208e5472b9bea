/*
 * Shows one of six pictures, chosen anew in each step from flag_leaves_taken.
 */
#include "area/props/brackle.h"

#include "assets/sprites/figures.h"

namespace vexmoor {

void BrackleFlower::create() {
    choose_picture();
    overworld_depth();
}

void BrackleFlower::choose_picture() {
    constexpr std::array stages{spr_BrackleFlower01, spr_BrackleFlower02, spr_BrackleFlower03,
                                spr_BrackleFlower04, spr_BrackleFlower05, spr_BrackleFlower06};
    // Kept within 0 to 5, so a count of 9 still shows the sixth picture.
    const double stage = std::clamp<double>(flag(flag_leaves_taken), 0, stages.size() - 1);
    sprite = stages.at(static_cast<std::size_t>(stage));
}

}  // namespace vexmoor
