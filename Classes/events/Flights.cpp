/*
 * Works out how kicks bend, swerve and grow from cells and points alone, without touching a scene.
 * For a curling ball the caller first picks a side with `crossSwerve` or `cornerSwerve`, then
 * passes it to `swerveOffset` to place the curve's control points. Results depend on the arguments
 * alone, except for corners played into the pitch, whose side is drawn at random.
 */
#include "events/Flights.h"

#include "platform/Random.h"

#include <algorithm>

using platform::Point;

float passPeakScale(float cells, TicStatus before) {
    constexpr float HIGHEST = 1.4f;
    if (before == TicStatus::STOP_THROW_IN)
        return HIGHEST;
    // Up to 5 cells the pass does not grow; 7 cells give 1.2, and from 9 on it stays at 1.4.
    return std::clamp(1 + (cells - 5) * 0.1f, 1.f, HIGHEST);
}

Swerve crossSwerve(const tic& before, const tic& now) {
    if (now.prev == TicStatus::STOP_GOAL_KICK)
        return now.ballY < before.ballY ? Swerve::LEFT : Swerve::RIGHT;
    const bool bottomRight = before.ballX > grid::HALFWAY && before.ballY > grid::MIDDLE_ROW;
    const bool topLeft = before.ballX < grid::HALFWAY && before.ballY < grid::MIDDLE_ROW;
    return bottomRight || topLeft ? Swerve::RIGHT : Swerve::LEFT;
}

Swerve cornerSwerve(Cell corner, Cell target) {
    if (std::abs(target.x - corner.x) > 2)
        return platform::randomBelow(2) == 0 ? Swerve::LEFT : Swerve::RIGHT;
    constexpr Cell TOP_LEFT{grid::LEFT_GOAL_LINE, grid::TOP_TOUCH_LINE};
    constexpr Cell BOTTOM_RIGHT{grid::RIGHT_GOAL_LINE, grid::BOTTOM_TOUCH_LINE};
    return corner == TOP_LEFT || corner == BOTTOM_RIGHT ? Swerve::LEFT : Swerve::RIGHT;
}

Point swerveOffset(Point travel, Swerve side, float length) {
    constexpr float QUARTER_TURN = 1.570795f, THREE_QUARTER_TURN = 4.712385f;
    return travel.turned(side == Swerve::LEFT ? QUARTER_TURN : THREE_QUARTER_TURN) * (length / travel.length());
}

int shotBendDegrees(int column, int curl) {
    const int columnsOut = column > grid::HALFWAY ? grid::RIGHT_GOAL_LINE - column : column;
    // Whole-number division drops the half: column 3 with curl 7 gives 7 * 1 / 2 = 3. Beyond four
    // columns out the sign turns, and at four there is no bend.
    return curl * (4 - columnsOut) / 2;
}

Point kickLineExtension(Point travel, float reach) {
    // Travel (30, 40) with reach 15 yields (15, 20). No travel yields no extension, which avoids
    // dividing by zero.
    const float measure = std::abs(travel.x != 0 ? travel.x : travel.y);
    return measure > 0 ? travel * (reach / measure) : Point{};
}
