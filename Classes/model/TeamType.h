#pragma once

#include <array>

/// A side of the match. Fields that come from the server may hold any number; `isTeam` tells.
enum class TeamType : int {
    NONE = -1,
    HOME = 0,
    AWAY = 1,
    /// A commentary line that is about neither side.
    NEUTRAL = 2
};

constexpr bool isTeam(TeamType side) {
    return side == TeamType::HOME || side == TeamType::AWAY;
}

constexpr TeamType opponentOf(TeamType side) {
    return side == TeamType::HOME ? TeamType::AWAY : TeamType::HOME;
}

inline constexpr std::array HOME_THEN_AWAY{TeamType::HOME, TeamType::AWAY};
inline constexpr std::array AWAY_THEN_HOME{TeamType::AWAY, TeamType::HOME};

/// Team indexes 0 to 10 are on the pitch, the keeper first; the bench follows.
inline constexpr int KEEPER_INDEX = 0, STARTERS = 11, MATCH_SQUAD = 18;
/// The keeper's position code; the outfield places are 1 to 35.
inline constexpr int KEEPER_CODE = 0;
/// In place of a team index or a player id.
inline constexpr int NOBODY = -1;
