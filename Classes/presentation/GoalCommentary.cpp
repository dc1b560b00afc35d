/*
 * Turns one goal into up to four spoken lines: the call, the finish, the scorer's tally and the
 * state of the score. The finish is read from the goal's tic and the one before it, the tally and
 * any time spent behind from a replay of the tics so far, and the lead from the match counters.
 * The counters must therefore include the goal before narrateGoal runs, as the replay does.
 */
#include "presentation/GoalCommentary.h"

#include "model/MatchCounters.h"
#include "model/Squads.h"
#include "model/TicList.h"
#include "presentation/Speech.h"

#include <algorithm>

namespace {

using enum Cue;

/// The goals so far, the latest included, from the point of view of the side that has just scored.
struct GoalHistory {
    int scored = 0, conceded = 0;
    int byScorer = 0;
    bool hasTrailed = false;
};

/// A substitute takes over the team index of the man he replaces, but not his goals.
bool bringsOnAnotherMan(const tic& step, TeamType side, int index) {
    return step.curr == TicStatus::INTERRUPT_PLAY &&
           std::ranges::any_of(step.icp, [&](const icp& change) { return change.team == side && change.out == index; });
}

GoalHistory historyUpTo(int index, const tic& goal) {
    GoalHistory history;
    const std::lock_guard lock(TicList::_ticMutex);
    for (int k = 0; k <= index && k < sizeOf(TicList::_vecTics); ++k) {
        const tic& step = TicList::_vecTics[k];
        // This comes before the goal check, so a goal in the very tic of the change counts for the
        // new man.
        if (bringsOnAnotherMan(step, goal.attack, goal.bi))
            history.byScorer = 0;
        if (step.curr != TicStatus::CONNECT_GOAL_IN)
            continue;
        const bool ours = step.attack == goal.attack;
        ++(ours ? history.scored : history.conceded);
        if (ours && step.bi == goal.bi)
            ++history.byScorer;
        // Once set it stays set: 0-1, 1-1, 2-1, 2-2, 3-2 still ends as a comeback.
        if (history.conceded > history.scored)
            history.hasTrailed = true;
    }
    return history;
}

std::optional<Cue> finishOf(const tic& shot, const tic& goal) {
    if (goal.prev == TicStatus::SHOOT_MID_RANGE || shot.prev == TicStatus::STOP_FREE_KICK)
        return LONG_RANGE_FINISH;
    if (goal.prev == TicStatus::SHOOT_HEADING)
        return HEADED_FINISH;
    return std::nullopt;
}

std::optional<Cue> tallyOf(const GoalHistory& history) {
    // A first goal gets no tally line, and neither does a fifth or later one.
    switch (history.byScorer) {
    case 2: return BRACE;
    case 3: return HAT_TRICK;
    case 4: return FOURTH_GOAL;
    default: return std::nullopt;
    }
}

std::optional<Cue> gapOf(int lead, const GoalHistory& history) {
    if (lead == 0)
        return EQUALISER;
    // Two goals are required so that a plain 1-0 stays silent. At 2-1, having been 0-1 down gives
    // COMEBACK, while 1-0 then 1-1 gives LEAD_REGAINED.
    if (history.scored >= 2 && history.scored == history.conceded + 1)
        return history.hasTrailed ? COMEBACK : LEAD_REGAINED;
    if (lead == 2)
        return TWO_GOAL_LEAD;
    if (lead == 3)
        return THREE_GOAL_LEAD;
    if (lead > 3)
        return ROUT;
    return std::nullopt;
}

} // namespace

void narrateGoal(int index) {
    const TicCopy shot = TicList::nearestTic(index - 1), goal = TicList::nearestTic(index);
    const GoalHistory history = historyUpTo(index, *goal);
    const int lead = MatchCounters::countersOf(goal->attack).score - MatchCounters::countersOf(goal->defence()).score;
    const std::string scorer = Squads::squadOf(goal->attack).name(goal->bi);

    const std::optional<Cue> call = shot->prev == TicStatus::STOP_PENALTY_KICK ? PENALTY_SCORED : GOAL;
    const std::optional<Cue> gap = gapOf(lead, history);
    // The array's order is the speaking order.
    for (const std::optional<Cue>& cue : {call, finishOf(*shot, *goal), tallyOf(history), gap})
        if (cue)
            say({*cue, goal->attack, scorer});

    // A rout borrows variant 1 of the three-goal lead, and counts as if it had drawn it.
    if (gap == ROUT)
        lastStatusNo = 1;
}
