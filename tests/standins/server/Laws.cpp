/*
 * Reads a finished match tic by tic and returns a text for each breach it finds. Inspector keeps
 * its own record of cards, positions and ends, and compares a tic with that record and with the
 * tic before. The order within a tic matters: changes are booked before the checks, cards and the
 * change of ends after them. Several checks compare statuses by range, so they rest on the order
 * of the Status values.
 */
#include "Laws.h"

#include <algorithm>
#include <cmath>
#include <set>

using namespace standin;
using enum Status;

namespace {

constexpr Side SIDES[] = {Side::Home, Side::Away};

double distance(Cell a, Cell b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool isOnPitch(Cell cell) {
    return cell.x >= 0 && cell.x <= 54 && cell.y >= 0 && cell.y <= 34;
}

bool isFoul(Status status) {
    return isBetween(status, ATTACK_FOUL, DEFENCE_RED_CARD) && status != ATTACK_OFFSIDE;
}

bool isStrike(Status status) {
    return isShot(status) || status == CONNECT_PENALTY_KICK_NEXT1;
}

bool isMiss(Status status) {
    return status == CONNECT_OVER_CROSS_BAR || status == CONNECT_BESIDE_GOAL_POST;
}

bool isCatch(Status status) {
    return isBetween(status, CONNECT_GK_SHOOTING_BALL_CATCH, CONNECT_GK_AERIAL_BALL_CATCH);
}

/// Whether `cause` is settled by `effect`.
bool leadsTo(Status cause, Status effect) {
    // The groups are asked first, so the switch sees only statuses that are in none of them. After
    // a miss the period may end at once, without the goal kick.
    if (isStrike(cause))
        return isBetween(effect, CONNECT_GOAL_IN, CONNECT_GK_SHOOTING_BALL_CATCH) || isMiss(effect);
    if (isFoul(cause))
        return effect == STOP_FREE_KICK || effect == STOP_PENALTY_KICK;
    if (isCatch(cause))
        return effect == CONNECT_GK_CATCH_NEXT1;
    if (isMiss(cause))
        return effect == STOP_GOAL_KICK || effect == INTERRUPT_PLAY || isPeriodEnd(effect);
    switch (cause) {
    case ATTACK_OFFSIDE: return effect == STOP_FREE_KICK;
    case CONNECT_GOAL_IN: return effect == CONNECT_GOAL_IN_NEXT1;
    case CONNECT_GOAL_IN_NEXT1: return effect == CONNECT_GOAL_IN_NEXT2;
    case CONNECT_GOAL_IN_NEXT2:
    case END_FIRST_HALF:
    case END_EXTRA_FIRST_HALF: return effect == STOP_KICK_OFF;
    case CONNECT_GOAL_LINE_OUT: return effect == STOP_GOAL_KICK || effect == STOP_CORNER_KICK || isPeriodEnd(effect);
    case CONNECT_TOUCH_LINE_OUT: return effect == STOP_THROW_IN || isPeriodEnd(effect);
    case STOP_PENALTY_KICK: return effect == CONNECT_PENALTY_KICK_NEXT1;
    case CONNECT_GOAL_KICK_NEXT1: return effect == CONNECT_GOAL_KICK_NEXT2;
    case CONNECT_GK_CATCH_NEXT1: return effect == CONNECT_GK_CATCH_NEXT2;
    case END_SECOND_HALF: return effect == STOP_KICK_OFF || effect == GAME_END;
    case INTERRUPT_PLAY: return effect == STOP_GOAL_KICK || !isRestart(effect);
    // Other play may lead to anything but a restart, and from CONNECT_GOAL_IN onwards not to a
    // change either.
    default: return !isRestart(effect) && !(effect == INTERRUPT_PLAY && cause >= CONNECT_GOAL_IN);
    }
}

/// Follows a match tic by tic, keeping its own books.
class Inspector {
public:
    // Keeps a reference to the tics, so the match must outlive the inspector.
    explicit Inspector(const Match& match) : _tics(match.tics) {
        for (const Side side : SIDES)
            for (int index = 0; index < STARTERS; ++index)
                _books[side][index].position = match.squads[side].players[index].position;
    }

    std::vector<std::string> inspect() {
        for (_now = 0; _now < _tics.size(); ++_now) {
            // The tic of a change already shows the new positions, so the books must be updated
            // before checkPlayers compares them.
            noteChange();
            checkSequence();
            checkPlayers();
            checkBall();
            // In the tic of his card the offender is still on the pitch. Booked any sooner, a
            // player sent off would be reported as not parked.
            noteCard();
            // Ends change only when a kick-off follows, so not after a second half that leads to
            // GAME_END. The checks above still need the old ends for this tic.
            if (isPeriodEnd(tic().curr) && tic().next == STOP_KICK_OFF)
                _attacksRight = opponentOf(_attacksRight);
        }
        return _breaches;
    }

private:
    struct Book {
        int position = 0;
        // A yellow adds 1 and a red 2, so 2 or more means sent off.
        int cards = 0;
    };

    const Tic& tic() const { return _tics[_now]; }
    const Tic& before() const { return _tics[_now == 0 ? 0 : _now - 1]; }
    bool isOff(Side side, int index) const { return _books[side][index].cards >= 2; }
    /// Columns from the side's own goal line.
    int depth(Side side, Cell cell) const { return side == _attacksRight ? cell.x : 54 - cell.x; }

    // Notes the breach and goes on, so one bad tic may add several.
    void require(bool holds, const char* law) {
        if (!holds)
            _breaches.push_back("tic " + std::to_string(_now) + " " + std::string(nameOf(tic().curr)) + ": " + law);
    }

    void noteChange() {
        require(tic().change.has_value() == (tic().curr == INTERRUPT_PLAY), "changes come with INTERRUPT_PLAY");
        const Change change = tic().change.value_or(Change{});
        for (const Substitution& swap : change.substitutions) {
            // Asked before the cards are cleared, as that would hide the dismissal. The place then
            // belongs to a new man, who does not inherit a yellow.
            require(!isOff(change.side, swap.out), "a player who was sent off is not replaced");
            _books[change.side][swap.out].cards = 0;
        }
        for (const PositionChange& move : change.positions)
            _books[change.side][move.player].position = move.position;
    }

    void noteCard() {
        const bool yellow = tic().curr == ATTACK_YELLOW_CARD || tic().curr == DEFENCE_YELLOW_CARD;
        // The offender is on the side that is not attacking. The call of at throws if di is no
        // valid place, whereas checkBall merely notes a foul without an offender.
        if (yellow || tic().curr == ATTACK_RED_CARD || tic().curr == DEFENCE_RED_CARD)
            _books[opponentOf(tic().attack)].at(tic().di).cards += yellow ? 1 : 2;
    }

    void checkSequence() {
        if (_now == 0)
            return require(tic().curr == STOP_KICK_OFF, "a match begins with a kick-off");
        require(tic().prev == before().curr && before().next == tic().curr, "prev and next name the neighbours");
        require(leadsTo(before().curr, tic().curr), "an effect follows its cause");
        // The tic before must already name the side that will restart. A kick-off is left out, as
        // after a goal it goes to the other side.
        if (isRestart(tic().curr) && tic().curr != STOP_KICK_OFF)
            require(tic().attack == before().attack, "a stoppage names the side that restarts");
        if (tic().prev == CONNECT_GOAL_IN_NEXT2)
            require(tic().attack != before().attack, "the side that conceded kicks off");
        if (isPass(tic().curr))
            require(tic().attack == before().attack && tic().bi != before().bi, "a pass goes to a team-mate");
        if (isDribble(tic().curr) || isStrike(tic().curr) || tic().curr == CONNECT_GOAL_IN)
            require(tic().attack == before().attack && tic().bi == before().bi, "he had the ball already");
    }

    void checkPlayers() {
        // Players are set in place at restarts and in a shoot-out, so they may move any distance
        // there. Otherwise 5 columns and 7 rows, about 8.6, are allowed, while 6 and 7, about 9.2,
        // are not.
        const bool placed =
            isRestart(tic().curr) || isBetween(tic().curr, PENALTY_SHOOT_OUT_START, PENALTY_SHOOT_OUT_AWAY);
        std::set<std::pair<int, int>> cells;
        for (const Side side : SIDES) {
            std::set<int> positions;
            for (int index = 0; index < STARTERS; ++index) {
                const auto [cell, position] = tic().players[side][index];
                // Comes before the skip for players sent off, so they too need a cell each. Cells
                // are unique across both sides, position codes within one side, and only code 36
                // may be shared.
                require(cells.insert({cell.x, cell.y}).second, "nobody stands on another's cell");
                require(positions.insert(position).second || position == 36, "a position code names one player");
                if (isOff(side, index)) {
                    require(cell.x == -1 || cell.x == 55, "a player who was sent off is parked");
                    continue;
                }
                require(isOnPitch(cell), "players stay on the pitch");
                require(position == _books[side][index].position, "positions change only by INTERRUPT_PLAY");
                require(placed || distance(cell, before().players[side][index].cell) < 9, "nobody teleports");
                if (tic().curr == STOP_KICK_OFF)
                    require(depth(side, cell) <= 27, "teams kick off from their own half");
            }
            if (tic().curr < END_FIRST_HALF)
                require(depth(side, tic().players[side][KEEPER].cell) <= 9, "keepers guard their own goal");
        }
        const Side defence = opponentOf(tic().attack);
        // At an offside, attack names the defending side, which gets the free kick, while bi is
        // the offender's place on the other side.
        require(!isOff(tic().curr == ATTACK_OFFSIDE ? defence : tic().attack, tic().bi), "the ball player is on");
        require(tic().di == NOBODY || !isOff(defence, tic().di), "his opponent is on");
    }

    void checkBall() {
        const Status status = tic().curr;
        const Cell ball = tic().ball;
        // Seen from the attacking side, the attacked goal line is column 54 at either end: a ball
        // in column 0 reads as 54 when the play goes left.
        const Cell seen{depth(tic().attack, ball), ball.y};
        if (status < SHOOT_GENERAL || isCatch(status) || isBetween(status, COMPETE_LOOSE_BALL, COMPETE_BODY_BATTLE))
            require(tic().players[tic().attack][tic().bi].cell == ball, "the ball player has the ball");
        if (isStrike(status))
            require(seen.x == 54 && std::abs(ball.y - 17) <= 3, "a shot names where it meets the goal line");
        if (isFoul(status)) {
            // The box is column 46 and beyond, rows 7 to 27. The equality below works both ways,
            // so a foul outside the box must not lead to a penalty.
            const bool inBox = seen.x >= 46 && std::abs(ball.y - 17) <= 10;
            require(inBox == (tic().next == STOP_PENALTY_KICK), "fouls in the box are penalties");
            require(tic().di > KEEPER, "a foul has an offender");
        }
        switch (status) {
        case ATTACK_OFFSIDE: return checkOffside();
        case CONNECT_GOAL_LINE_OUT: return require(ball.x == -1 || ball.x == 55, "the ball is over the goal line");
        case CONNECT_TOUCH_LINE_OUT: return require(ball.y == -1 || ball.y == 35, "the ball is over the touch line");
        case STOP_KICK_OFF: return require(ball == Cell{27, 17}, "on the centre spot");
        case STOP_GOAL_KICK: return require(seen.x == 3 && tic().bi == KEEPER, "the keeper's, from his goal area");
        case STOP_CORNER_KICK: return require(seen.x == 54 && ball.y % 34 == 0, "at a flag of the attacked goal");
        case STOP_THROW_IN: return require(ball.x == before().ball.x && ball.y % 34 == 0, "where it went out");
        case STOP_FREE_KICK: return require(ball == before().ball, "where the offence was");
        case STOP_PENALTY_KICK: return require(seen == Cell{48, 17}, "on the penalty spot");
        // Takes the ball's own column and not the one seen by the attack, as both sides shoot at
        // the same end.
        case PENALTY_SHOOT_OUT_HOME:
        case PENALTY_SHOOT_OUT_AWAY: return require(ball == Cell{48, 17}, "at the right-hand goal");
        default: return;
        }
    }

    void checkOffside() {
        const Side defence = tic().attack;
        // Places come from the tic before, when the ball was played. Depth counts from the
        // defenders' goal line and must be smaller than that of each outfield defender: at depth
        // 10, a defender also at 10 is a breach. Players sent off are skipped, as their parking
        // column would count as a depth.
        const int offender = depth(defence, before().players[opponentOf(defence)][tic().bi].cell);
        for (int index = 1; index < STARTERS; ++index)
            require(isOff(defence, index) || offender < depth(defence, before().players[defence][index].cell),
                    "he was behind the last defender when the ball was played");
    }

    const std::vector<Tic>& _tics;
    std::size_t _now = 0;
    Side _attacksRight = Side::Home;
    PerSide<std::array<Book, STARTERS>> _books;
    std::vector<std::string> _breaches;
};

} // namespace

std::vector<std::string> breachesOfTheLaws(const Match& match) {
    std::vector<std::string> breaches = Inspector(match).inspect();
    const int halfTime = match.find(END_FIRST_HALF);
    if (halfTime < 180 || halfTime > 199)
        breaches.push_back("half time comes at tic " + std::to_string(halfTime));
    // The size is asked first, so back is not called on an empty list.
    if (match.tics.size() <= 361 || match.tics.back().curr != GAME_END)
        breaches.emplace_back("the match is not played to its end");
    // With this option the match goes as far as a shoot-out, so the goals must be level.
    if (match.options.extraTime && match.goals(Side::Home) != match.goals(Side::Away))
        breaches.emplace_back("there is a shoot-out although one side won");
    return breaches;
}
