// What the keepers make of a tic.

#include "model/Keepers.h"
#include "model/Lookup.h"
#include "model/TicList.h"
#include "model/TicTiming.h"
#include "pitch/Goalkeepers.h"

using enum TicStatus;
using enum KeeperOrder::Gait;

namespace {

/// How many cells a keeper comes off his line when the ball is so many cells away.
double stepOut(double distance) {
    if (distance >= 27)
        return std::log2(27) * 1.5;
    return distance >= 14 ? std::log2(distance) * 1.2 : std::log2(distance);
}

/// One goal seen from the field, so that one rule serves both ends.
struct GoalLine {
    explicit GoalLine(GoalEnd goal)
        : column(goal == GoalEnd::RIGHT ? grid::RIGHT_GOAL_LINE : grid::LEFT_GOAL_LINE),
          outwards(goal == GoalEnd::RIGHT ? 1 : -1) {}

    /// How far `a` lies beyond `b`, looking out over this line.
    double beyond(double a, double b) const { return outwards * (a - b); }

    int column, outwards;
};

/// Level with the last line or in front of it, he would play its men onside: he keeps two columns behind the
/// assistant who marks it instead. The test is on points, as the assistant runs on them and not on columns.
int keeperColumn(const PitchGrid& pitch, GoalLine goal, double wanted, float lastLineX) {
    // Far less than a point. An assistant on a whole column puts the keeper on a whole column too, which the rounding
    // of the sum must not cut down to the one before.
    constexpr float HAIR = 1e-4f;
    if (goal.beyond(wanted, goal.column) >= 0)
        return goal.column;
    const int column = static_cast<int>(wanted);
    if (goal.beyond(pitch.x(column), lastLineX) > 0)
        return column;
    const float twoBehind = pitch.columnAt(lastLineX + static_cast<float>(2 * goal.outwards) * pitch.cellWidth());
    return goal.beyond(twoBehind, goal.column) < 0 ? static_cast<int>(twoBehind + HAIR) : goal.column;
}

/// The entry of a keeper who has been sent off still bears the keeper's code.
const teamPlayer* keeperEntry(const tic& step, TeamType side) {
    const std::vector<teamPlayer>& players = step.players(side);
    for (int index = sizeOf(players) - 1; index >= 0; --index)
        if (players[index].p == KEEPER_CODE && TicList::positionCodeOf(side, index))
            return &players[index];
    return nullptr;
}

KeeperOrder rowChecked(KeeperOrder::Gait gait, Cell cell, float duration) {
    return {gait, cell, duration, true};
}

KeeperOrder offTheBall(const PlayedTic& tics, Cell own) {
    const tic& now = tics.now;
    if (isShot(now.curr) && isKeeperCatch(tics.next.curr))
        return {STRETCH};
    if (isKeeperParry(tics.next.curr) && now.curr != STOP_CORNER_KICK)
        return isCross(now.curr) ? KeeperOrder{GLIDE, own, 0.95f * ticLength()} : KeeperOrder{};
    const bool keeperHasJustKicked =
        now.prev == STOP_GOAL_KICK || (now.prev == STOP_FREE_KICK && tics.before.bi == KEEPER_INDEX);
    return {keeperHasJustKicked ? NONE : COVER_THE_ANGLE};
}

KeeperOrder onTheBall(const tic& now, bool hasIt, Cell own, float flight) {
    const bool afterCorner = now.prev == STOP_CORNER_KICK;
    if (isPassOrCross(now.curr) && !afterCorner)
        return {hasIt ? RUN : NONE, own, flight};
    if (isDribble(now.curr) || isBreakThrough(now.curr) || afterCorner)
        return {hasIt && now.curr != COMPETE_LOOSE_BALL ? DRIBBLE : RUN, own, 0.8f * ticLength()};
    if (now.curr == COMPETE_LOOSE_BALL && (isRebound(now.prev) || now.prev == STOP_FREE_KICK))
        return {GLIDE, own, 0.85f * ticLength()};
    return {};
}

} // namespace

Cell keeperCell(const PitchGrid& pitch, GoalEnd goal, Cell ball, float lastLineX, bool restart) {
    // The keeper swings round a point this far behind his goal line.
    const double pivot = std::sqrt(2.75);
    const GoalLine line(goal);

    const float toGoal = pitch.direction(ball, {line.column + line.outwards, grid::MIDDLE_ROW});
    const double out = stepOut(distance(ball, {line.column + 2 * line.outwards, grid::MIDDLE_ROW}) + 1);
    const double column = line.column + line.outwards * pivot - out * std::cos(toGoal);
    // The row is rounded to a float before it is cut, on purpose: the sine of a half turn is not quite 0, and that
    // must not cost him a whole row. A ball on the middle row keeps both keepers on it.
    const auto row = static_cast<float>(out * std::sin(toGoal) * (restart ? 0.3 : 0.5) + grid::MIDDLE_ROW);
    return {keeperColumn(pitch, line, column, lastLineX), static_cast<int>(row)};
}

Cell keeperCellIn(const tic& step, TeamType side) {
    if (const teamPlayer* keeper = keeperEntry(step, side))
        return keeper->cell();
    if (const teamPlayer* other = keeperEntry(step, opponentOf(side)))
        return {other->x > grid::HALFWAY ? grid::LEFT_GOAL_LINE : grid::RIGHT_GOAL_LINE, grid::MIDDLE_ROW};
    return Keepers::keeperCellOf(side);
}

KeeperOrder keeperOrderFollowingTic(const PlayedTic& tics, TeamType side, float flight) {
    const tic& now = tics.now;
    const float T = ticLength();
    const Cell own = keeperCellIn(now, side);
    const bool home = side == TeamType::HOME, attacking = side == now.attack;
    const bool afterHighBall = isCross(now.prev) || now.prev == STOP_CORNER_KICK;
    const float settling = home ? 0.95f * ticUnit() : T;

    if (isShootOutKick(now.curr) && now.attack == TeamType::AWAY && now.bi != KEEPER_INDEX)
        return home ? KeeperOrder{RUN, own, T} : KeeperOrder{};
    if (isShotOrPenalty(now.curr) && isKeeperAction(tics.next.curr))
        return rowChecked(GLIDE, attacking ? own : tics.next.ball(), flight);

    // A keeper who has caught the ball is on the attacking side; one who punches it is still defending.
    if (isKeeperCatch(now.curr) && afterHighBall) {
        if (!attacking)
            return rowChecked(GLIDE, own, T);
        return rowChecked(LEAP, now.ball(), home || now.ball() == own ? T : 0.6f * T);
    }
    if (isKeeperParry(now.curr) && afterHighBall) {
        if (!attacking)
            return rowChecked(LEAP, now.ball(), 0.6f * T);
        return rowChecked(GLIDE, own, now.ball() == keeperCellIn(now, now.defence()) ? T : settling);
    }
    return {GLIDE, own, settling, !isOneOf(now.curr, CONNECT_GK_CATCH_NEXT1, CONNECT_GK_CATCH_NEXT2)};
}

KeeperOrder keeperOrderInOpenPlay(const PlayedTic& tics, TeamType side, float flight) {
    const tic& now = tics.now;
    const Cell own = keeperCellIn(now, side);
    if (now.bi != KEEPER_INDEX || now.curr == ATTACK_OFFSIDE)
        return offTheBall(tics, own);
    return onTheBall(now, side == now.attack, own, flight);
}
