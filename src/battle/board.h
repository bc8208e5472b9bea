#pragma once

#include "core/basics.h"

namespace vexmoor {

inline constexpr Box resizeboard_main{32, 250, 609, 395};
inline constexpr Box resizeboard_small{240, 250, 400, 395};
inline constexpr Box resizeboard_small_above{240, 218, 399, 363};
inline constexpr Box resizeboard_tiny{272, 282, 367, 363};
inline constexpr Box resizeboard_wide{192, 210, 447, 395};
inline constexpr Box resizeboard_wide_2x{128, 250, 511, 395};
inline constexpr Box resizeboard_large_2x{64, 186, 575, 395};
inline constexpr Box resizeboard_tiny_wisper{252, 242, 387, 323};
inline constexpr Box resizeboard_small_tall_wisper{240, 200, 400, 395};

// The framed box that holds the menu's texts, and the heart during an enemy's turn.
class Board {
public:
    // At two pixels a round, an edge an odd distance from its target stays one pixel off it.
    struct Pace {
        int pixels;
        int rounds;
    };
    static constexpr Pace usual{2, 8};
    static constexpr Pace slow{1, 8};
    static constexpr Pace exact{1, 16};

    void bulletboard_step(bool may_move);

    bool settled() const { return edges.left == target.left && edges.right == target.right; }
    bool has_a_side_in_place() const {
        return edges.left == target.left || edges.right == target.right;
    }
    bool boardchange() const { return boardchange_; }  // it was free to move in this frame
    Point target_centre() const;                       // on a whole pixel

    Box edges = resizeboard_main;
    Box target = resizeboard_main;
    Pace pace = usual;

private:
    void move_edge(double& edge, double goal) const;

    bool boardchange_ = false;
    int board_swap_timer_ = 0;
};

}  // namespace vexmoor
