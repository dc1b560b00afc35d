/*
 * Builds the ball's flights as platform actions, with the sprite's scale standing for height. The
 * shapes rest on each other: `fly` pairs a hop with `loft`, while `loft` and `arc` come down
 * through `drop`, which aims at a multiple of the base scale. None of these flights starts until a
 * caller runs it.
 */
#include "events/Ball.h"

#include "presentation/Sounds.h"

using namespace platform;

void Ball::spot(Cell cell) const {
    _layer._ballSprite->setPosition(_layer.pointOf(cell));
    // A ball that left the pitch in the air has had nothing to bring it down.
    _layer._ballSprite->setScale(_layer._ballBaseScale);
}

void Ball::passOverGoals() const {
    _layer._pitchLayer->reorderChild(*_layer._ballSprite, depth::GOALS);
}

Action Ball::drop(float duration, float height) const {
    return scaleTo(duration, _layer._ballBaseScale * height);
}

Action Ball::arc(float up, float peak, float down, float endHeight) const {
    return sequence(scaleTo(up, peak), drop(down, endHeight));
}

Action Ball::loft(float duration, Loft shape, float endHeight) const {
    // The rise multiplies whatever scale the ball has when it begins, so lofts compound until a
    // drop sets the scale outright.
    const Action rise = shape.up > 0 ? scaleBy(shape.up * duration, shape.factor) : delay(0);
    return shape.down > 0 ? sequence(rise, drop(shape.down * duration, endHeight)) : rise;
}

Action Ball::fly(float duration, Point target, float hop, Loft shape, Pace pace) const {
    return spawn(pace(jumpTo(duration, target, hop, 1)), loft(duration, shape));
}

void Ball::soundTwoBounces(float firstWait, float secondWait) const {
    const Action thud = _layer.then(&GameLayer::shootAfterBoundSound);
    _layer.run(sequence(delay(firstWait), thud, delay(secondWait), thud));
}

const char* passSound() {
    return pDistance > 5 ? sound::LONG_BALL : sound::SHORT_BALL;
}
