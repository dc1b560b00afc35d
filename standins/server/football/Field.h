#pragma once

#include "standins/server/football/Dice.h"
#include "standins/server/football/Geometry.h"
#include "standins/server/football/Lineup.h"

namespace standin {

/// How many cells the players off the ball cover in a tic.
enum Stride { STAND = 0, WALK = 2, RUN = 4, TAKE_UP_PLACES = 7, FROM_ANYWHERE = 70 };

/// What the players off the ball arrange themselves for.
enum class Pattern { AroundBall, KeepersKick, KickOff };

/// A player's part in an event.
struct Run {
    Who who;
    Cell to;
};

/// One tic's event. Everyone without a run keeps his team's shape.
struct Beat {
    Status status;
    Who onBall;
    Cell ball;
    int opponent = NOBODY;
    /// Where two runs end on one cell, the earlier gets it.
    std::vector<Run> runs;
    Stride stride = RUN;
    Pattern pattern = Pattern::AroundBall;
};

/// What the occasion demands of a side's attacks.
enum class Fate { Open, MustScore, MustNotScore };

/// The pitch with everyone on it, and the record of the tics so far. Cells are given as one side sees them, attacking
/// the last column, so that each move is written once for both teams and both halves.
class Field {
public:
    Field(const PerSide<Squad>& squads, unsigned seed);

    /// From now on, cells are as this side sees them.
    void viewFrom(Side side);
    /// From now on, cells are as the spectators see them.
    void viewFromTheStand() { viewFrom(_attacksRight); }
    void changeEnds();

    /// Moves everyone, and records the tic. The reference lasts until the next one.
    Tic& play(const Beat& beat);

    Cell ball() const { return _ball; }
    Cell at(Who who) const { return _cells[who.side][who.index]; }
    /// The side's outfield players, the nearest to `cell` first.
    std::vector<Who> byDistance(Side side, Cell cell) const;
    Who nearest(Side side, Cell cell) const { return byDistance(side, cell).front(); }
    /// The column beyond which the viewing side's players are offside.
    int offsideLine() const;
    /// A factor for the odds of an attack breaking down: 0 while the side must score, else 1.
    double risk(Side side) const { return fate[side] == Fate::MustScore ? 0 : 1; }
    /// The status of the tic just played.
    Status last() const { return _tics.back().curr; }
    const std::vector<Tic>& tics() const { return _tics; }

    Dice dice;
    PerSide<Lineup> lineups;
    PerSide<int> goals;
    PerSide<Fate> fate;

private:
    class Crowd;

    Cell seenBy(Side side, Cell cell) const { return side == _viewer ? cell : mirrored(cell); }
    void moveTeam(Side side, const Beat& beat, Crowd& crowd);
    Cell placeFor(Who who, const Beat& beat);
    int lastDefender(Side side) const;
    void updateMomentum(const Beat& beat);
    Tic& record(const Beat& beat);

    Side _viewer = Side::Home;
    Side _attacksRight = Side::Home;
    Cell _ball = CENTRE_SPOT;
    PerSide<std::array<Cell, STARTERS>> _cells;
    /// Each player's own idea of where he should be, as an offset from the drill.
    PerSide<std::array<Cell, STARTERS>> _roaming;
    /// The home side's share, in percent.
    double _momentum = 50;
    std::vector<Tic> _tics;
};

} // namespace standin
