#pragma once

#include "platform/Action.h"
#include "platform/Geometry.h"

/// Jitters a node around the spot where it stood, and puts it back there.
class Shake : public platform::Motion {
public:
    /// The strengths are the largest offsets, in points.
    static platform::Action actionWithDuration(float duration, float strengthX, float strengthY);

    void start(platform::Node& target) override;
    void step(platform::Node& target, float progress) override;
    void stop(platform::Node& target) override;

private:
    Shake(float strengthX, float strengthY) : _strengthX(strengthX), _strengthY(strengthY) {}

    platform::Point _startPosition;
    float _strengthX, _strengthY;
};
