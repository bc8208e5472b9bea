/*
 * Lays a grid of possible player positions over the room, one pace apart, and finds the cheapest
 * way across it. The constructor marks walls and slopes, callers may mark more boxes, and walk
 * then searches the finished costs. Marks only raise a cost, so their order does not matter, but a
 * box that has moved needs a fresh Ground.
 */
#include "bot/ground.h"

#include <limits>
#include <queue>

#include "overworld/walls.h"

namespace vexmoor {

namespace {

constexpr double pace = IvrelMain::walking_speed;
constexpr int border = 12;  // cells beyond each edge of the room

}  // namespace

// The grid is shifted so that his present position falls on a cell. With a pace of 3 and x at 100,
// the origin is 1 - 36 = -35, and column 45 lies at exactly 100.
Ground::Ground(const IvrelMain& player)
    : feet_(player.bounds().moved(player.position() * -1)),
      origin_{std::fmod(player.x, pace) - border * pace,
              std::fmod(player.y, pace) - border * pace} {
    const World& world = player.game().world;
    cells_ = {static_cast<int>(world.room_size().width / pace) + 2 * border,
              static_cast<int>(world.room_size().height / pace) + 2 * border};
    costs_.assign(static_cast<std::size_t>(cells_.width) * cells_.height, 1);
    for (const auto* mask : world.all<CollisionMask>()) mark(mask->bounds(), wall);
    mark_slopes<Slope1>(player);
    mark_slopes<Slope2>(player);
    mark_slopes<Slope3>(player);
    mark_slopes<Slope4>(player);
}

int Ground::cell_at(Point place) const {
    const Point steps = (place - origin_) * (1 / pace);
    const int column = std::clamp<int>(std::lround(steps.x), 0, cells_.width - 1);
    return std::clamp<int>(std::lround(steps.y), 0, cells_.height - 1) * cells_.width + column;
}

Point Ground::place_of(int cell) const {
    const int row = cell / cells_.width;
    return origin_ + Point{pace * (cell % cells_.width), pace * row};
}

// The corners are the positions at which his feet would just meet the box. Rounding and clamping
// can let in cells that miss it, so each one is tested again.
template <class Visit>
void Ground::each_cell_touching(Box box, Visit visit) const {
    const int first = cell_at({box.left - feet_.right, box.top - feet_.bottom});
    const int last = cell_at({box.right - feet_.left, box.bottom - feet_.top});
    for (int row = first / cells_.width; row <= last / cells_.width; ++row) {
        for (int column = first % cells_.width; column <= last % cells_.width; ++column) {
            const int cell = row * cells_.width + column;
            if (feet_.moved(place_of(cell)).overlaps(box)) visit(cell);
        }
    }
}

void Ground::mark(Box box, Cost cost) {
    each_cell_touching(box, [&](int cell) { costs_[cell] = std::max(costs_[cell], cost); });
}

// Near a slope he slides instead of walking, which a planned walk had better not count on.
template <class Kind>
void Ground::mark_slopes(const IvrelMain& player) {
    for (const Kind* slope : player.game().world.all<Kind>()) {
        mark(grown(slope->bounds(), pace), awkward);
        // The grown box is only a margin. Here his real shape is tried at each cell, by the shift
        // from where he stands now, and a hit becomes a wall.
        each_cell_touching(slope->bounds(), [&](int cell) {
            if (player.overlaps(*slope, place_of(cell) - player.position())) costs_[cell] = wall;
        });
    }
}

// Gives an empty list if he already touches the goal, and nullopt if walls cut it off. The start
// is not checked for a wall, so he can walk out of one.
std::optional<std::vector<Point>> Ground::walk(Point from, Box goal) const {
    using Entry = std::pair<int, int>;  // the cost so far, and the cell
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::vector<int> came_from(costs_.size(), -1);
    const int start = cell_at(from);
    came_from[start] = start;
    open.emplace(0, start);

    while (!open.empty()) {
        const auto [cost, cell] = open.top();
        open.pop();
        if (feet_.moved(place_of(cell)).overlaps(goal)) {
            std::vector<Point> steps;
            for (int at = cell; at != start; at = came_from[at]) steps.push_back(place_of(at));
            return steps;
        }
        for (const int next : {cell + 1, cell - 1, cell + cells_.width, cell - cells_.width}) {
            // Column 0 is refused because a step right from the last column lands there: in a grid
            // 10 wide, 19 + 1 is 20, the start of the next row. A cell's cost is the same from
            // every side and cells leave the queue cheapest first, so the first way found into a
            // cell is the cheapest.
            const bool outside = next < 0 || next >= std::ssize(costs_) || next % cells_.width == 0;
            if (outside || came_from[next] >= 0 || costs_[next] == wall) continue;
            came_from[next] = cell;
            open.emplace(cost + costs_[next], next);
        }
    }
    return std::nullopt;
}

}  // namespace vexmoor
