/*
 * Decides what becomes of a shot and plays it. The outcome is drawn by weight before the shot is
 * shown, and it then fixes the aim, the keeper's dive and the defender's move, so that the tic
 * agrees with its ending. Open play goes through shoot, which picks a kind of shot by range, or
 * straight to shootAs; penalties go through strikePenalty. All of them end in conclude, which has
 * to follow the shot's tic directly because it takes the aim from the ball, and which returns the
 * next phase.
 */
#include "standins/server/football/Moves.h"

namespace standin {
namespace {

using enum Status;

/// The weight of a goal against misses that weigh about 1 together.
double goalWeight(const Field& field, Side side, double quality) {
    // A fixed fate overrides range and score: the huge weight drowns the misses, and 0 takes the
    // goal out of the draw.
    switch (field.fate[side]) {
    case Fate::MustScore: return 1e9;
    case Fate::MustNotScore: return 0;
    case Fate::Open: break;
    }
    // A side that is well ahead eases off.
    const int lead = field.goals[side] - field.goals[opponentOf(side)];
    // A quality of 0.3 falls to 0.18 with a lead of two and to 0.06 with a lead of three. Four
    // goals have the same effect as a lead of three, even when the other side is level.
    return quality * (lead >= 3 || field.goals[side] >= 4 ? 0.2 : lead == 2 ? 0.6 : 1);
}

/// Where a shot with this outcome meets the goal line.
Cell aimFor(Field& field, Status outcome) {
    const int flank = field.dice.sign();
    // The post is hit exactly HALF_GOAL from the middle, and a wide shot passes one row outside
    // it. The other outcomes, those on or over the bar included, stay between the posts.
    const int width = outcome == CONNECT_GOAL_POST          ? HALF_GOAL
                      : outcome == CONNECT_BESIDE_GOAL_POST ? HALF_GOAL + 1
                                                            : field.dice.between(0, HALF_GOAL - 1);
    return {GOAL.x, GOAL.y + flank * width};
}

Phase celebrate(Field& field, Who scorer) {
    constexpr Cell HUDDLE[] = {{-2, 0}, {0, -2}, {0, 2}, {2, 0}};
    ++field.goals[scorer.side];
    // Fixed before the loop, because the first tic moves the ball into the net and a cell worked
    // out anew would drift one column further each time.
    const Cell net = field.ball() + Cell{1, 0};
    const Cell flag{50, GOAL.y + 13 * flankOf(field.at(scorer))};
    for (const Status status : {CONNECT_GOAL_IN, CONNECT_GOAL_IN_NEXT1, CONNECT_GOAL_IN_NEXT2}) {
        const Cell wheeling = towards(field.at(scorer), flag, RUN);
        std::vector<Run> runs{{scorer, wheeling}, {keeperAgainst(scorer), field.at(keeperAgainst(scorer))}};
        // Starts again at the first place in each tic, so the four nearest mates close in on the
        // scorer's new position. Once the table is used up, the others get no run.
        const Cell* huddle = HUDDLE;
        for (const Who mate : field.byDistance(scorer.side, wheeling))
            if (mate != scorer && huddle < std::end(HUDDLE))
                runs.push_back({mate, towards(field.at(mate), inside(wheeling + *huddle++), REACH)});
        field.play({status, scorer, net, NOBODY, runs, status == CONNECT_GOAL_IN ? WALK : RUN, Pattern::KickOff});
    }
    return {Situation::KickOff, {opponentOf(scorer.side)}};
}

/// Plays what becomes of the shot in the last tic. `stopper` is the keeper or the defender in its way.
Phase conclude(Field& field, Who shooter, Status outcome, Who stopper) {
    // Has to be read before the next tic is played, which moves the ball.
    const Cell aim = field.ball();
    const Who keeper = keeperAgainst(shooter);
    const std::vector<Run> onTheSpot{{stopper, field.at(stopper)}, {shooter, field.at(shooter)}};
    switch (outcome) {
    case CONNECT_GOAL_IN: return celebrate(field, shooter);
    case CONNECT_GK_SHOOTING_BALL_CATCH:
        field.play({outcome, keeper, field.at(keeper), shooter.index, onTheSpot, WALK});
        return {Situation::KeeperHasBall, keeper};
    case CONNECT_OVER_CROSS_BAR:
    case CONNECT_BESIDE_GOAL_POST:
        field.play({outcome, keeper, aim + Cell{1, 0}, NOBODY, {}, WALK, Pattern::KeepersKick});
        return {Situation::GoalKick, keeper};
    case CONNECT_CROSS_BAR:
    case CONNECT_GOAL_POST:
        field.play({outcome, shooter, aim, NOBODY, onTheSpot, WALK});
        // The rebound goes out about one time in three. Otherwise both sides fight for it in front
        // of the goal, on the side of the aim.
        if (field.dice.chance(0.35))
            return outOverGoalLine(field, {Situation::GoalKick, keeper});
        return duel(field, COMPETE_LOOSE_BALL, {47, GOAL.y + 6 * flankOf(aim)}, shooter.side, 0.35);
    // Punches, clearances and a defender's touch end here. The ball goes to the stopper's cell,
    // which the shot's tic has already set.
    default:
        field.play({outcome, shooter, field.at(stopper), stopper.index, onTheSpot, WALK});
        return afterClearance(field, shooter.side);
    }
}

/// The keeper gets across to a shot that he saves, and not to the others.
Run dive(Who keeper, Cell aim, Status outcome) {
    // Relies on the order of the Status enumerators: whatever lies between these two counts as a
    // save, so a new value placed there changes the dive.
    const bool saves = isBetween(outcome, CONNECT_GK_PUNCHING, CONNECT_GK_AERIAL_BALL_CATCH);
    return {keeper, {GOAL.x - 1, saves ? aim.y : GOAL.y - flankOf(aim)}};
}

} // namespace

Phase shoot(Field& field, Who shooter) {
    const double range = distance(field.ball(), GOAL);
    if (range > 14)
        return shootAs(field, shooter, field.dice.chance(0.75) ? SHOOT_MID_RANGE : SHOOT_SPEED);
    // A weight of 0 takes a kind out of the draw, so lobs need more than 7 and pushes 7 or less.
    // At range 5 the weights add up to 11.5, and a push comes up about one time in four.
    const Status kind = field.dice.choose<Status>({{5, SHOOT_GENERAL},
                                                   {2, SHOOT_SPEED},
                                                   {1.5, SHOOT_TURNNING},
                                                   {range > 7 ? 1.2 : 0, SHOOT_LOBBING},
                                                   {range > 7 ? 0 : 3.0, SHOOT_PUSH}});
    return shootAs(field, shooter, kind);
}

Phase shootAs(Field& field, Who shooter, Status kind) {
    const Cell from = field.ball();
    const double range = distance(from, GOAL);
    // At close range the point is half-way to the goal, so that the defender does not end up
    // behind the goal line.
    const Cell inTheWay = along(from, GOAL, std::min(range / 2, double{TEN_YARDS}));
    const Who defender = field.nearest(opponentOf(shooter.side), inTheWay);
    // Works as a switch for the two weights below: a block is possible only beyond range 6 and
    // with the defender within 3 of the line of the shot.
    const double blocking = range > 6 && distance(field.at(defender), inTheWay) <= 3 ? 1 : 0;

    // At range 6 an open goal weight is 9 / 36 + 0.02 = 0.27 against 0.81 for the rest, with
    // blocks ruled out, so one shot in four goes in. The cap of 0.32 keeps shots from very near
    // from becoming certain.
    const Status outcome = field.dice.choose<Status>({
        {goalWeight(field, shooter.side, std::min(9 / (range * range), 0.32) + 0.02), CONNECT_GOAL_IN},
        {0.22, CONNECT_GK_SHOOTING_BALL_CATCH},
        {0.13, CONNECT_GK_PUNCHING},
        {0.06, CONNECT_GK_CLEAR},
        {0.10 * blocking, CONNECT_DEFENCE_TOUCH_OUT},
        {0.10 * blocking, CONNECT_DEFENCE_CLEAR},
        {0.03, CONNECT_CROSS_BAR},
        {0.03, CONNECT_GOAL_POST},
        {0.16, CONNECT_OVER_CROSS_BAR},
        {0.18, CONNECT_BESIDE_GOAL_POST},
    });
    const Cell aim = aimFor(field, outcome);
    const Who keeper = keeperAgainst(shooter);
    const bool blocked = outcome == CONNECT_DEFENCE_TOUCH_OUT || outcome == CONNECT_DEFENCE_CLEAR;
    // A defender who blocks gets all the way into the line of the shot; one who does not takes a
    // single step towards it.
    const Cell lunge = blocked ? inTheWay : towards(field.at(defender), inTheWay, 1);
    field.play({kind,
                shooter,
                aim,
                defender.index,
                {dive(keeper, aim, outcome), {defender, lunge}, {shooter, along(from, aim, 1)}},
                WALK});
    return conclude(field, shooter, outcome, blocked ? defender : keeper);
}

Phase strikePenalty(Field& field, Who taker) {
    // The misses add up to 1, so a weight of 3 scores three times in four. With a lead of two it
    // is 1.8 against 1, or about 64 in 100.
    const Status outcome = field.dice.choose<Status>({{goalWeight(field, taker.side, 3), CONNECT_GOAL_IN},
                                                      {0.3, CONNECT_GK_SHOOTING_BALL_CATCH},
                                                      {0.4, CONNECT_GK_PUNCHING},
                                                      {0.15, CONNECT_GOAL_POST},
                                                      {0.15, CONNECT_OVER_CROSS_BAR}});
    const Cell aim = aimFor(field, outcome);
    const Who keeper = keeperAgainst(taker);
    field.play(
        {CONNECT_PENALTY_KICK_NEXT1, taker, aim, KEEPER, {dive(keeper, aim, outcome), {taker, PENALTY_SPOT}}, WALK});
    return conclude(field, taker, outcome, keeper);
}

} // namespace standin
