/*
 * Chooses and plays what a player does with the ball at his feet. openPlay() weighs the moves by
 * where the ball is, how close the nearest opponent stands and what the last tic was, draws one
 * and calls it. Carrying the ball and beating a man are played here, and both leave the same
 * player on the ball; the other moves are handed on.
 */
#include "standins/server/football/Moves.h"

namespace standin {
namespace {

using enum Status;
using Move = Phase (*)(Field&, Who);

bool isRun(Status status) {
    return status == DRIBBLE_ALONE || status == DRIBBLE_FORWARD;
}

/// Up the pitch; then for goal, or for the goal line if he is a winger.
Cell headingFrom(Cell cell) {
    // A player at (40, 12) is 5 rows from the middle and makes for (51, 15). One at (40, 4) is 13
    // rows out and keeps to his row, until he is past column 48 and turns inside as well.
    const bool cutsInside = cell.x > 36 && (widthOf(cell) < 10 || cell.x > 48);
    return cutsInside ? Cell{51, GOAL.y + 2 * flankOf(cell)} : Cell{52, cell.y};
}

Cell runWithBall(Field& field, double length) {
    const Cell from = field.ball();
    return inside(towards(from, headingFrom(from), length) + Cell{0, field.dice.between(-1, 1)}, 2);
}

Phase carry(Field& field, Who carrier) {
    const Cell ahead = towards(field.ball(), headingFrom(field.ball()), 4);
    const double room = distance(field.at(field.nearest(opponentOf(carrier.side), ahead)), ahead);
    // A run under way goes on even when there is little room. Otherwise a room of 2 gives a
    // dribble of 3 cells, while 4 or 5 gives a run of 5.
    const bool breaksAway = room > 3 || isRun(field.last());
    const Status status = !breaksAway ? ATTACT_DRIBBLE : room > 4.5 ? DRIBBLE_ALONE : DRIBBLE_FORWARD;
    const Cell to = runWithBall(field, breaksAway ? 5 : 3);
    field.play({status, carrier, to, NOBODY, {{carrier, to}}});
    return {Situation::OpenPlay, carrier};
}

Phase takeOn(Field& field, Who carrier) {
    const Cell from = field.ball();
    const Who beaten = field.nearest(opponentOf(carrier.side), from);
    const Cell to = runWithBall(field, 5);
    const Status status = field.dice.chance(0.5) ? BREAK_TACKLE : BREAK_DRIBBLE;
    // The beaten man gets one cell along the path while the carrier covers about five, which
    // leaves him behind.
    field.play({status, carrier, to, beaten.index, {{carrier, to}, {beaten, along(from, to, 1)}}});
    return {Situation::OpenPlay, carrier};
}

double urgeToShoot(Cell ball) {
    const double range = distance(ball, GOAL);
    // The nearer the goal line, the narrower the range of rows to shoot from: at column 52 it is 2
    // + 1.5 * 2 = 5 rows from the middle.
    const bool tightAngle = widthOf(ball) > 2 + 1.5 * (GOAL.x - ball.x);
    if (tightAngle || range > 19)
        return 0;
    return range <= 8 ? 40 : range <= 12 ? 12 : range <= 15 ? 4 : 1.2;
}

double urgeToCross(Cell ball) {
    if (widthOf(ball) < 8 || ball.x < 40)
        return 0;
    return ball.x >= 46 ? 20 : 5;
}

} // namespace

Phase openPlay(Field& field, Who carrier) {
    const Cell ball = field.ball();
    const Side defence = opponentOf(carrier.side);
    const bool pressed = distance(field.at(field.nearest(defence, ball)), ball) <= 4;
    const bool hasRoad = distance(ball, headingFrom(ball)) > 3;
    const bool justWonIt = isBetween(field.last(), DEFENCE_TACKLE, DEFENCE_BLOCKING) ||
                           isBetween(field.last(), COMPETE_LOOSE_BALL, COMPETE_BODY_BATTLE);

    const double hunger = field.fate[defence] == Fate::MustScore ? 8 : 1;
    // Scales both ways of being stopped. Under ordinary pressure a challenge weighs 1.1 and a foul
    // 0.75, against 6 for a pass; right after winning the ball they drop to 0.33 and 0.225.
    const double risk = !pressed ? 0 : field.risk(carrier.side) * hunger * (justWonIt ? 0.3 : 1);
    const double urgeToCarry = isRun(field.last()) ? 4 : ball.x < 18 ? 0.6 : 1.5;

    const Move move = field.dice.choose<Move>({
        {6, pass},
        {hasRoad ? urgeToCarry : 0, carry},
        {hasRoad && pressed && ball.x > 22 ? 1.1 : 0, takeOn},
        {urgeToShoot(ball), shoot},
        {urgeToCross(ball), cross},
        {risk * 1.1, challenge},
        {risk * 0.75, foul},
    });
    return move(field, carrier);
}

} // namespace standin
