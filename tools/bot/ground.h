#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "overworld/player.h"

namespace vexmoor {

// The places that the player can reach in whole steps from where he stands, and what each costs.
class Ground {
public:
    using Cost = std::uint8_t;
    static constexpr Cost awkward = 6;
    static constexpr Cost unwise = 200;
    static constexpr Cost wall = 255;

    explicit Ground(const IvrelMain& player);  // with the room's walls and slopes

    void mark(Box box, Cost cost);  // every place where he would touch the box

    // The cheapest walk until he touches the goal, from its end back to its first step.
    std::optional<std::vector<Point>> walk(Point from, Box goal) const;

private:
    int cell_at(Point place) const;
    Point place_of(int cell) const;
    template <class Visit>
    void each_cell_touching(Box box, Visit visit) const;
    template <class Kind>
    void mark_slopes(const IvrelMain& player);

    Box feet_;  // his box, around his position
    Point origin_;
    Size cells_;
    std::vector<Cost> costs_;
};

constexpr Box grown(Box box, double by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

}  // namespace vexmoor
