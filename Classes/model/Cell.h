#pragma once

#include <cmath>

/// The server's grid: columns run from goal line to goal line, rows from the top touch line down.
namespace grid {
inline constexpr int LEFT_GOAL_LINE = 0, HALFWAY = 27, RIGHT_GOAL_LINE = 54;
inline constexpr int TOP_TOUCH_LINE = 0, MIDDLE_ROW = 17, BOTTOM_TOUCH_LINE = 34;
inline constexpr int TOP_POST = 15, BOTTOM_POST = 19;
/// The packet reader keeps every cell within this many of the lines, so sums and distances of cells cannot overflow.
inline constexpr int MARGIN = 64;
} // namespace grid

struct Cell {
    int x = 0, y = 0;

    bool operator==(const Cell&) const = default;
};

inline constexpr Cell CENTRE_SPOT{grid::HALFWAY, grid::MIDDLE_ROW};

/// In cells.
inline float distance(Cell a, Cell b) {
    return static_cast<float>(std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)));
}

/// In either of the two.
constexpr bool isInPenaltyArea(Cell cell) {
    const bool left = cell.x >= grid::LEFT_GOAL_LINE && cell.x <= 8;
    const bool right = cell.x >= 46 && cell.x <= grid::RIGHT_GOAL_LINE;
    return (left || right) && cell.y >= 7 && cell.y <= 27;
}
