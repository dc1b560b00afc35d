/*
 * Turns a played tic into remarks for the commentator. statusString wraps the tic and its
 * predecessor in a Passage, goes down the COMMENTARY table and lets the first row that applies
 * speak. The upper part of the file holds the tests for the rows, the middle part the functions
 * that build and say the remarks. Some of them also read dribbleStatus, pDistance and the match
 * counters, which must already be up to date for this tic.
 */
#include "presentation/Commentary.h"

#include "model/MatchCounters.h"
#include "model/Squads.h"
#include "model/TicList.h"
#include "model/TicTiming.h"
#include "presentation/GoalCommentary.h"
#include "presentation/Speech.h"

#include <algorithm>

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
    // Both tics are borrowed, so the copies they come from must outlive the passage.
    const tic& before;
    const tic& now;

    Remark aboutAttacker(Cue cue, int player) const { return {cue, now.attack, attackerName(player)}; }
    Remark aboutBallPlayer(Cue cue) const { return aboutAttacker(cue, now.bi); }
    // The index comes from the tic before but is looked up in the squad attacking now. It names
    // the passer only if the ball has stayed with his side.
    Remark aboutPasser(Cue cue) const { return aboutAttacker(cue, before.bi); }
    Remark aboutDefender(Cue cue, int player) const {
        return {cue, now.defence(), Squads::squadOf(now.defence()).name(player)};
    }
    std::string attackerName(int player) const { return Squads::squadOf(now.attack).name(player); }
};

// When a row applies.

template <TicStatus... statuses>
bool is(const Passage& play) {
    return isOneOf(play.now.curr, statuses...);
}

// Takes the status test as a template argument, so that a test such as isShot can stand in the
// table without a wrapper of its own.
template <bool (*test)(TicStatus)>
bool when(const Passage& play) {
    return test(play.now.curr);
}

// While dribbleStatus is set the pass row is passed over, and the tic may still match a row
// further down.
bool isPassPlayed(const Passage& play) {
    return (isPass(play.now.curr) || play.now.curr == BREAK_KILL_PASS) && !dribbleStatus;
}

// The side that lost the ball is now the defending one, which is why the row speaks to the
// defenders.
bool isLooseBallLost(const Passage& play) {
    return play.now.prev == COMPETE_LOOSE_BALL && play.before.attack != play.now.attack;
}

bool isCrossPlayed(const Passage& play) {
    return isCross(play.now.curr) && !dribbleStatus;
}

// The tics on both sides must belong to the run as well. In a run of four tics, the second and
// third qualify; the first and last do not.
bool isSoloRunGoingOn(const Passage& play) {
    return isSoloRun(play.now.prev) && isSoloRun(play.now.curr) && isSoloRun(play.now.next);
}

// Only tics with an odd index qualify, 7 but not 8. The comparison relies on the order of the
// TicStatus enumerators.
bool isTimeToTakeStock(const Passage& play) {
    return play.now.curr <= CONNECT_PENALTY_KICK_NEXT1 && play.index % 2 == 1;
}

// What a row says.

template <Cue cue>
void toEveryone(const Passage&) {
    say({cue});
}

template <Cue cue>
void toAttackers(const Passage& play) {
    say({cue, play.now.attack});
}

template <Cue cue>
void toDefenders(const Passage& play) {
    say({cue, play.now.defence()});
}

/// To the side that had the ball a tic ago: the shooters.
template <Cue cue>
void toShooters(const Passage& play) {
    say({cue, play.before.attack});
}

template <Cue cue>
void namingBallPlayer(const Passage& play) {
    say(play.aboutBallPlayer(cue));
}

template <Cue cue>
void namingDefender(const Passage& play) {
    say(play.aboutDefender(cue, play.now.di));
}

/// A keeper who holds the ball is the tic's ball player; one who parries is not.
void parried(const Passage& play) {
    // The keeper is named by his fixed index, because the ball player of this tic is someone else.
    say(play.aboutDefender(SAVE, KEEPER_INDEX));
}

void goal(const Passage& play) {
    narrateGoal(play.index);
}

void penalty(const Passage& play) {
    say({PENALTY, play.now.attack});
    // At 0-0 the second remark is about opening the scoring, at 1-1 about taking the lead. At 2-1
    // there is none.
    if (MatchCounters::_homeScore == MatchCounters::_awayScore)
        say({MatchCounters::_homeScore == 0 ? PENALTY_TO_OPEN_THE_SCORING : PENALTY_FOR_THE_LEAD, play.now.attack});
}

void corner(const Passage& play) {
    // The counters already include this corner, so a total of 1 means that it is the first of the
    // match.
    if (MatchCounters::_homeConnerKick + MatchCounters::_awayConnerKick == 1)
        say({FIRST_CORNER, play.now.attack});
    else
        say(play.aboutBallPlayer(play.before.prev == STOP_CORNER_KICK ? ANOTHER_CORNER : CORNER));
}

// Tic 5 is compared with tic 3: the ball is back with the same man. The side has to match too,
// since a player index means something only within one squad.
bool isReturnPass(const Passage& play) {
    if (play.index < 3)
        return false;
    const TicCopy earlier = TicList::nearestTic(play.index - 2);
    return earlier->bi == play.now.bi && earlier->attack == play.now.attack;
}

void pass(const Passage& play) {
    // timeTheBall measured this distance from the ball's place in the last tic to its place in
    // this one. Exactly 10 cells still counts as short.
    if (pDistance <= LONGEST_SHORT_PASS) {
        Remark remark = play.aboutBallPlayer(isReturnPass(play) ? RETURN_PASS : SHORT_PASS);
        // Only the short-pass remark carries two names, the receiver's as its subject and the
        // passer's here.
        remark.passer = play.attackerName(play.before.bi);
        say(remark);
    } else if (play.now.prev == STOP_GOAL_KICK) {
        say({LONG_GOAL_KICK, play.now.attack});
    } else {
        // The end point of the pass decides whether it went into the box.
        say(play.aboutPasser(isInPenaltyArea(play.now.ball()) ? LONG_PASS_INTO_BOX : LONG_PASS));
    }
}

void cross(const Passage& play) {
    say(play.aboutPasser(isInPenaltyArea(play.now.ball()) ? CROSS_INTO_BOX : CROSS));
}

/// Only a pass in open play is carried on.
void dribble(const Passage& play) {
    // Relies on the set pieces starting at STOP_KICK_OFF in TicStatus. If the pass came from one,
    // the row is used up and nothing is said.
    if (isPass(play.before.curr) && play.before.prev < STOP_KICK_OFF)
        say(play.aboutPasser(PASS_CARRIED_ON));
}

/// The side that has more, if either has.
std::optional<TeamType> sideAhead(int home, int away) {
    if (home == away)
        return std::nullopt;
    return home > away ? TeamType::HOME : TeamType::AWAY;
}

/// Whether the score reflects the possession.
void stockTaking(const Passage&) {
    // Draws 0 and 1 speak, about the leaders and the side behind; 2 to 5 stay silent. A level
    // score or level possession silences these two as well.
    const int variant = drawVariant(STOCK_TAKING_DRAWS, Draw::UNRECORDED);
    const auto leaders = sideAhead(MatchCounters::_homeScore, MatchCounters::_awayScore);
    const auto onTheBall = sideAhead(MatchCounters::_homePosPercent, MatchCounters::_awayPosPercent);
    if (variant > 1 || !leaders || !onTheBall)
        return;

    // If the home side leads 2-1 with 40 percent of the ball, this is false. Draw 0 then says that
    // they are ahead without the ball, draw 1 that the away side is behind with it.
    const bool deserved = leaders == onTheBall;
    if (variant == 0)
        say({deserved ? AHEAD_WITH_THE_BALL : AHEAD_WITHOUT_THE_BALL, *leaders});
    else
        say({deserved ? BEHIND_WITHOUT_THE_BALL : BEHIND_WITH_THE_BALL, opponentOf(*leaders)});
}

// Both members are plain function pointers, which lets the table be a compile-time constant. The
// speaker returns nothing, so it cannot hand the tic on to a later row.
struct Row {
    bool (*applies)(const Passage& play);
    void (*speak)(const Passage& play);
};

// clang-format off
/// The first row that applies speaks for the tic, though it may find nothing to say.
constexpr Row COMMENTARY[] = {
    {is<END_FIRST_HALF>,            toEveryone<HALF_TIME>},
    {is<CONNECT_GOAL_IN>,           goal},
    {is<STOP_FREE_KICK>,            toAttackers<FREE_KICK>},
    {is<STOP_PENALTY_KICK>,         penalty},
    {when<isShot>,                  namingBallPlayer<SHOT>},
    {is<STOP_CORNER_KICK>,          corner},
    {is<STOP_THROW_IN>,             toAttackers<THROW_IN>},
    {is<STOP_GOAL_KICK>,            toAttackers<GOAL_KICK>},
    {isPassPlayed,                  pass},
    // Open play.
    {isLooseBallLost,               toDefenders<LOOSE_BALL_LOST>},
    {isCrossPlayed,                 cross},
    {is<ATTACT_DRIBBLE>,            dribble},
    {is<BREAK_TACKLE>,              namingBallPlayer<TACKLE_BEATEN>},
    {isSoloRunGoingOn,              namingBallPlayer<SOLO_RUN>},
    {when<isKeeperCatch>,           namingBallPlayer<SAVE>},
    {when<isKeeperParry>,           parried},
    {is<CONNECT_DEFENCE_CLEAR>,     namingDefender<CLEARANCE>},
    {is<CONNECT_DEFENCE_TOUCH_OUT>, namingDefender<DEFLECTION>},
    {is<CONNECT_GOAL_POST>,         toShooters<POST>},
    {is<CONNECT_CROSS_BAR>,         toShooters<CROSSBAR>},
    {when<isOffTarget>,             toShooters<OFF_TARGET>},
    {isTimeToTakeStock,             stockTaking},
};
// clang-format on

} // namespace

void Commentary::statusString(int index) {
    // These copies keep the tics alive while the passage refers to them.
    const TicCopy before = TicList::nearestTic(index - 1), now = TicList::nearestTic(index);
    const Passage play{index, *before, *now};
    const Row* row = std::ranges::find_if(COMMENTARY, [&](const Row& it) { return it.applies(play); });
    if (row != std::end(COMMENTARY))
        row->speak(play);

    // This comes on top of whatever the row said for the opening tic.
    if (TicList::currTicInt == 0)
        say({UNDER_WAY});
}
