#pragma once

#include "pitch/PitchGrid.h"
#include "pitch/PlayedTic.h"

#include <optional>

enum class GoalEnd { LEFT, RIGHT };

/// Where a keeper stands while the ball is in open play: on the line from his goal to the ball, the further out the
/// further away it is, but always behind the last outfield player, whom the assistant at `lastLineX` marks.
Cell keeperCell(const PitchGrid& pitch, GoalEnd goal, Cell ball, float lastLineX, bool restart);

/// Where the tic puts a side's keeper. A side that has lost its keeper still has a goal: the one opposite the other's.
Cell keeperCellIn(const tic& step, TeamType side);

/// What one keeper does in a tic.
struct KeeperOrder {
    enum class Gait {
        /// He is left alone.
        NONE,
        COVER_THE_ANGLE,
        RUN,
        GLIDE,
        /// A glide, rising to the ball at the end.
        LEAP,
        /// He rises to the ball where he stands.
        STRETCH,
        DRIBBLE
    };

    Gait gait = Gait::NONE;
    /// The cell that he is counted as standing on from now on.
    std::optional<Cell> cell;
    float duration = 0;
    /// If his token has strayed beyond a touch line, he is sent to the middle row instead.
    bool checksRow = false;
};

/// When the tic's event involves a keeper. `flight` is the ball's time in the air.
KeeperOrder keeperOrderFollowingTic(const PlayedTic& tics, TeamType side, float flight);
/// When it does not.
KeeperOrder keeperOrderInOpenPlay(const PlayedTic& tics, TeamType side, float flight);
