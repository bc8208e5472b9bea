/*
 * Animates water and chooses each channel cell's picture when the room starts. A middle cell takes
 * the shade of the cell on its left, and an edge cell takes the opposite of the one above it. In a
 * first row, where nothing is above, the sign on the outer side decides.
 */
#include "area/props/water.h"

#include "assets/sprites/props.h"

namespace vexmoor {

namespace {

constexpr double flow_speed = 0.1;
constexpr double cell = 20;
constexpr Point leftward{-cell, 0};
constexpr Point rightward{cell, 0};
constexpr Point upward{0, -cell};

}  // namespace

TempleWater::TempleWater() {
    // This picture counts as light, so a neighbour that has not yet had its room_start would be
    // read as light whatever its row.
    sprite = spr_TempleWater_MiddleTop;
    image_speed = flow_speed;
}

void TempleWater::room_start() {
    const auto* on_left = touching<TempleWater>(leftward);
    const auto* on_right = touching<TempleWater>(rightward);
    if (on_left != nullptr && on_right != nullptr) {
        sprite = on_left->is_light() ? spr_TempleWater_MiddleTop : spr_TempleWater_MiddleBottom;
    } else if (on_right != nullptr) {
        pick_edge(leftward, spr_TempleWater_LeftTop, spr_TempleWater_LeftBottom);
    } else if (on_left != nullptr) {
        pick_edge(rightward, spr_TempleWater_RightTop, spr_TempleWater_RightBottom);
    }
}

bool TempleWater::is_light() const {
    return sprite == spr_TempleWater_LeftTop || sprite == spr_TempleWater_MiddleTop ||
           sprite == spr_TempleWater_RightTop;
}

void TempleWater::pick_edge(Point outward, Sprite light, Sprite dark) {
    // The cell above comes before the signs: under a light cell this one turns dark, and under a
    // dark one light. With neither cell nor sign the picture stays as it was.
    if (const auto* above = touching<TempleWater>(upward)) {
        sprite = above->is_light() ? dark : light;
    } else if (touching<TempleWaterDarkTileSign>(outward) != nullptr) {
        sprite = dark;
    } else if (touching<TempleWaterLightTileSign>(outward) != nullptr) {
        sprite = light;
    }
}

TempleWaterTileSign::TempleWaterTileSign() { area = Area{{cell, cell}}; }

TempleWaterOverflow::TempleWaterOverflow() {
    sprite = spr_TempleWaterOverflow;
    image_speed = flow_speed;
    depth = 1;
}

TempleFountain::TempleFountain() {
    sprite = spr_TempleFountain;
    image_speed = flow_speed;
    depth = -1;
}

}  // namespace vexmoor
