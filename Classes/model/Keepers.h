#pragma once

#include "model/Tic.h"

/// The cells where the two keepers were last sent, which also tell who plays which way. Main thread only.
struct Keepers {
    static inline int homegkposX = grid::LEFT_GOAL_LINE, _homeKeeperRow = grid::MIDDLE_ROW;
    static inline int awaygkposX = grid::RIGHT_GOAL_LINE, _awayKeeperRow = grid::MIDDLE_ROW;

    static Cell keeperCellOf(TeamType side) {
        return side == TeamType::HOME ? Cell{homegkposX, _homeKeeperRow} : Cell{awaygkposX, _awayKeeperRow};
    }

    static void setKeeperCell(TeamType side, Cell cell) {
        (side == TeamType::HOME ? homegkposX : awaygkposX) = cell.x;
        (side == TeamType::HOME ? _homeKeeperRow : _awayKeeperRow) = cell.y;
    }

    static bool defendsRightGoal(TeamType side) { return keeperCellOf(side).x > grid::HALFWAY; }

    /// Whether the ball has moved towards the goal of the side that had it before.
    static bool ballWentBack(const tic& before, const tic& now) {
        return defendsRightGoal(before.attack) ? now.ballX > before.ballX : now.ballX < before.ballX;
    }
};
