// A shot's flight, from the boot to the net or to whatever stops it.

#include "events/Ball.h"
#include "events/Flights.h"
#include "net/WallTime.h"
#include "platform/Random.h"

#include <array>
#include <cstdio>

using namespace platform;
using enum TicStatus;

namespace {

enum class Path {
    LINE,
    HOP,
    SPLINE,
    BEZIER,
    /// To the goal line, anywhere between the posts, and on into the net.
    GLANCING,
    /// To the goal line at the far post, and on into the net.
    FAR_POST
};

struct GoalFlight {
    Path path;
    Pace pace;
    Loft loft;
    /// Of a spline.
    float tension = 0;
    /// Of the move time.
    float share = 1;
};

struct ShotKind {
    GoalFlight curved, straight;
    /// When it does not score: how much it grows, and whether it leaves the ground.
    float missGrowth;
    bool missHops = false;
};

constexpr Loft DIPPING{.down = 1};

// clang-format off
/// In the order of the statuses.
constexpr std::array<ShotKind, 9> SHOT_KINDS{{
    // General
    {.curved   = {Path::SPLINE,   quickening(1.2f), upAndDown(1.1f), 1.2f},
     .straight = {Path::LINE,     quickening(1.2f), rising(1.05f)},
     .missGrowth = 1.1f},
    // Speed
    {.curved   = {Path::SPLINE,   quickening(1.5f), upAndDown(1.1f), 1.0f},
     .straight = {Path::LINE,     quickening(1.5f), rising(1.1f), 0, 0.9f},
     .missGrowth = 1.1f},
    // Lob
    {.curved   = {Path::SPLINE,   quickening(1.5f), upAndDown(1.2f), 1.5f},
     .straight = {Path::LINE,     EVEN_PACE,        upAndDown(1.2f)},
     .missGrowth = 1.2f, .missHops = true},
    // On the turn
    {.curved   = {Path::SPLINE,   quickening(1.5f), upAndDown(1.1f), 1.0f},
     .straight = {Path::LINE,     quickening(1.5f), {0.7f, 1.1f, 0.3f}},
     .missGrowth = 1.15f, .missHops = true},
    // Header
    {.curved   = {Path::GLANCING, EVEN_PACE,        NO_LOFT},
     .straight = {Path::LINE,     slowing(2),       DIPPING},
     .missGrowth = 1.1f},
    // Diving header
    {.curved   = {Path::GLANCING, EVEN_PACE,        NO_LOFT},
     .straight = {Path::LINE,     slowing(2),       NO_LOFT},
     .missGrowth = 1.1f},
    // Mid-range
    {.curved   = {Path::BEZIER,   quickening(1.2f), upAndDown(1.15f)},
     .straight = {Path::HOP,      quickening(1.2f), upAndDown(1.2f)},
     .missGrowth = 1.15f, .missHops = true},
    // Push
    {.curved   = {Path::FAR_POST, EVEN_PACE,        NO_LOFT},
     .straight = {Path::LINE,     EVEN_PACE,        NO_LOFT},
     .missGrowth = 1},
    // Volley
    {.curved   = {Path::BEZIER,   quickening(1.2f), upAndDown(1.1f)},
     .straight = {Path::LINE,     quickening(1.2f), {0.7f, 1.15f, 0.3f}},
     .missGrowth = 1.15f},
}};
// clang-format on

/// Null for a status that is no shot: the list may have been replaced since the timer looked at it.
const ShotKind* kindOf(TicStatus shot) {
    return isShot(shot) ? &SHOT_KINDS[static_cast<int>(shot) - static_cast<int>(SHOOT_GENERAL)] : nullptr;
}

/// The way of a shot that scores.
struct GoalLine {
    Cell struck, crossing;
    /// Where it would cross the line if it kept the direction in which it starts.
    Point aim;
    Point inTheNet;
};

float drawBendAngle(const GameLayer& layer, int column) {
    constexpr float DEGREE = 3.14159f / 180;
    const int degrees = shotBendDegrees(column, 5 + randomBelow(5));
    if (layer.m_bShotCurveCcw)
        return degrees * DEGREE;
    return layer.m_bShotCurveCw ? (360 - degrees) * DEGREE : 0;
}

GoalLine drawGoalLine(GameLayer& layer, int index, Cell crossing) {
    const Cell struck = TicList::nearestTic(index - 1)->ball();
    const Point inTheNet = layer.getGoalinBallPoint(index);
    const Point start = layer.pointOf(struck);
    const Point aim = start + (layer.pointOf(crossing) - start).turned(drawBendAngle(layer, struck.x));
    return {struck, crossing, aim, inTheNet};
}

Action overTheLineAt(const GameLayer& layer, const GoalLine& line, int row) {
    const int backOfNet = line.crossing.x > grid::LEFT_GOAL_LINE ? grid::RIGHT_GOAL_LINE + 2 : grid::LEFT_GOAL_LINE - 2;
    return sequence(moveTo(layer._ballMoveTime, layer.pointOf({line.crossing.x, row})),
                    moveTo(0.5f * layer._ballRestTime, {layer.convertGridToPointX(backOfNet), line.inTheNet.y}));
}

Action pathOf(const GameLayer& layer, const GoalFlight& flight, const GoalLine& line, float duration) {
    const Point start = layer.pointOf(line.struck), end = line.inTheNet;
    const Point bend = midpoint(start, line.aim);
    switch (flight.path) {
    case Path::HOP: return jumpTo(duration, end, 16, 1);
    case Path::SPLINE: return cardinalSplineTo(duration, {start, bend, end}, flight.tension);
    case Path::BEZIER: return bezierTo(duration, {bend, midpoint(line.aim, midpoint(start, end)), end});
    case Path::GLANCING: return overTheLineAt(layer, line, grid::TOP_POST + randomBelow(5));
    case Path::FAR_POST:
        return overTheLineAt(layer, line, line.struck.y > grid::MIDDLE_ROW ? grid::TOP_POST : grid::BOTTOM_POST);
    case Path::LINE: break;
    }
    return moveTo(duration, end);
}

Roll rollOfGoal(float moveTime) {
    if (moveTime >= 0.8f * ticUnit())
        return Roll::FOUR_TURNS;
    return moveTime >= 0.3f * ticUnit() ? Roll::THREE_TURNS : Roll::ONE_AND_A_HALF_TURNS;
}

/// How a shot that does not score rises, and the height at which it meets its outcome.
struct MissHeights {
    float growth, end = 1;
};

MissHeights heightsOf(const ShotKind& kind, TicStatus outcome) {
    if (outcome == CONNECT_OVER_CROSS_BAR)
        return {1.4f, 1.2f};
    if (isOneOf(outcome, CONNECT_CROSS_BAR, CONNECT_GK_AERIAL_BALL_CATCH))
        return {1.3f, 1.15f};
    return {isDefenderTouch(outcome) ? 1 : kind.missGrowth};
}

Action missFlight(const Ball& ball, const ShotKind& kind, TicStatus outcome, Point end) {
    const auto [growth, endHeight] = heightsOf(kind, outcome);
    const float duration = ball.moveTime();
    const Pace pace = slowing(1.6f);
    if (kind.missHops && outcome != CONNECT_BESIDE_GOAL_POST)
        return spawn(pace(jumpTo(duration, end, 14, 1)), ball.loft(duration, upAndDown(growth), endHeight));
    return ball.fly(duration, end, FLAT, rising(growth), pace);
}

} // namespace

void GameLayer::allShotAction(int index) {
    const Ball ball(*this);
    const TicCopy shot = nearestTic(index);
    const ShotKind* kind = kindOf(shot->curr);
    if (!kind)
        return;

    const GoalLine line = drawGoalLine(*this, index, shot->ball());
    ball.roll(rollOfGoal(_ballMoveTime));
    const bool feint = shot->curr == SHOOT_GENERAL && randomBelow(3) == 0;
    shootMotionFake = feint;

    const bool curved = m_bShotCurveCw || m_bShotCurveCcw;
    const GoalFlight& style = curved ? kind->curved : kind->straight;
    const float duration = style.share * _ballMoveTime;
    // A glancing header climbs all the way to the line, and dips into the net.
    const Action height = curved && shot->curr == SHOOT_HEADING ? ball.arc(duration, 1.1f, 0.5f * _ballRestTime)
                                                                : ball.loft(duration, style.loft);
    const Action flight =
        sequence(spawn(style.pace(pathOf(*this, style, line, duration)), height), then(&GameLayer::shootAfterSpin));
    ball.run(feint ? sequence(delay(0.2f * ticUnit()), then(&GameLayer::secondDribbleSound), flight) : flight);
}

void GameLayer::allShotNogoalAction(int outcomeIndex) {
    const Ball ball(*this);
    const ShotKind* kind = kindOf(nearestTic(outcomeIndex - 1)->curr);
    if (!kind)
        return;

    const TicCopy outcome = nearestTic(outcomeIndex);
    const Point end = getGoalinBallPoint(outcomeIndex);
    std::printf("%s (%s %d), ball.x:%f, ball.y:%f\n", GetCurTime().c_str(), __func__, __LINE__, end.x, end.y);
    shootMotionFake = false;

    const float unit = ticUnit();
    if (isOffTarget(outcome->curr))
        ball.roll(Roll::FIVE_TURNS);
    else if (_ballMoveTime > 0.2f * unit)
        ball.roll(Roll::FOUR_TURNS);

    if (outcome->curr == COMPETE_LOOSE_BALL) {
        // It balloons up, and comes down only as the duel for it ends.
        ball.run(ball.fly(2 * unit, pointOf(outcome->ball()), FLAT, upAndDown(1.5f * kind->missGrowth)));
        return;
    }
    const Action flight = sequence(missFlight(ball, *kind, outcome->curr, end), then(&GameLayer::shootAfterSpin));
    const float fall = outcome->curr == CONNECT_OVER_CROSS_BAR ? 0.5f * unit : unit;
    ball.run(isOffTarget(outcome->curr) ? sequence(flight, ball.drop(fall)) : flight);
}
