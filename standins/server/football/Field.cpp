/*
 * Keeps the ball and all players as cells in the view of one side, and turns each beat into a
 * recorded tic. play() sets the ball, lets the players with runs claim their cells, moves the
 * defending team and then the attacking one, and finally updates the momentum and records the
 * result. One Crowd is shared by all these steps of a tic, so whoever claims first has the better
 * choice. Code that thinks in a side's own view goes through seenBy() on the way in and out.
 */
#include "standins/server/football/Field.h"

#include "standins/server/football/Shape.h"

#include <limits>

namespace standin {
namespace {

constexpr Side SIDES[] = {Side::Home, Side::Away};

/// Both teams expect a keeper's kick to come down further upfield, and stand as if the ball were here.
constexpr Cell KEEPERS_KICK_FOCUS{15, 17};

bool hasRun(const Beat& beat, Who who) {
    return std::ranges::find(beat.runs, who, &Run::who) != beat.runs.end();
}

/// Whether the ball is at someone's feet, there to be won.
bool isContestable(const Beat& beat) {
    return beat.stride == RUN && beat.pattern == Pattern::AroundBall && beat.status < Status::CONNECT_GOAL_IN;
}

} // namespace

/// The cells that are taken in the tic being laid out.
class Field::Crowd {
public:
    /// Takes the free cell that best suits a player who wants `wish`. A token is two cells wide, so with `elbowRoom`
    /// he goes a little out of his way not to rub shoulders.
    Cell claim(Cell wish, bool elbowRoom) {
        // Searches the 25 cells around the wish, unless the wish itself costs nothing. Suppose it
        // is taken and he wants elbow room: a free cell next to it costs 1 + 2.5 = 3.5, one two
        // columns away only 2, so he goes there. On a tie the first cell found stays, and if all
        // cells are taken he gets his wish after all and shares it.
        wish = inside(wish, 0);
        Cell best = wish;
        double lowest = cost(wish, wish, elbowRoom);
        for (int dx = -SEARCH; dx <= SEARCH && lowest > 0; ++dx) {
            for (int dy = -SEARCH; dy <= SEARCH; ++dy) {
                const Cell cell = inside(wish + Cell{dx, dy}, 0);
                if (const double price = cost(cell, wish, elbowRoom); price < lowest) {
                    lowest = price;
                    best = cell;
                }
            }
        }
        _taken.push_back(best);
        return best;
    }

private:
    static constexpr int SEARCH = 2;

    double cost(Cell cell, Cell wish, bool elbowRoom) const {
        double total = distance(cell, wish);
        for (const Cell other : _taken) {
            if (other == cell)
                return std::numeric_limits<double>::max();
            if (elbowRoom && std::abs(other.x - cell.x) <= 1 && std::abs(other.y - cell.y) <= 1)
                total += 2.5;
        }
        return total;
    }

    std::vector<Cell> _taken;
};

Field::Field(const PerSide<Squad>& squads, unsigned seed)
    : dice(seed, Dice::Stream::Play), lineups{Lineup(squads.home), Lineup(squads.away)} {}

// Mirroring undoes itself, so a side that is already the viewer changes nothing. `_viewer` has to
// be set last, because seenBy() compares with the old one while the cells are being turned.
void Field::viewFrom(Side side) {
    _ball = seenBy(side, _ball);
    for (const Side team : SIDES)
        for (Cell& cell : _cells[team])
            cell = seenBy(side, cell);
    _viewer = side;
}

void Field::changeEnds() {
    // No cell moves here, since they are held relative to the viewer. What changes is the view in
    // which record() writes them down.
    _attacksRight = opponentOf(_attacksRight);
}

std::vector<Who> Field::byDistance(Side side, Cell cell) const {
    std::vector<Who> players;
    for (const int index : lineups[side].outfield())
        players.push_back({side, index});
    // The index settles equal distances, so the order does not depend on how the sort treats ties.
    std::ranges::sort(players, {}, [&](Who who) { return std::pair(distance(at(who), cell), who.index); });
    return players;
}

// The keeper does not count, as outfield() leaves him out. With the last defender on column 40 and
// the ball on 35 the line is 40; were he on 20 and the ball on 25, the halfway line at 27 would
// hold.
int Field::offsideLine() const {
    return std::max({lastDefender(opponentOf(_viewer)), _ball.x, CENTRE_SPOT.x});
}

/// The column of the side's deepest outfield player, as his opponents see it.
int Field::lastDefender(Side side) const {
    int column = 0;
    for (const int index : lineups[side].outfield())
        column = std::max(column, seenBy(opponentOf(side), at({side, index})).x);
    return column;
}

Tic& Field::play(const Beat& beat) {
    // Comes before any movement, because the places of both teams are worked out from the new
    // ball.
    _ball = beat.ball;
    Crowd crowd;
    for (const Run& run : beat.runs)
        _cells[run.who.side][run.who.index] = crowd.claim(run.to, false);
    // The defenders go first, for the attackers time their runs by the line.
    moveTeam(opponentOf(beat.onBall.side), beat, crowd);
    moveTeam(beat.onBall.side, beat, crowd);
    updateMomentum(beat);
    return record(beat);
}

void Field::moveTeam(Side side, const Beat& beat, Crowd& crowd) {
    const bool defending = side != beat.onBall.side;
    // Cell (0, 17) is the side's own goal in its own view, and seenBy() turns it into the
    // viewer's. The point lies 2.5 cells from the ball on the way there.
    const Cell goalSideOfBall = along(_ball, seenBy(side, mirrored(GOAL)), 2.5);
    const Who presser = nearest(side, goalSideOfBall);

    for (int index = 0; index < STARTERS; ++index) {
        const Who who{side, index};
        if (lineups[side].members[index].sentOff || hasRun(beat, who))
            continue;
        Cell& cell = _cells[side][index];
        // Even those who stand still must claim their cells, or others could be put on top of
        // them.
        if (beat.stride == STAND) {
            cell = crowd.claim(cell, false);
            continue;
        }
        const bool presses = defending && who == presser && isContestable(beat);
        Cell wish = towards(cell, inside(presses ? goalSideOfBall : placeFor(who, beat)), beat.stride);
        // Pushes a defender straight back from the ball: with the ball at (20, 17), a wish for
        // (23, 17) becomes (25, 17). A wish on the ball itself gives no direction, so the goal
        // side serves instead. claim() brings the result back inside the lines.
        if (defending && isRestart(beat.status) && distance(wish, _ball) < TEN_YARDS)
            wish = along(_ball, wish == _ball ? goalSideOfBall : wish, TEN_YARDS);
        cell = crowd.claim(wish, index != KEEPER);
    }
}

Cell Field::placeFor(Who who, const Beat& beat) {
    const Lineup& lineup = lineups[who.side];
    const int position = lineup.members[who.index].position;
    if (beat.pattern == Pattern::KickOff)
        return seenBy(who.side, placeAtKickOff(position));

    const Cell focus = beat.pattern == Pattern::KeepersKick ? seenBy(beat.onBall.side, KEEPERS_KICK_FOCUS) : _ball;
    const Outlook outlook{seenBy(who.side, focus), who.side == beat.onBall.side, lineup.leaning(DEFENCE_LINE)};
    Cell place = placeInShape(position, outlook);
    if (who.index == KEEPER)
        return seenBy(who.side, place);

    // Kept from tic to tic and redrawn only now and then, so a player drifts for a while instead
    // of jittering. It is in his own side's view, which is why viewFrom() need not turn it.
    Cell& roaming = _roaming[who.side][who.index];
    const int freedom = outlook.inPossession ? 2 : 1;
    if (dice.chance(0.4))
        roaming = {dice.between(-freedom, freedom), dice.between(-freedom, freedom)};
    place = place + roaming;
    if (outlook.inPossession) {
        // Now and then the keenest runner goes too early.
        const int line = std::max({lastDefender(opponentOf(who.side)), outlook.ball.x, CENTRE_SPOT.x});
        // The line is measured here in the player's own view, whereas offsideLine() works in the
        // viewer's. With the line on 36, the early runner may reach 37 and be offside, while the
        // others stop at 35.
        place.x = std::min(place.x, roaming.x == freedom ? line + 1 : line - 1);
    }
    return seenBy(who.side, place);
}

void Field::updateMomentum(const Beat& beat) {
    // The threat grows from 15 with the ball on the attackers' own goal line to 50 on the other
    // one, so the target stays between 0 and 100. A home goal scored from column 54 at a momentum
    // of 50 pulls it 0.3 of the way to 100, to 65.
    const double threat = 15 + 35.0 * seenBy(beat.onBall.side, _ball).x / LAST_COLUMN;
    const double pull = beat.status == Status::CONNECT_GOAL_IN ? 0.3 : 0.05;
    _momentum = std::lerp(_momentum, beat.onBall.side == Side::Home ? 50 + threat : 50 - threat, pull);
}

Tic& Field::record(const Beat& beat) {
    // The away share is taken from the rounded home share, so that the two add up to 100.
    const int homeSpirit = static_cast<int>(_momentum);
    Tic tic{.prev = _tics.empty() ? beat.status : last(),
            .curr = beat.status,
            .next = beat.status,
            .ball = seenBy(_attacksRight, _ball),
            .attack = beat.onBall.side,
            .bi = beat.onBall.index,
            .di = beat.opponent,
            .spirit = {homeSpirit, 100 - homeSpirit}};
    for (const Side side : SIDES) {
        for (int index = 0; index < STARTERS; ++index) {
            const Lineup::Member& member = lineups[side].members[index];
            // Off the pitch behind the side's own goal, with a row for each index so that no two
            // share a cell.
            const Cell parked{side == _attacksRight ? -1 : LAST_COLUMN + 1, LAST_ROW - index};
            tic.players[side][index] = {member.sentOff ? parked : seenBy(_attacksRight, at({side, index})),
                                        member.position};
        }
    }
    // A tic is first recorded with its own status as the next one, and corrected here once its
    // successor is known. This must precede the append, after which back() is the new tic.
    if (!_tics.empty())
        _tics.back().next = beat.status;
    return _tics.emplace_back(tic);
}

} // namespace standin
