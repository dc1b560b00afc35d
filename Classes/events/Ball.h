#pragma once

#include "playback/GameLayer.h"

/// How the ball, seen from above, rises and falls: it grows by `factor` for the share `up` of its flight, and shrinks
/// back for the share `down`. With no `down` it stays in the air.
struct Loft {
    float up = 0, factor = 1, down = 0;
};

inline constexpr Loft NO_LOFT{};

constexpr Loft upAndDown(float factor) {
    return {0.5f, factor, 0.5f};
}

constexpr Loft rising(float factor) {
    return {1, factor, 0};
}

/// The height of a hop, for a ball that makes none.
inline constexpr float FLAT = 0;

/// How the ball's speed changes on its way.
struct Pace {
    platform::Action (*ease)(const platform::Action&, float rate) = nullptr;
    float rate = 1;

    platform::Action operator()(const platform::Action& move) const { return ease ? ease(move, rate) : move; }
};

inline constexpr Pace EVEN_PACE{};

constexpr Pace quickening(float rate) {
    return {platform::easeIn, rate};
}

constexpr Pace slowing(float rate) {
    return {platform::easeOut, rate};
}

/// The match ball, and the shapes from which the events build its flights.
class Ball {
public:
    using Action = platform::Action;
    using Point = platform::Point;

    explicit Ball(GameLayer& layer) : _layer(layer) {}

    /// The seconds of its flight in this tic, and those that remain after it.
    float moveTime() const { return _layer._ballMoveTime; }
    float restTime() const { return _layer._ballRestTime; }

    /// Beside whatever the ball is doing already.
    void run(const Action& action) const { _layer._ballSprite->run(action); }
    void roll(Roll kind) const { _layer.ballAnimation(kind); }
    void stopRolling() const { _layer._ballSprite->stopAction(tags::ROLL_ACTION); }
    /// Puts it down on the grass, at once.
    void spot(Cell cell) const;
    /// From now on it is drawn over the nets, not in them.
    void passOverGoals() const;

    /// Comes down to the grass, or to `height` times its size there.
    Action drop(float duration, float height = 1) const;
    /// Rises to the scale `peak`, wherever it started from, and drops.
    Action arc(float up, float peak, float down, float endHeight = 1) const;
    /// Rises from the height it has, and drops.
    Action loft(float duration, Loft shape, float endHeight = 1) const;
    /// One hop of this height, or a `FLAT` run, with its loft.
    Action fly(float duration, Point target, float hop, Loft shape, Pace pace = EVEN_PACE) const;

    /// The thud of a bounce after each of two waits.
    void soundTwoBounces(float firstWait, float secondWait) const;

private:
    GameLayer& _layer;
};

/// The sound of a kick that sends the ball as far as it goes in this tic.
const char* passSound();
