/*
 * Plays the moves that bring the ball back into play, and the keeper's distribution. Each function
 * plays one or more tics on the field and returns the phase from which the match goes on, often by
 * handing over to a pass, a cross, a duel or a shot. In crowded set pieces the players with a
 * fixed job enter the list of runs first, and takePlaces then fills the tables' places with
 * players who are not in it yet. The tic for the restart comes before the follow-up, which starts
 * from the ball and the players as that tic left them.
 */
#include "standins/server/football/Moves.h"

#include <span>

namespace standin {
namespace {

using enum Status;

/// Where the outfield players stand at a corner from the bottom flag, the places that matter most first.
constexpr Cell CORNER_ATTACK[] = {{50, 20}, {49, 15}, {47, 18}, {46, 13}, {45, 22},
                                  {42, 17}, {40, 26}, {31, 12}, {30, 21}};
// Ten places against the attack's nine, because one attacker is away at the flag.
constexpr Cell CORNER_DEFENCE[] = {{53, 20}, {52, 14}, {51, 17}, {52, 23}, {49, 18},
                                   {48, 12}, {47, 21}, {44, 16}, {42, 23}, {33, 17}};
/// The same for a free kick that is swung in from the bottom half.
constexpr Cell FREE_KICK_ATTACK[] = {{45, 19}, {45, 15}, {44, 12}, {43, 17}, {39, 14}};
constexpr Cell FREE_KICK_DEFENCE[] = {{47, 20}, {47, 17}, {47, 14}, {46, 11}, {46, 23}, {42, 15}};
/// At a penalty they alternate around the edge of the box, ready for a rebound.
constexpr Cell PENALTY_ATTACK[] = {{44, 23}, {43, 13}, {45, 9},  {41, 18}, {36, 26},
                                   {35, 10}, {29, 20}, {28, 13}, {26, 27}};
constexpr Cell PENALTY_DEFENCE[] = {{43, 21}, {44, 11}, {45, 25}, {42, 15}, {45, 7},
                                    {44, 27}, {40, 22}, {39, 12}, {33, 19}, {31, 15}};

/// The player whom the manager chose for this job, or the nearest when he is not on the pitch.
Who takerOf(const Field& field, Side side, Role role, Cell spot) {
    const int chosen = field.lineups[side].roles[role];
    return field.lineups[side].isOutfield(chosen) ? Who{side, chosen} : field.nearest(side, spot);
}

/// Fills these places, turned to the flank of the kick, each with the side's nearest player who has no job yet.
void takePlaces(const Field& field, Side side, std::span<const Cell> places, int flank, std::vector<Run>& runs) {
    for (const Cell place : places) {
        // With flank -1 a place two rows beyond GOAL.y lands two rows short of it. The column
        // stays the same.
        const Cell cell{place.x, GOAL.y + (place.y - GOAL.y) * flank};
        std::vector<Who> idle = field.byDistance(side, cell);
        // The list of runs is also the record of who is busy. A player who was given a place in an
        // earlier round drops out here, so nobody is sent to two places, and the order of the
        // table decides who is picked first.
        std::erase_if(idle, [&](Who who) { return std::ranges::find(runs, who, &Run::who) != runs.end(); });
        // A side with fewer free players than places leaves the last ones empty.
        if (!idle.empty())
            runs.push_back({idle.front(), cell});
    }
}

// Four defenders form the wall and the taker shoots at once. The negative distance puts him behind
// the ball, on the line to the goal.
Phase directFreeKick(Field& field, Who taker) {
    const Cell ball = field.ball();
    const Cell wall = along(ball, GOAL, TEN_YARDS);
    const std::vector<Who> defenders = field.byDistance(opponentOf(taker.side), wall);
    std::vector<Run> runs{{taker, along(ball, GOAL, -1.5)}};
    // The four stand at -1, 0, 1 and 2 rows from the centre of the wall, counted towards the
    // ball's flank, so the longer part covers the outer side.
    for (int brick = 0; brick < 4; ++brick)
        runs.push_back({defenders[brick], wall + Cell{0, (brick - 1) * flankOf(ball)}});
    // This tic has to come before the shot, because shootAs takes the ball and the defenders'
    // places from the field.
    field.play({STOP_FREE_KICK, taker, ball, NOBODY, runs, TAKE_UP_PLACES});
    return shootAs(field, taker, field.dice.chance(0.7) ? SHOOT_MID_RANGE : SHOOT_SPEED);
}

Phase swungInFreeKick(Field& field, Who taker) {
    const Cell ball = field.ball();
    const Side defence = opponentOf(taker.side);
    const Cell wall = along(ball, GOAL, TEN_YARDS);
    // The single man in the wall is listed before takePlaces runs, which could otherwise send him
    // into the box as well.
    std::vector<Run> runs{{taker, along(ball, PENALTY_SPOT, -1.5)}, {field.nearest(defence, wall), wall}};
    takePlaces(field, taker.side, FREE_KICK_ATTACK, flankOf(ball), runs);
    takePlaces(field, defence, FREE_KICK_DEFENCE, flankOf(ball), runs);
    field.play({STOP_FREE_KICK, taker, ball, NOBODY, runs, TAKE_UP_PLACES});
    return deliver(field, taker, BREAK_CROSS);
}

/// The keeper keeps the ball for two tics while the teams move up.
void waitForShape(Field& field, Who keeper, Status first, Status second, int stepsOut) {
    for (const Status status : {first, second}) {
        // He steps out only while that keeps the ball short of column 8. With two steps, a ball at
        // column 3 goes to 5 and then to 7, while one at column 6 stays, since 6 + 2 is not below
        // 8. The ball is read again for each tic, so the second step starts where the first ended.
        const Cell cell = field.ball() + Cell{field.ball().x + stepsOut < 8 ? stepsOut : 0, 0};
        field.play({status, keeper, cell, NOBODY, {{keeper, cell}}, RUN, Pattern::KeepersKick});
    }
}

} // namespace

Phase kickOff(Field& field, Side side) {
    // Two forwards stand over the ball, and one touches it to the other.
    std::vector<int> forwards = field.lineups[side].outfield();
    // Low codes are the most advanced, 1 to 7 being the front line, so the sort puts the two
    // foremost players first and the deepest one last.
    std::ranges::sort(forwards, {}, [&](int index) { return field.lineups[side].members[index].position; });
    const Who kicker{side, forwards[0]};
    const Who partner{side, forwards[1]};
    const std::vector<Run> runs{{kicker, CENTRE_SPOT + Cell{0, -1}}, {partner, CENTRE_SPOT + Cell{-1, 2}}};
    field.play({STOP_KICK_OFF, partner, CENTRE_SPOT, NOBODY, runs, FROM_ANYWHERE, Pattern::KickOff});

    // Looks nine columns behind the spot and three rows to a random side, so that kick-offs do not
    // all go the same way.
    const Who midfielder = field.nearest(side, CENTRE_SPOT + Cell{-9, 3 * field.dice.sign()});
    // In a thin midfield the nearest player may be one of the two at the ball. The pass then goes
    // to the last in the sorted list instead.
    const Who receiver = midfielder == partner || midfielder == kicker ? Who{side, forwards.back()} : midfielder;
    const Cell to = field.at(receiver) + Cell{1, 0};
    field.play({ATTACT_SHORT_PASS, receiver, to, NOBODY, {{receiver, to}}});
    return {Situation::OpenPlay, receiver};
}

Cell goalKickSpot(Cell ball) {
    return {3, GOAL.y + 3 * flankOf(ball)};
}

// Four in five goal kicks go long at once. For the others the keeper waits on the spot for two
// tics, with no steps out, before he passes short.
Phase goalKick(Field& field, Who keeper) {
    const Cell spot = goalKickSpot(field.ball());
    field.play({STOP_GOAL_KICK, keeper, spot, NOBODY, {{keeper, spot}}, FROM_ANYWHERE, Pattern::KeepersKick});
    if (field.dice.chance(0.8))
        return longKick(field, keeper);
    waitForShape(field, keeper, CONNECT_GOAL_KICK_NEXT1, CONNECT_GOAL_KICK_NEXT2, 0);
    return shortPass(field, keeper);
}

// Unlike at a goal kick he may carry the ball forward while he waits, and long and short are then
// equally likely.
Phase distribute(Field& field, Who keeper) {
    waitForShape(field, keeper, CONNECT_GK_CATCH_NEXT1, CONNECT_GK_CATCH_NEXT2, 2);
    return field.dice.chance(0.5) ? longKick(field, keeper) : shortPass(field, keeper);
}

Phase throwIn(Field& field, Side side) {
    const Cell spot = inside(field.ball(), 0);
    const std::vector<Who> near = field.byDistance(side, spot);
    const Who thrower = near[0];
    const Who receiver = near[1];
    // The receiver comes to a point seven from the thrower, on the line to where he stands now.
    const Cell offer = inside(along(spot, inside(field.at(receiver), 5), 7), 3);
    field.play({STOP_THROW_IN, thrower, spot, NOBODY, {{thrower, spot}, {receiver, offer}}});

    const Cell to = towards(offer, spot, 1);
    // About one throw in seven is contested. The duel then decides what follows, and the pass
    // below is not played.
    if (field.dice.chance(0.15))
        return duel(field, COMPETE_BODY_BATTLE, to, opponentOf(side), 1);
    field.play({ATTACT_SHORT_PASS, receiver, to, NOBODY, {{receiver, to}}});
    return {Situation::OpenPlay, receiver};
}

Phase corner(Field& field, Side side) {
    const int flank = flankOf(field.ball());
    // Flank -1 gives row 0 and flank 1 gives twice GOAL.y, so the flag is the one on the side
    // where the ball is.
    const Cell flag{LAST_COLUMN, GOAL.y + flank * GOAL.y};
    const Who taker = takerOf(field, side, flank < 0 ? CORNER_LEFT : CORNER_RIGHT, flag);
    // Both are listed before the places are filled, so neither can be drawn into the box as one of
    // the crowd.
    std::vector<Run> runs{{taker, flag}, {keeperAgainst(taker), GOAL + Cell{-1, 0}}};
    takePlaces(field, side, CORNER_ATTACK, flank, runs);
    takePlaces(field, opponentOf(side), CORNER_DEFENCE, flank, runs);
    field.play({STOP_CORNER_KICK, taker, flag, NOBODY, runs});
    return deliver(field, taker, BREAK_CROSS);
}

Phase freeKick(Field& field, Side side) {
    // The view is turned before the ball is read, because the distances and columns below are
    // measured towards the goal that this side attacks.
    field.viewFrom(side);
    const Cell ball = field.ball();
    // Both limits have to hold. A ball 15 away and 5 rows off the middle is shot directly; at 12
    // rows off the angle is too narrow and the next test decides.
    if (distance(ball, GOAL) <= 18 && widthOf(ball) <= 9)
        return directFreeKick(field, takerOf(field, side, flankOf(ball) < 0 ? FREE_KICK_LEFT : FREE_KICK_RIGHT, ball));
    if (ball.x >= 36)
        return swungInFreeKick(field, takerOf(field, side, FREE_KICK_LONG, ball));

    // Further back the roles do not count: whoever is nearest takes it and passes short.
    const Who taker = field.nearest(side, ball);
    field.play({STOP_FREE_KICK, taker, ball, NOBODY, {{taker, ball + Cell{-1, 0}}}});
    return shortPass(field, taker);
}

Phase penalty(Field& field, Side side) {
    field.viewFrom(side);
    const Who taker = takerOf(field, side, PENALTY_TAKER, PENALTY_SPOT);
    std::vector<Run> runs{{taker, PENALTY_SPOT + Cell{-2, 0}}, {keeperAgainst(taker), GOAL}};
    // The kick is central, so flank 1 leaves both tables as they are written.
    takePlaces(field, side, PENALTY_ATTACK, 1, runs);
    takePlaces(field, opponentOf(side), PENALTY_DEFENCE, 1, runs);
    field.play({STOP_PENALTY_KICK, taker, PENALTY_SPOT, NOBODY, runs});
    return strikePenalty(field, taker);
}

} // namespace standin
