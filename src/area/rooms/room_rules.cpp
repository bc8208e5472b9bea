/*
 * Joins the rules of the story's stretches into one book, by room and then by label, and holds the
 * conditions that the stretches share.
 */
#include "area/rooms/room_rules.h"

#include <array>

#include "area/figures/sprigg.h"

namespace vexmoor {

namespace {

constexpr std::array stretches{
    opening_rules,
    ward_rules,
    inner_temple_rules,
};

}  // namespace

void only_with_flower(const Placed& it) { it.remove_if(!flower_lives(it.game)); }
void only_without_flower(const Placed& it) { it.remove_if(flower_lives(it.game)); }
void until_the_ghost(const Placed& it) { it.remove_if(it.flag(flag_ghost_step) >= 2); }

RuleBook temple_rules() {
    RuleBook book;
    for (const auto rules_of : stretches) {
        // A label already in the room's rules stays as it is, so on a duplicate the earlier
        // stretch wins.
        for (auto& [room, rules] : rules_of()) book[room].merge(rules);
    }
    return book;
}

}  // namespace vexmoor
