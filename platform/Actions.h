#pragma once

// The vocabulary of animation. Durations are in seconds, angles in degrees clockwise.

#include "platform/Action.h"
#include "platform/Geometry.h"

#include <functional>
#include <vector>

namespace platform {

struct SpriteFrame;

// Moves add their displacement to wherever the node is, so two at once ride on each other.

Action moveTo(float duration, Point target);
Action moveBy(float duration, Point displacement);
Action jumpTo(float duration, Point target, float height, int jumps);

struct Bezier {
    Point control1, control2, end;
};
Action bezierTo(float duration, const Bezier& curve);
/// The curve's points are relative to where the node stands when the action starts.
Action bezierBy(float duration, const Bezier& curve);
/// Runs through `points`, from the first, giving each segment equal time.
Action cardinalSplineTo(float duration, std::vector<Point> points, float tension);

// Scale, rotation and opacity are set outright.

/// Turns the short way round.
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);
Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
Action scaleBy(float duration, float factor);
Action fadeOut(float duration);
/// Leaves the node as visible as it found it.
Action blink(float duration, int blinks);
/// Shows a sprite's frames in turn and leaves it on the last.
Action animate(std::vector<SpriteFrame> frames, float frameDelay);

// These take no time.

Action show();
Action hide();
Action toggleVisibility();
Action place(Point position);
Action call(std::function<void()> callback);

// Combinations.

Action delay(float duration);
/// One after the other.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest lasts.
Action spawn(std::vector<Action> parts);

template <class... Rest>
Action sequence(const Action& first, const Rest&... rest) {
    return sequence(std::vector<Action>{first, rest...});
}

template <class... Rest>
Action spawn(const Action& first, const Rest&... rest) {
    return spawn(std::vector<Action>{first, rest...});
}

// Easings.

Action easeIn(const Action& action, float rate);
Action easeOut(const Action& action, float rate);
Action easeSineIn(const Action& action);
Action easeSineOut(const Action& action);
Action easeBounceOut(const Action& action);
Action easeBounceInOut(const Action& action);

} // namespace platform
