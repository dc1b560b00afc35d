/*
 * Each step throws the node to a fresh random offset from the spot saved in `start`, never from
 * its current place, so the jitter cannot drift and `stop` can restore the spot exactly.
 */
#include "playback/Shake.h"

#include "platform/Node.h"
#include "platform/Random.h"

using namespace platform;

namespace {

/// From `low` up to, but not including, `high`.
float fgRangeRand(float low, float high) {
    constexpr int STEPS = 1 << 16;
    // For -4 to 4, the draws run from -4 to just under 4.
    return low + (high - low) * randomBelow(STEPS) / STEPS;
}

} // namespace

Action Shake::actionWithDuration(float duration, float strengthX, float strengthY) {
    return {duration, Shake(strengthX, strengthY)};
}

void Shake::start(Node& target) {
    _startPosition = target.position();
}

void Shake::step(Node& target, float) {
    const Point offset{fgRangeRand(-_strengthX, _strengthX), fgRangeRand(-_strengthY, _strengthY)};
    target.setPosition(_startPosition + offset);
}

void Shake::stop(Node& target) {
    target.setPosition(_startPosition);
}
