/*
 * Plays a penalty shoot-out until one side can no longer be caught. shootOut counts goals and
 * kicks for each side and lets them take turns, the home side first. Before each kick isDecided
 * compares the counts, and takeKick draws the result and plays the two tics that show it. The
 * goals of the match itself are left alone.
 */
#include "standins/server/football/Moves.h"

namespace standin {
namespace {

using enum Status;

constexpr int KICKS_EACH = 5;

/// Whether one side can no longer be caught.
bool isDecided(const PerSide<int>& scored, const PerSide<int>& taken) {
    // At 3-1 after four home kicks and three away, the away side can still reach 1 + 5 - 3 = 3, so
    // it goes on; at 4-1 it is over. Beyond five kicks the rounds grow with the side that is ahead
    // in kicks, so a home goal in the sixth round has to wait for the away side's answer.
    const int rounds = std::max({KICKS_EACH, taken.home, taken.away});
    return scored.home > scored.away + rounds - taken.away || scored.away > scored.home + rounds - taken.home;
}

/// The penalty taker first, then from the attack backwards.
std::vector<int> orderOfKicks(const Lineup& lineup) {
    std::vector<int> order = lineup.outfield();
    std::ranges::sort(order, {}, [&](int index) {
        // Position codes start at 0, so -1 sorts before them all.
        return index == lineup.roles[PENALTY_TAKER] ? -1 : lineup.members[index].position;
    });
    return order;
}

/// One keeper on his line and the other beside the box, the kicker at the spot, and the rest on the half-way line.
std::vector<Run> lineUpFor(const Field& field, Who kicker) {
    std::vector<Run> runs{
        {kicker, PENALTY_SPOT + Cell{-2, 0}}, {keeperAgainst(kicker), GOAL}, {{kicker.side, KEEPER}, {GOAL.x, 5}}};
    for (const Side side : {Side::Home, Side::Away}) {
        const int flank = side == Side::Home ? -1 : 1;
        for (const int index : field.lineups[side].outfield())
            if (Who{side, index} != kicker)
                runs.push_back({{side, index}, CENTRE_SPOT + Cell{-2 * (index % 2), flank * (1 + index)}});
    }
    return runs;
}

bool takeKick(Field& field, Who kicker) {
    const Status stepsUp = kicker.side == Side::Home ? PENALTY_SHOOT_OUT_HOME : PENALTY_SHOOT_OUT_AWAY;
    field.play({stepsUp, kicker, PENALTY_SPOT, KEEPER, lineUpFor(field, kicker), STAND});

    const bool scores = field.dice.chance(0.74);
    const int flank = field.dice.sign();
    // A goal goes in one row from the middle, and a miss ends up to HALF_GOAL rows from it.
    const Cell aim{GOAL.x, GOAL.y + flank * field.dice.between(scores ? 1 : 0, scores ? 1 : HALF_GOAL)};
    // The keeper dives away from a goal and along with a miss, by one row at most.
    const Cell dive{GOAL.x, GOAL.y + (scores ? -flank : flank) * std::min(widthOf(aim), 1)};
    field.play({scores ? PENALTY_SHOOT_OUT_GOAL_IN : PENALTY_SHOOT_OUT_NO_GOAL,
                kicker,
                aim,
                KEEPER,
                {{keeperAgainst(kicker), dive}, {kicker, PENALTY_SPOT}},
                STAND});
    return scores;
}

} // namespace

void shootOut(Field& field) {
    field.viewFromTheStand();
    const PerSide<std::vector<int>> order{orderOfKicks(field.lineups.home), orderOfKicks(field.lineups.away)};
    const Who first{Side::Home, order.home.front()};
    field.play({PENALTY_SHOOT_OUT_START, first, PENALTY_SPOT, NOBODY, lineUpFor(field, first), STAND});

    PerSide<int> scored;
    PerSide<int> taken;
    for (Side side = Side::Home; !isDecided(scored, taken); side = opponentOf(side)) {
        // The kicks taken so far are also the index of the next kicker. With ten in the order, the
        // eleventh kick goes to the first man again.
        scored[side] += takeKick(field, {side, order[side][taken[side] % order[side].size()]});
        ++taken[side];
    }
}

} // namespace standin
