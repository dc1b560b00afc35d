/*
 * Plays the passes, from the choice of a receiver to the way the ball arrives or is lost. lookUp()
 * scores each team-mate through appeal() and draws one, and pass() then tries the ways it can go
 * wrong before complete() brings the ball to him. shortPass() and longKick() use the same choice
 * but skip most of those dangers. Cells are in the attackers' view, so a larger column is further
 * forward.
 */
#include "standins/server/football/Moves.h"

namespace standin {
namespace {

using enum Status;

constexpr double SHORT_PASS = 12;
constexpr double LONG_PASS = 21;

/// A pass that is on: the receiver meets the ball at `to`.
struct Option {
    Who receiver;
    Cell to;
};

Status passOver(double length) {
    return length <= SHORT_PASS ? ATTACT_SHORT_PASS : length <= LONG_PASS ? ATTACT_LONG_PASS : ATTACT_LONG_LONG_PASS;
}

bool isOffside(const Field& field, Who attacker) {
    return field.at(attacker).x > field.offsideLine();
}

/// The opponent who is best placed to cut a pass out, and where he would.
Run interception(const Field& field, const Option& option) {
    // Each opponent is measured against his own nearest point on the path, and the one with the
    // shortest way there is returned. The defence needs at least one outfield player for this.
    const Side defence = opponentOf(option.receiver.side);
    std::vector<Run> runs;
    for (const int index : field.lineups[defence].outfield())
        runs.push_back({{defence, index}, nearestOnPath(field.ball(), option.to, field.at({defence, index}))});
    return std::ranges::min(runs, {}, [&](const Run& run) { return distance(field.at(run.who), run.to); });
}

bool isBlocked(const Field& field, const Option& option) {
    const Run run = interception(field, option);
    return distance(field.at(run.who), run.to) < 1.5;
}

/// Players look for a free man further forward, at about the length they were told to play.
double appeal(const Field& field, const Option& option, double idealLength) {
    // Five columns forward multiply the appeal by about 2.6, and five back divide it by as much;
    // beyond 12 there is no further gain. A length 5.5 cells off the ideal leaves about 0.37 of
    // it. Mates closer than 4 cells keep a tiny weight, so they are a last resort and not ruled
    // out.
    const Cell from = field.ball();
    const double length = distance(from, option.to);
    if (length < 4)
        return 1e-6;
    const Who marker = field.nearest(opponentOf(option.receiver.side), option.to);
    const double freedom = std::clamp(distance(field.at(marker), option.to), 1.0, 5.0);
    const double gain = std::min(option.to.x - from.x, 12);
    const double oddLength = (length - idealLength) / 5.5;
    return freedom * std::exp(0.19 * gain - oddLength * oddLength) * (isBlocked(field, option) ? 0.4 : 1);
}

Option lookUp(Field& field, Who passer, double idealLength, double blindToOffside) {
    std::vector<Weighted<Option>> options;
    for (const int index : field.lineups[passer.side].outfield()) {
        const Who mate{passer.side, index};
        if (mate == passer)
            continue;
        // The ball is played into the mate's path and not to his feet. Whether he is offside is
        // judged by where he stands now, before this step.
        const Cell stride{field.dice.between(0, 3), field.dice.between(-1, 1)};
        const Option option{mate, inside(field.at(mate) + stride, 2)};
        options.push_back({appeal(field, option, idealLength) * (isOffside(field, mate) ? blindToOffside : 1), option});
    }
    return field.dice.choose(options);
}

Phase complete(Field& field, Status status, const Option& option) {
    // The receiver is the one on the ball in this beat, as it shows the ball where it arrives.
    field.play({status, option.receiver, option.to, NOBODY, {{option.receiver, option.to}}});
    return {Situation::OpenPlay, option.receiver};
}

bool canRunInBehind(const Field& field, Who runner) {
    const int line = field.offsideLine();
    const Cell cell = field.at(runner);
    // He must be ahead of the ball and at most 3 columns short of the line. One beyond it would
    // qualify too, but pass() has given him offside by then. The limit of 47 leaves room behind
    // the defence, as the ball goes up to 3 columns past the line.
    return line <= 47 && line - cell.x <= 3 && cell.x > field.ball().x + 2 && field.ball().x >= 24;
}

/// The keeper is off his line first, or the ball runs away from everyone.
Phase overhit(Field& field, const Option& option) {
    const Who keeper = keeperAgainst(option.receiver);
    if (widthOf(option.to) > 8)
        return outOverGoalLine(field, {Situation::GoalKick, keeper});
    // The keeper comes out no more than 3 cells, and has the ball wherever that takes him.
    const Cell gathered = towards(field.at(keeper), option.to, 3);
    field.play({CONNECT_GK_LOOSE_BALL_CATCH,
                keeper,
                gathered,
                option.receiver.index,
                {{keeper, gathered}, {option.receiver, option.to}}});
    return {Situation::KeeperHasBall, keeper};
}

Phase throughBall(Field& field, Who runner, double risk) {
    const Cell from = field.at(runner);
    // The column comes from the line and the row from a step of 3 cells towards goal. With the
    // line on 40 and the runner at (38, 10), the ball goes to column 42 or 43 in row 11.
    const Option option{runner, {field.offsideLine() + field.dice.between(2, 3), towards(from, GOAL, 3).y}};
    if (option.to.x > 42 && field.dice.chance(0.2 * risk))
        return overhit(field, option);
    if (isBlocked(field, option))
        return complete(field, ATTACT_LOBBING_THROUGH_PASS, option);
    return complete(field, isInBox(option.to) ? BREAK_KILL_PASS : ATTACT_THROUGH_PASS, option);
}

} // namespace

Phase pass(Field& field, Who passer) {
    const double risk = field.risk(passer.side);
    const Side defence = opponentOf(passer.side);
    // Depending on the passing tactic, the odds of looking for a long ball are 0.10, 0.16 or 0.22.
    const bool goesLong =
        field.ball().x < 34 && field.dice.chance(0.16 + 0.06 * field.lineups[passer.side].leaning(PASSING));
    const Option option = lookUp(field, passer, goesLong ? 20 : 6, 0.6 * risk);
    const double length = distance(field.ball(), option.to);

    // Comes first, because the outcomes below would otherwise let an offside receiver play on.
    if (isOffside(field, option.receiver))
        return offside(field, option.receiver);
    if (widthOf(option.to) >= 12 && field.dice.chance(0.14 * risk))
        return outOverTouchLine(field, option.to, defence);
    if (canRunInBehind(field, option.receiver) && field.dice.chance(0.55))
        return throughBall(field, option.receiver, risk);
    if (length > 15 && field.dice.chance(0.3 * risk))
        return duel(field, COMPETE_AERIAL_BALL, option.to, defence, 0.6);

    const Run cutOut = interception(field, option);
    const double gap = distance(field.at(cutOut.who), cutOut.to);
    // Only passes of up to 15 cells are cut out on the way; longer ones are fought for in the air
    // above. A gap below 1.5 gives odds of 0.3, one of up to 3 gives 0.07, and a side that must
    // score has both reduced to nothing.
    if (length <= 15 && gap <= 3 && field.dice.chance((gap < 1.5 ? 0.3 : 0.07) * risk)) {
        field.play({DEFENCE_BLOCKING, cutOut.who, cutOut.to, NOBODY, {cutOut}});
        // Play goes on with the defender on the ball, so possession changes hands here.
        return {Situation::OpenPlay, cutOut.who};
    }
    return complete(field, passOver(length), option);
}

Phase shortPass(Field& field, Who passer) {
    // With the ideal at 3 and lengths below 4 all but excluded, the closest mates beyond that are
    // favoured. Offside mates weigh nothing, and no interception is tried.
    const Option option = lookUp(field, passer, 3, 0);
    return complete(field, passOver(distance(field.ball(), option.to)), option);
}

Phase longKick(Field& field, Who keeper) {
    // The keeper is not among the outfield players, so every one of them is a candidate. Those
    // offside weigh nothing.
    const Option option = lookUp(field, keeper, 27, 0);
    if (field.dice.chance(0.35))
        return duel(field, COMPETE_AERIAL_BALL, option.to, keeper.side, 0.45);
    return complete(field, passOver(distance(field.ball(), option.to)), option);
}

} // namespace standin
