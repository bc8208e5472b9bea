/*
 * Searches breadth first through the layouts that pushing rocks can produce, until the player can
 * walk to a goal. Each layout is tested on a copy of the ground with its rocks as walls, and each
 * possible push queues another. Only the first push of the solution is handed back, so the caller
 * asks again once it has been made.
 */
#include "area/puzzles/rocks.h"

#include <queue>
#include <set>

#include "bot/errands.h"
#include "core/keys.h"
#include "overworld/exits.h"

namespace vexmoor {

namespace {

constexpr double cell = 20;

// The rocks after some pushes, as shifts from where they lie now.
struct Layout {
    std::vector<Point> shifts;
    Point player;
    std::optional<Errand> first_push = {};
};

class RockSearch {
public:
    RockSearch(const IvrelMain& player, const Ground& ground)
        : bare_(ground), rocks_(player.game().world.all<PushableRock>()) {
        open_.push({std::vector<Point>(rocks_.size()), player.position()});
    }

    std::optional<Layout> solve(Box goal) {
        for (; !open_.empty(); open_.pop()) {
            const Layout layout = open_.front();
            // Marks can't be taken back, so each layout starts from the bare ground. That ground
            // must not have the rocks on it already, or their old places would stay shut.
            Ground ground = bare_;
            for (std::size_t i = 0; i < rocks_.size(); ++i)
                ground.mark(box(layout, i), Ground::wall);
            if (ground.walk(layout.player, goal)) return layout;
            for (std::size_t i = 0; i < rocks_.size(); ++i) {
                for (const Facing way : all_facings) {
                    try_push(layout, ground, i, way);
                }
            }
        }
        return std::nullopt;
    }

private:
    Box box(const Layout& layout, std::size_t rock) const {
        return rocks_[rock]->bounds().moved(layout.shifts[rock]);
    }

    // The real rocks never move during the search, so other rocks are compared through the
    // layout's shifts and the scenery through a shifted touch.
    bool lies_free(const Layout& layout, std::size_t index) const {
        const PushableRock& rock = *rocks_[index];
        const Point shift = layout.shifts[index];
        for (std::size_t other = 0; other < rocks_.size(); ++other) {
            if (other != index && box(layout, other).overlaps(box(layout, index))) return false;
        }
        return rock.touching<RockPathCollision>(shift) != nullptr &&
               rock.touching<TempleRockPuzzle02>(shift) == nullptr &&
               rock.touching<CollisionMask>(shift) == nullptr;
    }

    void try_push(Layout layout, const Ground& ground, std::size_t rock, Facing way) {
        const Point along = unit_vector(way);
        // The spot to push from sticks out 4 behind the rock and is 4 narrower on each side, which
        // keeps him off the corners. For a rock from 100 to 120 pushed right, it runs from 96 to
        // 108.
        const Box behind = grown(box(layout, rock), -4).moved(along * -8);
        layout.shifts[rock] = layout.shifts[rock] + along * cell;
        if (!lies_free(layout, rock)) return;
        // This ground still has the rock in its old place, as it is when he walks up to it.
        const auto steps = ground.walk(layout.player, behind);
        if (!steps) return;

        // The last push is part of the key because it tells roughly where he stands, and the same
        // rocks may be passable from one side only. It is recorded after the walk succeeds, so a
        // push out of reach now can be tried later.
        std::vector<double> key{static_cast<double>(rock), static_cast<double>(way)};
        for (const Point shift : layout.shifts) key.insert(key.end(), {shift.x, shift.y});
        if (!seen_.insert(key).second) return;
        // A walk is listed from its end, so the front is where he stops to push.
        if (!steps->empty()) layout.player = steps->front();
        if (!layout.first_push) layout.first_push = Errand{behind, arrow_key(way)};
        open_.push(std::move(layout));
    }

    const Ground& bare_;
    std::vector<PushableRock*> rocks_;
    std::queue<Layout> open_;
    std::set<std::vector<double>> seen_;
};

}  // namespace

// An empty result means either that the goal needs no push or that nothing helps. If the goal
// can't be reached, the way to a door is tried instead, and a door that needs no push becomes the
// errand itself.
std::optional<Errand> clear_rocks(const IvrelMain& player, const Ground& ground, Box goal) {
    if (const auto solved = RockSearch(player, ground).solve(goal)) return solved->first_push;
    for (const auto* door : player.game().world.all<Exit>()) {
        const auto way_out = RockSearch(player, ground).solve(door->bounds());
        if (way_out) return way_out->first_push.value_or(Errand{door->bounds()});
    }
    return std::nullopt;
}

}  // namespace vexmoor
