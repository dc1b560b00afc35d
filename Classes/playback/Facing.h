#pragma once

#include "pitch/PitchGrid.h"
#include "pitch/PlayedTic.h"

#include <optional>

/// Where the players look. Angles are those of the eye overlays, in degrees clockwise: at 0 a home player looks to the
/// right and an away player to the left.
namespace facing {

/// The angle at which both sides look at the goal they attack.
float upfield(int index);
/// The angle at which a player of this side looks from one cell to another.
float towards(const PitchGrid& pitch, TeamType side, Cell from, Cell to);

/// One player of the tic.
struct Onlooker {
    TeamType side;
    int index;
    teamPlayer entry;
    /// How far his gaze wanders once he has turned.
    float sway;
};

/// Where a player without the ball looks.
float offTheBall(const PitchGrid& pitch, const PlayedTic& tics, const Onlooker& player);
/// The seconds by which a player this near the ball is quicker to turn, at speed 1.
float alertness(Cell player, Cell ball);

struct BallPlayerLook {
    enum class Manner {
        /// He stands over a dead ball.
        FIXED,
        PASSING,
        KEEPER,
        RUNNING
    };

    Manner manner;
    float angle;
};

/// Where the ball player looks. None while he shoots: the shot turns his whole body.
std::optional<BallPlayerLook> onTheBall(const PitchGrid& pitch, const PlayedTic& tics, const Onlooker& player,
                                        bool dribbling);

} // namespace facing
