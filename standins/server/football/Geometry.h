#pragma once

#include "standins/server/Tic.h"

#include <algorithm>
#include <cmath>

// Unless a function says otherwise, the side in question attacks the goal on the last column.

namespace standin {

constexpr int LAST_COLUMN = 54;
constexpr int LAST_ROW = 34;
constexpr Cell CENTRE_SPOT{27, 17};
constexpr Cell GOAL{LAST_COLUMN, 17};
constexpr Cell PENALTY_SPOT{48, 17};
constexpr int EDGE_OF_BOX = 46;
/// Rows from the middle of the goal to either post.
constexpr int HALF_GOAL = 2;
/// How far opponents stand off at a restart.
constexpr int TEN_YARDS = 5;

constexpr Cell operator+(Cell a, Cell b) {
    return {a.x + b.x, a.y + b.y};
}

/// The same place, seen from the other end.
constexpr Cell mirrored(Cell cell) {
    return {LAST_COLUMN - cell.x, LAST_ROW - cell.y};
}

/// The nearest cell that lies `margin` cells inside the lines.
constexpr Cell inside(Cell cell, int margin = 1) {
    return {std::clamp(cell.x, margin, LAST_COLUMN - margin), std::clamp(cell.y, margin, LAST_ROW - margin)};
}

/// -1 for the top half of the pitch and 1 for the bottom half.
constexpr int flankOf(Cell cell) {
    return cell.y < GOAL.y ? -1 : 1;
}

/// Rows from the middle of the pitch.
constexpr int widthOf(Cell cell) {
    return (cell.y - GOAL.y) * flankOf(cell);
}

constexpr bool isInBox(Cell cell) {
    return cell.x >= EDGE_OF_BOX && widthOf(cell) <= 10;
}

inline double distance(Cell a, Cell b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

inline Cell nearestCell(double x, double y) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

/// The cell `length` cells from `from` in the direction of `to`, which may be beyond it.
inline Cell along(Cell from, Cell to, double length) {
    const double share = from == to ? 0 : length / distance(from, to);
    return nearestCell(from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share);
}

/// As far towards `to` as a run of `reach` cells gets.
inline Cell towards(Cell from, Cell to, double reach) {
    return distance(from, to) <= reach ? to : along(from, to, reach);
}

/// The point of a ball's path that is easiest to get to from `cell`, keeping clear of both its ends.
inline Cell nearestOnPath(Cell from, Cell to, Cell cell) {
    const double length = std::max(distance(from, to), 1.0);
    const double ahead = ((cell.x - from.x) * (to.x - from.x) + (cell.y - from.y) * (to.y - from.y)) / length;
    return along(from, to, std::clamp(ahead, 0.3 * length, 0.85 * length));
}

} // namespace standin
