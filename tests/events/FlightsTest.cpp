/*
 * Checks the plain arithmetic behind the ball's flights, such as height, swerve, bend and run-on,
 * by calling the functions with fixed cells and vectors, with no match being played.
 */
#include "events/Flights.h"
#include "pitch/StillPitch.h"

using enum TicStatus;
using platform::Point;

namespace {

TEST(Flights, APassRisesWithItsLengthAndAThrowInIsAlwaysHigh) {
    for (const auto& [cells, peak] : {std::pair{3.f, 1.f}, {7, 1.2f}, {30, 1.4f}})
        EXPECT_FLOAT_EQ(passPeakScale(cells, ATTACT_DRIBBLE), peak) << cells;
    // One cell is enough for a throw-in to reach the peak that a pass reaches at 30 cells.
    EXPECT_FLOAT_EQ(passPeakScale(1, STOP_THROW_IN), 1.4f);
}

TEST(Flights, ACrossSwervesByItsQuarterAndAGoalKickByItsDirection) {
    // Column 27 and row 17 are the middle ones. The cases (27, 3) and (50, 17) pin down that
    // column 27 goes with the higher columns and row 17 with the lower rows. A goal kick that
    // stays in its row, 19 to 19, swerves right.
    const struct {
        TicStatus prev;
        Cell from;
        int toRow;
        Swerve swerve;
    } cases[] = {
        {ATTACT_DRIBBLE, {28, 18}, 17, Swerve::RIGHT}, {ATTACT_DRIBBLE, {26, 16}, 17, Swerve::RIGHT},
        {ATTACT_DRIBBLE, {50, 17}, 17, Swerve::LEFT},  {ATTACT_DRIBBLE, {27, 3}, 17, Swerve::LEFT},
        {STOP_GOAL_KICK, {3, 15}, 14, Swerve::LEFT},   {STOP_GOAL_KICK, {3, 19}, 19, Swerve::RIGHT},
    };
    for (const auto& [prev, from, toRow, swerve] : cases)
        EXPECT_EQ(crossSwerve({.ballX = from.x, .ballY = from.y}, {.ballY = toRow, .prev = prev}), swerve)
            << testing::PrintToString(from);
}

TEST(Flights, ACornerAlongTheGoalLineBowsIntoThePitch) {
    for (const Cell corner : {Cell{0, 0}, Cell{0, 34}, Cell{54, 0}, Cell{54, 34}}) {
        // Rows grow downwards while y grows upwards, so a corner from row 0 travels towards
        // negative y.
        const Point travel{0, corner.y == 0 ? -200.f : 200.f};
        const Point offset = swerveOffset(travel, cornerSwerve(corner, {corner.x, 17}), 40);
        EXPECT_THAT(offset, IsAt(Point{corner.x == 0 ? 40.f : -40.f, 0})) << testing::PrintToString(corner);
    }
}

TEST(Flights, ACurlingShotBendsByItsDistanceFromTheNearerGoal) {
    EXPECT_EQ(shotBendDegrees(34, 7), -56);
    EXPECT_EQ(shotBendDegrees(2, 9), 9);
    EXPECT_EQ(shotBendDegrees(5, 5), -2);
}

TEST(Flights, AKickGoesOnAlongItsOwnLineAtAnyAngle) {
    // The 40 is measured along x here, not along the line: (-80, 20) is halved to (-40, 10). A
    // vertical kick takes the 40 in y, and a kick of no length stays at zero instead of being
    // divided by it.
    EXPECT_THAT(kickLineExtension({-80, 20}, 40), IsAt(Point{-40, 10}));
    EXPECT_THAT(kickLineExtension({0, -20}, 40), IsAt(Point{0, -40}));
    EXPECT_THAT(kickLineExtension({}, 40), IsAt(Point{}));
}

} // namespace
