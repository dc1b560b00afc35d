#include "standins/server/football/Moves.h"

namespace standin {
namespace {

using enum Status;

constexpr int kKicksEach = 5;

/// Whether one side can no longer be caught.
bool isDecided(const PerSide<int>& scored, const PerSide<int>& taken) {
    const int rounds = std::max({kKicksEach, taken.home, taken.away});
    return scored.home > scored.away + rounds - taken.away || scored.away > scored.home + rounds - taken.home;
}

/// The penalty taker first, then from the attack backwards.
std::vector<int> orderOfKicks(const Lineup& lineup) {
    std::vector<int> order = lineup.outfield();
    std::ranges::sort(order, {}, [&](int index) {
        return index == lineup.roles[kPenaltyTaker] ? -1 : lineup.members[index].position;
    });
    return order;
}

/// One keeper on his line and the other beside the box, the kicker at the spot, and the rest on the half-way line.
std::vector<Run> lineUpFor(const Field& field, Who kicker) {
    std::vector<Run> runs{
        {kicker, kPenaltySpot + Cell{-2, 0}}, {keeperAgainst(kicker), kGoal}, {{kicker.side, kKeeper}, {kGoal.x, 5}}};
    for (const Side side : {Side::Home, Side::Away}) {
        const int flank = side == Side::Home ? -1 : 1;
        for (const int index : field.lineups[side].outfield())
            if (Who{side, index} != kicker)
                runs.push_back({{side, index}, kCentreSpot + Cell{-2 * (index % 2), flank * (1 + index)}});
    }
    return runs;
}

bool takeKick(Field& field, Who kicker) {
    const Status stepsUp = kicker.side == Side::Home ? PENALTY_SHOOT_OUT_HOME : PENALTY_SHOOT_OUT_AWAY;
    field.play({stepsUp, kicker, kPenaltySpot, kKeeper, lineUpFor(field, kicker), kStand});

    const bool scores = field.dice.chance(0.74);
    const int flank = field.dice.sign();
    const Cell aim{kGoal.x, kGoal.y + flank * field.dice.between(scores ? 1 : 0, scores ? 1 : kHalfGoal)};
    const Cell dive{kGoal.x, kGoal.y + (scores ? -flank : flank) * std::min(widthOf(aim), 1)};
    field.play({scores ? PENALTY_SHOOT_OUT_GOAL_IN : PENALTY_SHOOT_OUT_NO_GOAL,
                kicker,
                aim,
                kKeeper,
                {{keeperAgainst(kicker), dive}, {kicker, kPenaltySpot}},
                kStand});
    return scores;
}

} // namespace

void shootOut(Field& field) {
    field.viewFromTheStand();
    const PerSide<std::vector<int>> order{orderOfKicks(field.lineups.home), orderOfKicks(field.lineups.away)};
    const Who first{Side::Home, order.home.front()};
    field.play({PENALTY_SHOOT_OUT_START, first, kPenaltySpot, kNobody, lineUpFor(field, first), kStand});

    PerSide<int> scored;
    PerSide<int> taken;
    for (Side side = Side::Home; !isDecided(scored, taken); side = opponentOf(side)) {
        scored[side] += takeKick(field, {side, order[side][taken[side] % order[side].size()]});
        ++taken[side];
    }
}

} // namespace standin
