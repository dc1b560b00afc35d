// The actions that are made of other actions.

#include "platform/Actions.h"

#include <algorithm>
#include <numbers>

namespace platform {
namespace {

/// An action's part in a combination. A call-back in one part may stop the whole; the others then take no more steps.
class Part {
public:
    explicit Part(Action action) : _action(std::move(action)) {}
    /// A copy has yet to begin.
    Part(const Part& other) : _action(other._action) {}
    // The copy constructor above suppresses the implicit move. A move takes the running motion
    // along, which a copy leaves behind.
    Part(Part&&) = default;

    float duration() const { return _action.duration(); }
    bool isOver() const { return _over; }

    void start(Node& node) {
        // A second start does nothing, so a sequence can call this at each step for its current
        // part. A part that was stopped before it began stays unstarted.
        if (_motion || _over)
            return;
        _motion = _action.newMotion();
        _motion->start(node);
    }

    void step(Node& node, float progress) {
        if (!_over)
            _motion->step(node, progress);
    }

    /// Steps to `seconds` into the part, or to its very end when the whole combination is ending.
    void advance(Node& node, float seconds, bool toTheEnd) {
        // A part of no length is complete at once, which also keeps the division below from
        // dividing by zero. With a duration of 2, 0.5 seconds in gives progress 0.25.
        const bool complete = toTheEnd || seconds >= duration();
        step(node, complete ? 1 : seconds / duration());
        if (complete)
            stop(node);
    }

    void stop(Node& node) {
        // The flag is set before the motion is told, so a stop called from within that stop goes
        // no further. A part that never started is marked as over, with no motion to stop.
        if (!std::exchange(_over, true) && _motion)
            _motion->stop(node);
    }

private:
    Action _action;
    std::unique_ptr<Motion> _motion;
    bool _over = false;
};

// Holds the parts and the total duration, which turns the progress of the whole into seconds for
// each part.
class Combination : public Motion {
public:
    Combination(std::vector<Action> actions, float duration) : _duration(duration) {
        _parts.reserve(actions.size());
        for (Action& action : actions)
            _parts.emplace_back(std::move(action));
    }

    void stop(Node& node) override {
        for (Part& part : _parts)
            part.stop(node);
    }

protected:
    std::vector<Part> _parts;
    float _duration;
};

class Sequence final : public Combination {
public:
    using Combination::Combination;

    void start(Node& node) override {
        if (!_parts.empty())
            _parts.front().start(node);
    }

    void step(Node& node, float progress) override {
        // One step may finish several parts. With durations 1, 0 and 2, progress 0.5 is 1.5
        // seconds: the first two parts run to their ends, and the third gets 0.5 seconds, a
        // quarter of its length. _current is kept between steps, so finished parts are not visited
        // again.
        for (; _current < _parts.size(); ++_current) {
            Part& part = _parts[_current];
            part.start(node);
            // Rounding can leave the difference just below zero when a part begins, hence the
            // floor. At progress 1 each remaining part is ended outright, whatever the sums of
            // durations round to.
            part.advance(node, std::max(progress * _duration - _currentBegins, 0.f), progress >= 1);
            if (!part.isOver())
                return;
            _currentBegins += part.duration();
        }
    }

private:
    std::size_t _current = 0;
    float _currentBegins = 0;
};

class Spawn final : public Combination {
public:
    using Combination::Combination;

    void start(Node& node) override {
        for (Part& part : _parts)
            part.start(node);
    }

    void step(Node& node, float progress) override {
        // Shorter parts end early and ignore later calls. With durations 1 and 2, progress 0.75 is
        // 1.5 seconds: the first part is over and the second is at 0.75.
        for (Part& part : _parts)
            part.advance(node, progress * _duration, progress >= 1);
    }
};

// Bends the progress of one action with a curve, leaving its duration as it was.
template <class Curve>
class Eased final : public Motion {
public:
    Eased(const Action& action, Curve curve) : _inner(action), _curve(curve) {}

    void start(Node& node) override { _inner.start(node); }
    // The end bypasses the curve, since a rounded result just under 1 would leave an inner
    // combination unfinished.
    void step(Node& node, float progress) override { _inner.step(node, progress >= 1 ? 1 : _curve(progress)); }
    void stop(Node& node) override { _inner.stop(node); }

private:
    Part _inner;
    Curve _curve;
};

template <class Curve>
Action eased(const Action& action, Curve curve) {
    return {action.duration(), Eased(action, curve)};
}

constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;

/// A ball dropped from 0 onto 1: the fall, then three bounces, each half as long and a quarter as high as the last.
float bounce(float t) {
    // The fall takes 1 unit of time and the bounces take 1, 0.5 and 0.25, which makes 2.75.
    constexpr float FALLS = 2.75f;
    float sinceApex = t * FALLS, halfArc = 1;
    while (sinceApex > halfArc && halfArc > 0.125f) {
        // Moves the origin to the next apex: the rest of this arc plus the rising half of the
        // next, which is half as long. The time is negative while the ball rises. For t = 0.5,
        // 1.375 becomes -0.125 with a half arc of 0.5, and the result is 1 - 0.25 + 0.015625,
        // about 0.77. The loop ends at a half arc of 0.125, the third bounce.
        sinceApex -= halfArc * 1.5f;
        halfArc /= 2;
    }
    return 1 - halfArc * halfArc + sinceApex * sinceApex;
}

} // namespace

Action sequence(std::vector<Action> steps) {
    float duration = 0;
    for (const Action& step : steps)
        duration += step.duration();
    return {duration, Sequence(std::move(steps), duration)};
}

Action spawn(std::vector<Action> parts) {
    // The longest part sets the length, and without parts it is zero.
    float duration = 0;
    for (const Action& part : parts)
        duration = std::max(duration, part.duration());
    return {duration, Spawn(std::move(parts), duration)};
}

Action easeIn(const Action& action, float rate) {
    // With a rate of 2, halfway in time is a quarter of the way along.
    return eased(action, [=](float t) { return std::pow(t, rate); });
}

Action easeOut(const Action& action, float rate) {
    // The inverse of easeIn's curve: with a rate of 2, a quarter of the time covers half the way.
    return eased(action, [=](float t) { return std::pow(t, 1 / rate); });
}

Action easeSineIn(const Action& action) {
    return eased(action, [](float t) { return 1 - std::cos(t * QUARTER_TURN); });
}

Action easeSineOut(const Action& action) {
    return eased(action, [](float t) { return std::sin(t * QUARTER_TURN); });
}

Action easeBounceOut(const Action& action) {
    return eased(action, bounce);
}

Action easeBounceInOut(const Action& action) {
    // The first half is the bounce played backwards and the second plays it forwards, each scaled
    // to half the range. At t = 0.25 and 0.75 both use bounce(0.5), giving about 0.12 and 0.88.
    return eased(action, [](float t) { return t < 0.5f ? (1 - bounce(1 - 2 * t)) / 2 : (1 + bounce(2 * t - 1)) / 2; });
}

} // namespace platform
