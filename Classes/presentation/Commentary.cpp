#include "presentation/Commentary.h"

#include "model/MatchCounters.h"
#include "model/Squads.h"
#include "model/TicList.h"
#include "model/TicTiming.h"
#include "presentation/GoalCommentary.h"
#include "presentation/Speech.h"

namespace {

using enum Cue;
using enum TicStatus;

/// In cells.
constexpr float LONGEST_SHORT_PASS = 10;
/// The commentator takes stock of the match on two draws out of this many.
constexpr int STOCK_TAKING_DRAWS = 6;

/// The tic being played and the one before it.
struct Passage {
    int index;
    const tic& before;
    const tic& now;

    Remark aboutAttacker(Cue cue, int player) const { return {cue, now.attack, attackerName(player)}; }
    Remark aboutBallPlayer(Cue cue) const { return aboutAttacker(cue, now.bi); }
    Remark aboutPasser(Cue cue) const { return aboutAttacker(cue, before.bi); }
    Remark aboutDefender(Cue cue, int player) const {
        return {cue, now.defence(), Squads::squadOf(now.defence()).name(player)};
    }
    std::string attackerName(int player) const { return Squads::squadOf(now.attack).name(player); }
};

/// The side that has more, if either has.
std::optional<TeamType> sideAhead(int home, int away) {
    if (home == away)
        return std::nullopt;
    return home > away ? TeamType::HOME : TeamType::AWAY;
}

void announcePenalty(TeamType side) {
    say({PENALTY, side});
    if (MatchCounters::_homeScore == MatchCounters::_awayScore)
        say({MatchCounters::_homeScore == 0 ? PENALTY_TO_OPEN_THE_SCORING : PENALTY_FOR_THE_LEAD, side});
}

Remark onCorner(const Passage& play) {
    if (MatchCounters::_homeConnerKick + MatchCounters::_awayConnerKick == 1)
        return {FIRST_CORNER, play.now.attack};
    return play.aboutBallPlayer(play.before.prev == STOP_CORNER_KICK ? ANOTHER_CORNER : CORNER);
}

bool isReturnPass(const Passage& play) {
    if (play.index < 3)
        return false;
    const TicCopy earlier = TicList::nearestTic(play.index - 2);
    return earlier->bi == play.now.bi && earlier->attack == play.now.attack;
}

Remark onShortPass(const Passage& play) {
    Remark remark = play.aboutBallPlayer(isReturnPass(play) ? RETURN_PASS : SHORT_PASS);
    remark.passer = play.attackerName(play.before.bi);
    return remark;
}

Remark onLongPass(const Passage& play) {
    if (play.now.prev == STOP_GOAL_KICK)
        return {LONG_GOAL_KICK, play.now.attack};
    return play.aboutPasser(isInPenaltyArea(play.now.ball()) ? LONG_PASS_INTO_BOX : LONG_PASS);
}

/// Whether the score reflects the possession.
std::optional<Remark> onRunOfPlay() {
    const int variant = drawVariant(STOCK_TAKING_DRAWS, Draw::UNRECORDED);
    const auto leaders = sideAhead(MatchCounters::_homeScore, MatchCounters::_awayScore);
    const auto onTheBall = sideAhead(MatchCounters::_homePosPercent, MatchCounters::_awayPosPercent);
    if (variant > 1 || !leaders || !onTheBall)
        return std::nullopt;

    const bool deserved = leaders == onTheBall;
    if (variant == 0)
        return Remark{deserved ? AHEAD_WITH_THE_BALL : AHEAD_WITHOUT_THE_BALL, *leaders};
    return Remark{deserved ? BEHIND_WITHOUT_THE_BALL : BEHIND_WITH_THE_BALL, opponentOf(*leaders)};
}

/// What became of a shot or a cross. A keeper who holds the ball is this tic's ball player; one who parries is not.
std::optional<Remark> onOutcome(const Passage& play) {
    const tic& now = play.now;
    if (isKeeperCatch(now.curr))
        return play.aboutBallPlayer(SAVE);
    if (isKeeperParry(now.curr))
        return play.aboutDefender(SAVE, KEEPER_INDEX);
    if (isDefenderTouch(now.curr))
        return play.aboutDefender(now.curr == CONNECT_DEFENCE_CLEAR ? CLEARANCE : DEFLECTION, now.di);
    if (isWoodwork(now.curr))
        return Remark{now.curr == CONNECT_GOAL_POST ? POST : CROSSBAR, play.before.attack};
    if (isOffTarget(now.curr))
        return Remark{OFF_TARGET, play.before.attack};
    return std::nullopt;
}

std::optional<Remark> onOpenPlay(const Passage& play) {
    const tic& now = play.now;
    if (now.prev == COMPETE_LOOSE_BALL && play.before.attack != now.attack)
        return Remark{LOOSE_BALL_LOST, now.defence()};
    if (isCross(now.curr) && !dribbleStatus)
        return play.aboutPasser(isInPenaltyArea(now.ball()) ? CROSS_INTO_BOX : CROSS);
    if (now.curr == ATTACT_DRIBBLE) {
        const bool passedInOpenPlay = isPass(play.before.curr) && play.before.prev < STOP_KICK_OFF;
        return passedInOpenPlay ? std::optional(play.aboutPasser(PASS_CARRIED_ON)) : std::nullopt;
    }
    if (now.curr == BREAK_TACKLE)
        return play.aboutBallPlayer(TACKLE_BEATEN);
    if (isSoloRun(now.prev) && isSoloRun(now.curr) && isSoloRun(now.next))
        return play.aboutBallPlayer(SOLO_RUN);
    if (std::optional<Remark> outcome = onOutcome(play))
        return outcome;

    const bool timeToTakeStock = now.curr <= CONNECT_PENALTY_KICK_NEXT1 && play.index % 2 == 1;
    return timeToTakeStock ? onRunOfPlay() : std::nullopt;
}

std::optional<Remark> remarkOn(const Passage& play) {
    const tic& now = play.now;
    switch (now.curr) {
    case END_FIRST_HALF: return Remark{HALF_TIME};
    case STOP_FREE_KICK: return Remark{FREE_KICK, now.attack};
    case STOP_THROW_IN: return Remark{THROW_IN, now.attack};
    case STOP_GOAL_KICK: return Remark{GOAL_KICK, now.attack};
    case STOP_CORNER_KICK: return onCorner(play);
    default: break;
    }
    if (isShot(now.curr))
        return play.aboutBallPlayer(SHOT);
    if ((isPass(now.curr) || now.curr == BREAK_KILL_PASS) && !dribbleStatus)
        return pDistance <= LONGEST_SHORT_PASS ? onShortPass(play) : onLongPass(play);
    return onOpenPlay(play);
}

} // namespace

void Commentary::statusString(int index) {
    const TicCopy before = TicList::nearestTic(index - 1), now = TicList::nearestTic(index);
    if (now->curr == CONNECT_GOAL_IN)
        narrateGoal(index);
    else if (now->curr == STOP_PENALTY_KICK)
        announcePenalty(now->attack);
    else if (const std::optional<Remark> remark = remarkOn({index, *before, *now}))
        say(*remark);

    if (TicList::currTicInt == 0)
        say({UNDER_WAY});
}
