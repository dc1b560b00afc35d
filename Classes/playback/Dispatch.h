#pragma once

#include "pitch/PlayedTic.h"

/// Who animates a tic's event, and what that leaves for the player movement to do.
struct Dispatch {
    enum class Handler {
        NONE,
        /// The ball player takes the ball along as he moves.
        CARRIER,
        PASS,
        CROSS,
        CORNER_FLIGHT,
        DUEL,
        AERIAL_DUEL,
        GOAL_SHOT,
        MISSED_SHOT,
        FOUL,
        OFFSIDE,
        DEFLECTION,
        KICK,
        PERIOD_END,
        SHOOT_OUT_START,
        SHOOT_OUT_RUN_UP,
        SHOOT_OUT_KICK
    };

    Handler handler = Handler::NONE;
    bool keepersFollowTic = false;
    bool skipsField = false;
    /// A ring spreads round the ball.
    bool ring = false;

    bool operator==(const Dispatch&) const = default;
};

Dispatch dispatchOf(const PlayedTic& tics);
