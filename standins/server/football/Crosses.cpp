/*
 * Plays balls from the flank into the box and settles who meets them. cross may end in a block;
 * otherwise it goes on to deliver, which picks a runner, plays the delivery and draws between a
 * finish, a defender's touch and the keeper. Unless the runner or the keeper simply keeps the
 * ball, the move passes on to shootAs, afterClearance or duel.
 */
#include "standins/server/football/Moves.h"

namespace standin {
namespace {

using enum Status;

/// The keeper comes for a high ball, and holds it or punches it.
Phase keeperComes(Field& field, Who attacker, Cell dropZone, Status status) {
    // A catch is the keeper's own tic, while a punch stays the attacker's, with the keeper as the
    // other player. afterClearance then reads that status to shorten the ball's flight.
    const Who keeper = keeperAgainst(attacker);
    const Cell met = towards(field.at(keeper), dropZone + Cell{1, 0}, 3);
    if (status == CONNECT_GK_AERIAL_BALL_CATCH) {
        field.play({status, keeper, met, attacker.index, {{keeper, met}}, WALK});
        return {Situation::KeeperHasBall, keeper};
    }
    field.play({status, attacker, met, KEEPER, {{keeper, met}, {attacker, field.at(attacker)}}, WALK});
    return afterClearance(field, attacker.side);
}

/// The nearest defender gets a head or a boot to the ball.
Phase defenderGetsThere(Field& field, Who attacker, Cell spot, Status status) {
    // The attacker remains the ball player of the tic, and the defender is named as his opponent.
    const Who defender = field.nearest(opponentOf(attacker.side), spot);
    const Cell met = towards(field.at(defender), inside(spot), REACH);
    field.play({status, attacker, met, defender.index, {{defender, met}, {attacker, field.at(attacker)}}, WALK});
    return afterClearance(field, attacker.side);
}

Status firstTimeFinish(Field& field) {
    // Beyond a distance of 6 the push has weight 0 and cannot be drawn; within it, it takes 2 of
    // 11.2, about 18%.
    const bool closeIn = distance(field.ball(), GOAL) <= 6;
    return field.dice.choose<Status>(
        {{6, SHOOT_HEADING}, {2, SHOOT_VOLLEY}, {1.2, SHOOT_DIVING}, {closeIn ? 2.0 : 0.0, SHOOT_PUSH}});
}

} // namespace

Phase cross(Field& field, Who crosser) {
    if (field.dice.chance(0.2 * field.risk(crosser.side)))
        return defenderGetsThere(field, crosser, along(field.ball(), PENALTY_SPOT, 2), CONNECT_DEFENCE_TOUCH_OUT);
    return deliver(field, crosser, isDribble(field.last()) ? DRIBBLE_CROSS : BREAK_CROSS);
}

Phase deliver(Field& field, Who crosser, Status status) {
    const double risk = field.risk(crosser.side);
    const Cell aim{field.dice.between(47, 51), field.dice.between(13, 21)};
    std::vector<Who> runners = field.byDistance(crosser.side, aim);
    // The crosser may be nearest to the aim himself. Without him the list must still hold a
    // team-mate, as its front is taken unchecked.
    std::erase(runners, crosser);
    const Who target = runners.front();

    // Read before the delivery is played, while the corner is still the last status. At a risk of
    // 1, the keeper comes in 22% of cases and a duel follows in about 9%; neither records a
    // delivery.
    if (field.last() == STOP_CORNER_KICK) {
        if (field.dice.chance(0.22 * risk))
            return keeperComes(field, crosser, aim,
                               field.dice.chance(0.5) ? CONNECT_GK_PUNCHING : CONNECT_GK_AERIAL_BALL_CATCH);
        if (field.dice.chance(0.12 * risk))
            return duel(field, COMPETE_LOOSE_BALL, aim, crosser.side, 0.3);
    }

    const Cell landing = towards(field.at(target), aim, REACH + 1);
    const Who marker = field.nearest(opponentOf(crosser.side), landing);
    const Cell marking = towards(field.at(marker), landing + Cell{1, flankOf(field.ball())}, REACH);
    const Cell followThrough = towards(field.at(crosser), aim, 1);
    field.play(
        {status, target, landing, marker.index, {{target, landing}, {marker, marking}, {crosser, followThrough}}});
    // The runner's reach limits the landing, so the ball may drop outside the box; he then just
    // plays on.
    if (!isInBox(landing))
        return {Situation::OpenPlay, target};

    const double keepersBall = landing.x >= 49 ? risk : 0;
    // The heading only stands for the attacker getting there first; firstTimeFinish draws the
    // actual shot. At a risk of 1 that is 5.5 of 11.8, or 47%, and 61% when the ball lands short
    // of column 49, where the keeper's weights are 0.
    const Status outcome = field.dice.choose<Status>({{5.5, SHOOT_HEADING},
                                                      {2.5 * risk, CONNECT_DEFENCE_CLEAR},
                                                      {1.0 * risk, CONNECT_DEFENCE_TOUCH_OUT},
                                                      {1.6 * keepersBall, CONNECT_GK_AERIAL_BALL_CATCH},
                                                      {1.2 * keepersBall, CONNECT_GK_PUNCHING}});
    if (isShot(outcome))
        return shootAs(field, target, firstTimeFinish(field));
    if (outcome == CONNECT_DEFENCE_CLEAR || outcome == CONNECT_DEFENCE_TOUCH_OUT)
        return defenderGetsThere(field, target, marking, outcome);
    return keeperComes(field, target, landing, outcome);
}

} // namespace standin
