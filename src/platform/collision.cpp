// The shapes of instances, and whether two of them meet.

#include "platform/engine.h"
#include "platform/instance.h"

namespace platform {

namespace {

// `at` runs from 0 to 1 across the area, both ways.
bool fills(Area::Fill fill, Point at) {
    // Each half includes its own diagonal. At (0.75, 0.5) the sum is 1.25, so lower_right holds
    // and upper_left does not.
    switch (fill) {
        case Area::Fill::lower_right: return at.x + at.y >= 1;
        case Area::Fill::lower_left: return at.y >= at.x;
        case Area::Fill::upper_right: return at.x >= at.y;
        case Area::Fill::upper_left: return at.x + at.y <= 1;
        case Area::Fill::whole: break;
    }
    return true;
}

bool is_empty(const Box& box) { return box.width() <= 0 || box.height() <= 0; }

// Touching counts as inside: a box whose right edge lies exactly on limits.left is not outside
// yet.
bool lies_outside(const Box& box, const Box& limits) {
    return box.right < limits.left || box.left > limits.right || box.bottom < limits.top ||
           box.top > limits.bottom;
}

}  // namespace

// An area takes precedence over a sprite. With neither, the box has no size, which overlaps()
// rejects before it needs a sheet.
Box Instance::bounds() const {
    if (area) return {x, y, x + area->extent.x, y + area->extent.y};
    if (!sprite) return {x, y, x, y};

    const Box box = sheet().box.moved(sheet().origin * -1);
    if (image_angle == 0 && image_xscale == 1 && image_yscale == 1) return box.moved(position());
    // Starts inside out, so the first corner sets all four sides. Taking the least and greatest of
    // the corners also copes with negative scales.
    Box reach{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const double across : {box.left, box.right}) {
        for (const double down : {box.top, box.bottom}) {
            const Point p = rotated({across * image_xscale, down * image_yscale}, image_angle);
            reach = {std::min(reach.left, p.x), std::min(reach.top, p.y),
                     std::max(reach.right, p.x), std::max(reach.bottom, p.y)};
        }
    }
    return reach.moved(position());
}

// Scale does not matter here, as an upright box stays a full box at any size; a mask or a turn can
// leave gaps.
bool Instance::fills_its_bounds() const {
    return area ? area->fill == Area::Fill::whole : image_angle == 0 && sheet().masks.empty();
}

bool Instance::covers(Point point) const {
    const Point arm = point - position();
    if (area) return fills(area->fill, {arm.x / area->extent.x, arm.y / area->extent.y});

    const SpriteSheet& shape = sheet();
    const Point upright = rotated(arm, -image_angle);
    // Undoes the drawing steps in reverse: position and angle are gone already, then goes the
    // scale, and the origin is added. With scale 2 and origin 8, a point 10 to the right falls on
    // texel 13.
    const Point texel = Point{upright.x / image_xscale, upright.y / image_yscale} + shape.origin;
    if (!shape.box.contains(texel)) return false;
    if (shape.masks.empty()) return true;
    return shape.masks[frame()].at(static_cast<int>(texel.x), static_cast<int>(texel.y)).alpha != 0;
}

bool Instance::overlaps(const Instance& other, Point shift) const {
    const Box mine = bounds().moved(shift);
    const Box theirs = other.bounds();
    if (!mine.overlaps(theirs) || is_empty(mine) || is_empty(theirs)) return false;
    if (fills_its_bounds() && other.fills_its_bounds()) return true;

    // Try the middle of every pixel that the two boxes share.
    const Box shared{std::max(mine.left, theirs.left), std::max(mine.top, theirs.top),
                     std::min(mine.right, theirs.right), std::min(mine.bottom, theirs.bottom)};
    // Rounding up keeps the samples at most a pixel apart: a shared width of 2.5 gives 3 columns,
    // sampled near 0.42, 1.25 and 2.08.
    const int columns = static_cast<int>(std::ceil(shared.width()));
    const int rows = static_cast<int>(std::ceil(shared.height()));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Point point{shared.left + (column + 0.5) * shared.width() / columns,
                              shared.top + (row + 0.5) * shared.height() / rows};
            // covers() works from the real position, so the shift is taken off the point instead.
            if (covers(point - shift) && other.covers(point)) return true;
        }
    }
    return false;
}

bool Instance::outside_room() const {
    return lies_outside(bounds(), Box::of(engine_->world.room_size()));
}

bool Instance::outside_view() const { return lies_outside(bounds(), engine_->world.view.box()); }

}  // namespace platform
