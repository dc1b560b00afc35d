// Passes, crosses and corners: the ball on its way to a team-mate.

#include "events/Ball.h"
#include "events/Flights.h"
#include "platform/Random.h"

#include <algorithm>
#include <optional>

using namespace platform;
using enum TicStatus;

namespace {

/// The longer the ball is on its way, the faster it spins.
Roll rollOfFlight(float moveTime, Roll whenBrief) {
    if (moveTime >= 0.8f * ticLength())
        return Roll::FIVE_TURNS;
    return moveTime >= 0.3f * ticLength() ? Roll::FOUR_TURNS : whenBrief;
}

struct PassStyle {
    float hop = FLAT;
    Pace pace = slowing(1.1f);
    bool grows = true;
    /// The share of the flight for which the ball rises, and again for which it falls.
    float riseShare = 0.5f;
    /// Spends the rest of the tic making sure that it lies on its cell.
    bool settles = true;
};

std::optional<PassStyle> styleOf(const tic& pass, float moveTime) {
    // Some balls only grow when they hang in the air long enough to be seen.
    switch (pass.curr) {
    case ATTACT_SHORT_PASS:
        return pass.prev == STOP_KICK_OFF ? PassStyle{.grows = false, .settles = false} : PassStyle{};
    case ATTACT_THROUGH_PASS:
    case ATTACT_LOBBING_THROUGH_PASS:
        return PassStyle{.hop = 13, .pace = slowing(1.15f), .grows = moveTime >= 0.6f * ticLength()};
    case ATTACT_LONG_PASS:
    case INTERRUPT_PLAY: return PassStyle{.grows = moveTime >= 0.6f * ticUnit()};
    case ATTACT_LONG_LONG_PASS: return PassStyle{};
    case BREAK_KILL_PASS: return PassStyle{.hop = 15, .pace = slowing(1.2f), .riseShare = 0.48f, .settles = false};
    default: return std::nullopt;
    }
}

/// The next event meets the ball before it has come down.
bool takenInTheAir(TicStatus next) {
    return isOneOf(next, SHOOT_HEADING, SHOOT_VOLLEY) || isOutOfPlay(next);
}

/// How high a cross still is when the next event meets it.
float crossEndHeight(float peak, TicStatus next) {
    if (next == SHOOT_HEADING)
        return (peak + 0.8f) * 0.6f;
    if (next == SHOOT_VOLLEY)
        return (peak + 1) * 0.5f;
    return isOutOfPlay(next) ? 1 + 0.1f * randomBelow(3) : 1;
}

struct Delivery {
    Swerve swerve;
    /// Points of bend to each cell of the way.
    float bend;
    float duration;
    Pace pace;
};

/// A curve, unless there is no way to bend or the bend would carry the ball off the pitch.
Action curlingPath(const PitchGrid& pitch, Point from, Point to, const Delivery& delivery) {
    if (from == to)
        return moveTo(delivery.duration, to);

    const Point travel = to - from;
    const Point offset = swerveOffset(travel, delivery.swerve, delivery.bend * pDistance);
    const Point apex = midpoint(from, to) + offset;
    const Point corner = pitch.corner();
    if (std::abs(apex.x) >= corner.x || std::abs(apex.y) >= corner.y)
        return moveTo(delivery.duration, to);
    return bezierBy(delivery.duration, {offset, offset + travel, travel});
}

void deliver(GameLayer& layer, Cell from, Cell to, TicStatus next, const Delivery& delivery) {
    const Ball ball(layer);
    const float peak = std::min(1 + 0.02f * pDistance, 1.4f);
    const float endHeight = crossEndHeight(peak, next);

    ball.roll(rollOfFlight(ball.moveTime(), Roll::THREE_TURNS));
    ball.run(spawn(delivery.pace(curlingPath(layer.pitchGrid(), layer.pointOf(from), layer.pointOf(to), delivery)),
                   ball.arc(0.6f * delivery.duration, peak, 0.4f * delivery.duration, endHeight)));
}

} // namespace

void GameLayer::allPassAction(int index) {
    const Ball ball(*this);
    const TicCopy pass = nearestTic(index);
    const float sScale = passPeakScale(pDistance, pass->prev);
    const float eScale = takenInTheAir(nearestTic(index + 1)->curr) ? (sScale + 1) * 0.5f : 1;

    ball.roll(rollOfFlight(_ballMoveTime, Roll::ONE_AND_A_HALF_TURNS));
    const std::optional<PassStyle> style = styleOf(*pass, _ballMoveTime);
    if (!style)
        return;

    const Point target = pointOf(pass->ball());
    const float rise = style->riseShare * _ballMoveTime;
    const Action path = style->pace(jumpTo(_ballMoveTime, target, style->hop, 1));
    const Action flight = style->grows ? spawn(path, ball.arc(rise, sScale, rise, eScale)) : path;
    ball.run(style->settles ? sequence(flight, moveTo(_ballRestTime, target)) : flight);
}

void GameLayer::crossAction(int index) {
    const TicCopy before = nearestTic(index - 1), cross = nearestTic(index);
    deliver(*this, before->ball(), cross->ball(), nearestTic(index + 1)->curr,
            {.swerve = crossSwerve(*before, *cross),
             .bend = 1.6f,
             .duration = _ballMoveTime + _ballRestTime,
             .pace = slowing(1.15f)});
}

void GameLayer::afterCornerkick(int index) {
    const Cell corner = nearestTic(index - 1)->ball();
    const TicCopy now = nearestTic(index);
    deliver(*this, corner, now->ball(), nearestTic(index + 1)->curr,
            {.swerve = cornerSwerve(corner, now->ball()),
             .bend = 2.5f,
             .duration = ticLength(),
             .pace = quickening(1.15f)});

    const bool keeperGetsThere = isOneOf(now->curr, CONNECT_GK_PUNCHING, CONNECT_GK_AERIAL_BALL_CATCH);
    if (keeperGetsThere && now->next != COMPETE_LOOSE_BALL && effectOn)
        _ballSprite->run(sequence(delay(ticLength()), then(&GameLayer::secondDribbleSound)));
}
