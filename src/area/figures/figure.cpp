/*
 * Gives map figures their way of answering. answer_player finds the side the player stands on,
 * glances there and opens the text; turn_back ends the glance once no text is open. A derived
 * class has to call both from its own step.
 */
#include "area/figures/figure.h"

#include "core/keys.h"
#include "dialogue/textbox.h"
#include "platform/error.h"

namespace vexmoor {

IvrelMain* confirming_player(const Game& game) {
    auto* player = find_player(game);
    if (player == nullptr || player->keys_go_to_a_menu() || !player->releaseenter) return nullptr;
    return CheckPress_Enter(game.input) ? player : nullptr;
}

void Figure::configure(const Properties& settings) {
    settings.read("pointer", pointer);
    settings.read("dir", dir);
    if (dir < Facing::left || dir > Facing::down) throw FatalError("dir must be 0 to 3");
}

// Remembers just the first facing: down, then glances left and right, still goes back to down.
void Figure::glance(Facing way) {
    if (!reset_dir_) old_dir_ = dir;
    reset_dir_ = true;
    dir = way;
}

void Figure::answer_player() {
    constexpr double reach = 4;
    const auto* player = confirming_player(game());
    if (player == nullptr || text_is_open(game())) return;
    // On a path, a turn would clash with the direction of travel.
    if (pointer == Pointer{} || on_path()) return;
    for (const Facing side : all_facings) {
        if (!overlaps(*player, unit_vector(side) * reach)) continue;
        glance(side);
        dialogexec(game(), pointer);
        return;
    }
}

void Figure::turn_back() {
    if (!reset_dir_ || text_is_open(game())) return;
    dir = old_dir_;
    reset_dir_ = false;
}

}  // namespace vexmoor
