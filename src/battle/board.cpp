/*
 * Moves the board's edges towards their target in several small rounds a frame. The top and bottom
 * wait until the sides are at least as wide as the target.
 */
#include "battle/board.h"

namespace vexmoor {

namespace {
constexpr int swap_delay = 60;  // rounds at the start of a battle in which only the sides move
}

void Board::bulletboard_step(bool may_move) {
    boardchange_ = may_move;
    if (!may_move) return;
    for (int round = 0; round < pace.rounds; ++round) {
        move_edge(edges.left, target.left);
        move_edge(edges.right, target.right);
        const bool is_wide_enough = edges.left <= target.left && edges.right >= target.right;
        if (!is_wide_enough) continue;
        // The count never starts again, so the delay holds once per battle. At 8 rounds a frame,
        // the 60th counted round falls in the eighth frame.
        if (board_swap_timer_ < swap_delay) ++board_swap_timer_;
        if (board_swap_timer_ < swap_delay) continue;
        move_edge(edges.top, target.top);
        move_edge(edges.bottom, target.bottom);
    }
}

void Board::move_edge(double& edge, double goal) const {
    if (goal < edge) edge -= pace.pixels;
    if (goal > edge) edge += pace.pixels;
}

Point Board::target_centre() const {
    const Point centre = target.centre();
    return {std::floor(centre.x), std::floor(centre.y)};
}

}  // namespace vexmoor
