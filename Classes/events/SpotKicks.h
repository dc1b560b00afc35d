#pragma once

// What the set pieces of the match and the kicks of the shoot-out have in common.

#include "playback/GameLayer.h"

/// A taker's way to a dead ball. Durations are in multiples of `unit`.
struct RunUp {
    /// Towards the cell where the ball goes next.
    RunUp(const GameLayer& layer, Cell spot, Cell target, float unit);

    /// He walks up to the ball for `approach`, steps back, takes aim and runs in.
    platform::Action full(float approach) const;
    /// He has a look and plays it.
    platform::Action brief() const;
    platform::Action throwIn() const;
    /// The step back and the lunge of a throw-in, which the ball makes with him.
    platform::Action throwingMotion() const;

    platform::Point ball, mark;
    float unit;
};

/// Whether this is the tic's ball player.
bool isTaker(const tic& step, const PlayerOnPitch& player);

/// The three ways to hit a penalty along the ground come first; the three that lift it follow.
inline constexpr int FLAT_PENALTIES = 3, ALL_PENALTIES = 6;
/// How high each of the lifted ones hops.
using PenaltyHops = std::array<float, ALL_PENALTIES - FLAT_PENALTIES>;

/// Flies the ball to `target` in one of those ways, taking all or most of `flight` seconds, and ends the shot there.
void strikePenalty(GameLayer& layer, int way, platform::Point target, float flight, const PenaltyHops& hops);
