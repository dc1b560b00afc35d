/*
 * Adds one tic at a time to the counters that each side has in `MatchCounters`. Possession and
 * corners follow from the tic alone, while shots and passes also need the tic before it, and
 * offences the one after. The counters are raised rather than worked out afresh, so a tic that is
 * played twice counts twice.
 */
#include "model/MatchCounters.h"
#include "model/PlayersData.h"
#include "model/TicList.h"
#include "stats/Offences.h"

namespace {

using enum TicStatus;

void countPossession(const tic& now) {
    if (now.curr < STOP_KICK_OFF)
        ++MatchCounters::countersOf(now.attack).possession;
    const int total = MatchCounters::_homePossession + MatchCounters::_awayPossession;
    // Until the first tic of open play there is nothing to divide by, and the percentages stay as
    // they are.
    if (total == 0)
        return;
    for (const TeamType side : HOME_THEN_AWAY) {
        const TeamCounters& team = MatchCounters::countersOf(side);
        team.possessionPercent = team.possession * 100 / total;
    }
}

bool isOnTarget(const tic& outcome) {
    const bool inGoalMouth = outcome.ballY >= grid::TOP_POST && outcome.ballY <= grid::BOTTOM_POST;
    return outcome.curr == CONNECT_GOAL_IN || isWoodwork(outcome.curr) || (isKeeperAction(outcome.curr) && inGoalMouth);
}

/// A shot is counted once its outcome is known; a penalty as it is struck, and so never as on target.
void countShot(const tic& before, const tic& now) {
    if (!isShot(now.prev) && now.curr != CONNECT_PENALTY_KICK_NEXT1)
        return;
    // The side is taken from the earlier tic, because the ball may have changed hands by the time
    // the outcome is known.
    const TeamCounters& shooters = MatchCounters::countersOf(before.attack);
    ++shooters.shots;
    if (isOnTarget(now))
        ++shooters.shotsOnTarget;
}

void countPass(const tic& before, const tic& now) {
    if (!isPassOrCross(now.prev))
        return;
    const TeamCounters& passers = MatchCounters::countersOf(before.attack);
    ++passers.passes;
    if (now.attack != before.attack)
        ++passers.failedPasses;
    // The pass just counted keeps the divisor above 0; 10 passes with 3 failed give 70.
    passers.passAccuracy = (passers.passes - passers.failedPasses) * 100 / passers.passes;
}

} // namespace

void PlayersData::playData(int index) {
    const TicCopy now = TicList::ticAt(index);
    if (!now)
        return;
    countPossession(*now);
    if (const TicCopy before = TicList::ticAt(index - 1)) {
        countShot(*before, *now);
        countPass(*before, *now);
    }
    if (now->curr == STOP_CORNER_KICK)
        ++MatchCounters::countersOf(now->attack).corners;
}

// A foul after which play runs on is not counted.
bool offenceStopsPlay(const tic& now, const tic& next) {
    if (now.curr == ATTACK_OFFSIDE)
        return next.curr == STOP_FREE_KICK;
    return isFoul(now.curr) && isOneOf(next.curr, STOP_FREE_KICK, STOP_PENALTY_KICK);
}

void countOffence(const tic& now, const tic& next) {
    if (!offenceStopsPlay(now, next))
        return;
    const TeamCounters& offenders = MatchCounters::countersOf(now.defence());
    ++(now.curr == ATTACK_OFFSIDE ? offenders.offsides : offenders.fouls);
}
