#pragma once

#include "pitch/PlayedTic.h"

/// How a tic's time is shared out, in tic units.
struct BallTimes {
    /// The ball's flight, and the whole tic.
    float flight = 1, length = 1;
    /// The ball is a shot; it is drawn over the players.
    bool shot = false, raised = false;
};

BallTimes ballTimesOf(const PlayedTic& tics);
