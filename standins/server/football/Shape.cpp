#include "standins/server/football/Shape.h"

#include "standins/server/football/Geometry.h"
#include "standins/server/football/Position.h"

namespace standin {
namespace {

constexpr double WING_LANE = 10;

Cell keeperPlace(Cell ball) {
    return nearestCell(std::clamp(ball.x / 6.0, 1.0, 5.0), GOAL.y + (ball.y - GOAL.y) / 7.0);
}

Cell defendingPlace(Position position, const Outlook& outlook) {
    const Cell ball = outlook.ball;
    const double back = 2 + ball.x * (0.42 + 0.05 * outlook.defenceLine);
    const double front = 16 + ball.x * 0.53;
    // The nearer the danger, the tighter they close in on the goal.
    const double width = 0.62 + 0.2 * ball.x / LAST_COLUMN;
    const double slide = (ball.y - GOAL.y) * (ball.x < 12 ? 0.2 : 0.33);
    return nearestCell(std::lerp(back, front, position.advance), GOAL.y + position.lane * width + slide);
}

Cell attackingPlace(Position position, const Outlook& outlook) {
    const Cell ball = outlook.ball;
    const double back = 7 + ball.x * 0.44 + outlook.defenceLine;
    const double front = 27 + ball.x * 0.47;
    const bool onWing = std::abs(position.lane) > WING_LANE;
    const bool onBallSide = position.lane * (ball.y - GOAL.y) > 0;

    // Wide players push on, and overlap on the side of the ball.
    const double push = !onWing ? 0 : (onBallSide ? 0.3 : 0.15) * (1 - position.advance);
    // With a cross coming, the far winger makes for the back post.
    const bool tucksIn = onWing && !onBallSide && ball.x > 38 && widthOf(ball) > 6;
    const double width = tucksIn ? 0.6 : 1.05;
    return nearestCell(std::lerp(back, front, position.advance + push),
                       GOAL.y + position.lane * width + (ball.y - GOAL.y) * 0.14);
}

} // namespace

Cell placeInShape(int position, const Outlook& outlook) {
    if (position == 0)
        return keeperPlace(outlook.ball);
    return (outlook.inPossession ? attackingPlace : defendingPlace)(positionOf(position), outlook);
}

Cell placeAtKickOff(int position) {
    if (position == 0)
        return {2, GOAL.y};
    const Position place = positionOf(position);
    return nearestCell(std::lerp(11, 25, place.advance), GOAL.y + place.lane * 0.95);
}

} // namespace standin
