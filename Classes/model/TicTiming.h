#pragma once

#include "model/MatchSettings.h"

// What the tic being shown is like. Main thread only.

/// How much longer than usual this tic lasts: above 1 for a long ball, below for a cross that the keeper takes.
inline float longlongPassType = 1;
/// How many cells the ball travels in this tic.
inline float pDistance;
/// The same player keeps the ball.
inline bool dribbleStatus;
/// The shot opens with a feint.
inline bool shootMotionFake;
/// The card shown in this tic was a first yellow; a second yellow.
inline bool yellow1, yellow_red;

/// The seconds that an ordinary tic takes at the present speed.
inline float ticUnit() {
    return 0.8f / MatchSettings::s_var;
}

/// The seconds that this tic takes.
inline float ticLength() {
    return longlongPassType * ticUnit();
}
