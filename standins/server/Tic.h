#pragma once

#include "standins/server/Status.h"

#include <array>
#include <optional>
#include <vector>

namespace standin {

/// The value is the team number of the wire.
enum class Side { Home, Away };

constexpr Side opponentOf(Side side) {
    return side == Side::Home ? Side::Away : Side::Home;
}

/// One value for each team.
template <typename T>
struct PerSide {
    T home{};
    T away{};

    T& operator[](Side side) { return side == Side::Home ? home : away; }
    const T& operator[](Side side) const { return side == Side::Home ? home : away; }
    bool operator==(const PerSide&) const = default;
};

/// Team indexes below this are on the pitch; a substitute takes over the index of the player he replaces.
constexpr int STARTERS = 11;
constexpr int KEEPER = 0;
constexpr int NOBODY = -1;

/// Columns 0 to 54 and rows 0 to 34 are the pitch; one more on any side is out of play.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

/// A player, by side and team index.
struct Who {
    Side side = Side::Home;
    int index = KEEPER;

    bool operator==(const Who&) const = default;
};

/// Where a player stands, and the position code he plays in. A player who was sent off is parked on column -1 or 55.
struct Placing {
    Cell cell;
    int position = 0;

    bool operator==(const Placing&) const = default;
};

struct Substitution {
    int out = 0;
    int in = 0;

    bool operator==(const Substitution&) const = default;
};

struct PositionChange {
    int player = 0;
    int position = 0;

    bool operator==(const PositionChange&) const = default;
};

/// Style, passing, penetration, defence line, offside trap and distance; 1 is the neutral setting of each.
using Tactics = std::array<int, 6>;

/// The team indexes of the captain, the playmaker, the target man, the aggressive centre back, three
/// counter-attackers, the left, right and long free-kick takers, the left and right corner takers and the penalty
/// taker.
using Roles = std::array<int, 13>;

/// What one manager changes in one go.
struct Change {
    Side side = Side::Home;
    std::vector<Substitution> substitutions;
    std::vector<PositionChange> positions;
    std::optional<Tactics> tactics;
    std::optional<Roles> roles;

    bool operator==(const Change&) const = default;
};

/// One step of a match.
struct Tic {
    Status prev = Status::STOP_KICK_OFF;
    Status curr = Status::STOP_KICK_OFF;
    Status next = Status::STOP_KICK_OFF;
    Cell ball;
    /// The side on the ball; in a stoppage, the side that restarts.
    Side attack = Side::Home;
    /// The ball player's index in the attacking side, except that an offside names the offender here.
    int bi = 0;
    /// The index of the player involved on the other side.
    int di = NOBODY;
    PerSide<int> spirit;
    PerSide<std::array<Placing, STARTERS>> players;
    std::optional<Who> injury;
    /// Present in an INTERRUPT_PLAY tic.
    std::optional<Change> change;

    bool operator==(const Tic&) const = default;
};

} // namespace standin
