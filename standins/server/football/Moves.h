#pragma once

#include "standins/server/football/Field.h"

// The moves of the game. Each plays one or more tics on a field that is viewed from the attacking side, and says how
// play goes on. A cause and its effect are always played by one move or by a move and the restart that it returns.

namespace standin {

enum class Situation { KickOff, OpenPlay, KeeperHasBall, GoalKick, ThrowIn, Corner };

struct Phase {
    Situation situation;
    /// The player on the ball. At a restart only his side matters.
    Who who;
};

/// How far a player can get in one tic when he goes for the ball.
constexpr double REACH = 5;

inline Who keeperAgainst(Who attacker) {
    return {opponentOf(attacker.side), KEEPER};
}

// On the ball.
Phase openPlay(Field& field, Who carrier);
Phase pass(Field& field, Who passer);
Phase shortPass(Field& field, Who passer);
Phase longKick(Field& field, Who keeper);
Phase cross(Field& field, Who crosser);
/// The ball is played into the box from where it lies: a cross, a corner or a free kick.
Phase deliver(Field& field, Who crosser, Status status);

// Contests.
Phase challenge(Field& field, Who carrier);
Phase foul(Field& field, Who carrier);
Phase offside(Field& field, Who offender);
/// Both sides go for a ball that comes down near `spot`.
Phase duel(Field& field, Status status, Cell spot, Side favoured, double odds);
/// A defender, or the keeper, has just got the ball away from an attack by `attack`.
Phase afterClearance(Field& field, Side attack);
Phase outOverTouchLine(Field& field, Cell near, Side throwers);
/// The ball crosses the attacked goal line, for a corner or a goal kick as `restart` says.
Phase outOverGoalLine(Field& field, Phase restart);

// Shots.
Phase shoot(Field& field, Who shooter);
Phase shootAs(Field& field, Who shooter, Status kind);
Phase strikePenalty(Field& field, Who taker);

// Restarts.
Phase kickOff(Field& field, Side side);
Phase goalKick(Field& field, Who keeper);
Phase distribute(Field& field, Who keeper);
Phase throwIn(Field& field, Side side);
Phase corner(Field& field, Side side);
/// These two view the field from `side` themselves, as they follow a foul at once.
Phase freeKick(Field& field, Side side);
Phase penalty(Field& field, Side side);
/// Where the keeper puts down a ball that went out here.
Cell goalKickSpot(Cell ball);

/// From the line-up to the deciding kick.
void shootOut(Field& field);

} // namespace standin
