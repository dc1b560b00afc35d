/*
 * Plays out the contests for the ball: challenges, fouls, offsides, duels, and balls that are
 * cleared or go out. Each phase function draws from the field's dice, records tics with field.play
 * and returns the phase that follows, often by handing over to another one. Order matters, since
 * afterClearance reads the last status and the ball from the field and so has to come straight
 * after the tic of the touch.
 */
#include "standins/server/football/Moves.h"

namespace standin {
namespace {

using enum Status;

/// A formation has room for two players who were sent off.
constexpr std::size_t FEWEST_OUTFIELD = 8;

// The values index the tables in foulStatus, so the order must match there.
enum class Card { None, Yellow, Red };

// Draws by weight. For an unbooked player who stops an attack, the weights 1, 0.5 and 0.025 make a
// yellow card about 33% likely and a red one under 2%. Once the side has no outfield player to
// spare, canGo is 0, which rules out both a red card and a second yellow.
Card refereesVerdict(Field& field, Who offender, bool stopsAnAttack) {
    const Lineup& lineup = field.lineups[offender.side];
    const double canGo = lineup.outfield().size() > FEWEST_OUTFIELD ? 1 : 0;
    const double severity = stopsAnAttack ? 1 : 0.5;
    // A booked player takes more care, and the referee thinks twice.
    const double booking = lineup.members[offender.index].booked ? 0.5 * canGo : 1;
    return field.dice.choose<Card>(
        {{1, Card::None}, {0.5 * severity * booking, Card::Yellow}, {0.025 * severity * canGo, Card::Red}});
}

Status foulStatus(Card card, bool byAttacker) {
    constexpr Status BY_ATTACKER[] = {ATTACK_FOUL, ATTACK_YELLOW_CARD, ATTACK_RED_CARD};
    constexpr Status BY_DEFENDER[] = {DEFENCE_FOUL, DEFENCE_YELLOW_CARD, DEFENCE_RED_CARD};
    return (byAttacker ? BY_ATTACKER : BY_DEFENDER)[static_cast<int>(card)];
}

void book(Lineup::Member& offender, Card card) {
    // Tested before `booked` is updated; the other way round, a first yellow card would already
    // send the player off.
    offender.sentOff = card == Card::Red || (card == Card::Yellow && offender.booked);
    offender.booked |= card == Card::Yellow;
}

void riskInjury(Field& field, Tic& tic, Who player) {
    Lineup::Member& member = field.lineups[player.side].members[player.index];
    // A player who is already injured is skipped before the draw, so he uses up no dice.
    if (!member.injured && field.dice.chance(0.04)) {
        member.injured = true;
        tic.injury = player;
    }
}

} // namespace

// The tests run in turn, so each chance applies to what the earlier ones left. Out wide, 45% are
// touches out, about 19% duels and 36% tackles; elsewhere it is 35% duels and 65% tackles.
Phase challenge(Field& field, Who carrier) {
    const Cell ball = field.ball();
    const Who defender = field.nearest(opponentOf(carrier.side), ball);
    if (widthOf(ball) >= 12 && field.dice.chance(0.45)) {
        const Cell touch = inside(ball + Cell{1, flankOf(ball)});
        field.play(
            {CONNECT_DEFENCE_TOUCH_OUT, carrier, touch, defender.index, {{defender, touch}, {carrier, ball}}, WALK});
        return afterClearance(field, carrier.side);
    }
    if (field.dice.chance(0.35))
        return duel(field, COMPETE_BODY_BATTLE, inside(ball + Cell{2, 0}), defender.side, 0.6);

    const Cell won = inside(ball + Cell{-2, field.dice.between(-2, 2)});
    Tic& tackle =
        field.play({DEFENCE_TACKLE, defender, won, carrier.index, {{defender, won}, {carrier, ball + Cell{1, 0}}}});
    // Adds the injury to the tackle's tic through the reference that play returned.
    riskInjury(field, tackle, carrier);
    return {Situation::OpenPlay, defender};
}

Phase foul(Field& field, Who carrier) {
    const Who defender = field.nearest(opponentOf(carrier.side), field.ball());
    // The draws stand inside braces, which are evaluated from left to right, so their order is
    // fixed.
    const Cell spot = inside(field.ball() + Cell{field.dice.between(1, 2), field.dice.between(-1, 1)}, 2);
    // Attackers only give fouls away in the other half, so that theirs is never a penalty.
    const bool byAttacker = spot.x > CENTRE_SPOT.x && field.dice.chance(0.3);
    const Who offender = byAttacker ? carrier : defender;
    const Who victim = byAttacker ? defender : carrier;
    const Card card = refereesVerdict(field, offender, byAttacker || spot.x > CENTRE_SPOT.x);

    const Cell lunge = towards(spot, field.at(offender), 1);
    field.play({foulStatus(card, byAttacker), victim, spot, offender.index, {{victim, spot}, {offender, lunge}}, WALK});
    // Booked after the foul's tic is played and before the restart, which thus finds the lineup
    // already updated.
    book(field.lineups[offender.side].members[offender.index], card);
    return !byAttacker && isInBox(spot) ? penalty(field, victim.side) : freeKick(field, victim.side);
}

Phase offside(Field& field, Who offender) {
    const Side defence = opponentOf(offender.side);
    const Cell caught = inside(field.at(offender) + Cell{2, 0}, 2);
    // The tic belongs to the side that restarts, yet its ball player is the offender.
    field.play({ATTACK_OFFSIDE, {defence, offender.index}, caught, NOBODY, {{offender, caught}}, WALK});
    return freeKick(field, defence);
}

// `odds` is the chance of the favoured side. The side is drawn first and its nearest player then
// wins, however far off he is. If the loser ends three or more from the ball, the tic becomes a
// loose ball without an opponent, though he still moves.
Phase duel(Field& field, Status status, Cell spot, Side favoured, double odds) {
    const Side winners = field.dice.chance(odds) ? favoured : opponentOf(favoured);
    const Who winner = field.nearest(winners, spot);
    const Cell won = towards(field.at(winner), inside(spot), REACH);
    const Who loser = field.nearest(opponentOf(winners), won);
    const Cell beaten = towards(field.at(loser), towards(won, field.at(loser), 1.4), REACH);
    const bool contested = distance(beaten, won) < 3;
    field.play({contested ? status : COMPETE_LOOSE_BALL,
                winner,
                won,
                contested ? loser.index : NOBODY,
                {{winner, won}, {loser, beaten}}});
    return {Situation::OpenPlay, winner};
}

Phase afterClearance(Field& field, Side attack) {
    const Cell ball = field.ball();
    const Status touch = field.last();
    const bool deflected = touch == CONNECT_DEFENCE_TOUCH_OUT;
    // The 4 tilts the choice towards a corner: 8 columns from the goal line and 5 rows from the
    // touch line give 8 < 9, a corner, while 9 columns give a throw-in.
    const bool nearerGoalLine = GOAL.x - ball.x < GOAL.y - widthOf(ball) + 4;
    if (deflected ? nearerGoalLine : field.dice.chance(touch == CONNECT_DEFENCE_CLEAR ? 0.15 : 0.45))
        return outOverGoalLine(field, {Situation::Corner, {attack}});
    if (deflected)
        return outOverTouchLine(field, ball, attack);

    // Deflections have all returned by now. A punch travels less far than a clearance and is not
    // sent over the touch line here.
    const bool hoofed = touch != CONNECT_GK_PUNCHING;
    const int length = hoofed ? field.dice.between(9, 15) : field.dice.between(5, 9);
    const Cell landing = ball + Cell{-length, flankOf(ball) * field.dice.between(0, 9)};
    if (hoofed && widthOf(landing) > 10)
        return outOverTouchLine(field, landing, attack);
    return duel(field, COMPETE_LOOSE_BALL, landing, attack, 0.45);
}

Phase outOverTouchLine(Field& field, Cell near, Side throwers) {
    // One row beyond the pitch: with GOAL.y at 17, a flank of -1 or 1 gives row -1 or 35.
    const Cell out{inside(near + Cell{2, 0}, 3).x, GOAL.y + flankOf(near) * (GOAL.y + 1)};
    field.play({CONNECT_TOUCH_LINE_OUT, field.nearest(throwers, out), out, NOBODY, {}, STAND});
    return {Situation::ThrowIn, {throwers}};
}

Phase outOverGoalLine(Field& field, Phase restart) {
    const Cell ball = field.ball();
    // The lower limit keeps the ball wide of the goal and the upper one short of the corner: a
    // width of 13 plus 3 is cut to 15.
    const int width = std::clamp(widthOf(ball) + field.dice.between(0, 3), HALF_GOAL + 3, 15);
    const Cell out{LAST_COLUMN + 1, GOAL.y + flankOf(ball) * width};
    // A corner names only its side, so someone has to be found to fetch the ball.
    const Who fetcher = restart.situation == Situation::Corner ? field.nearest(restart.who.side, out) : restart.who;
    field.play({CONNECT_GOAL_LINE_OUT, fetcher, out, NOBODY, {}, STAND});
    return restart;
}

} // namespace standin
