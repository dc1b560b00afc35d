#pragma once

#include <memory>
#include <utility>

namespace platform {

class Node;

/// One run of an action on one node. Derive from it, and hand a prototype to `Action`, to define a timed action.
class Motion {
public:
    virtual ~Motion() = default;

    /// Called once, just before the first step.
    virtual void start(Node&) {}
    /// `progress` runs from 0 to 1; the last step of a completed run is exactly 1.
    virtual void step(Node& target, float progress) = 0;
    /// Called once after a start, when the run has ended or is cut short.
    virtual void stop(Node&) {}
};

/// Something a node does over time. A value: it can be kept, combined, and run on any number of nodes at once.
class Action {
public:
    static constexpr int NO_TAG = -1;

    /// An action of which every run is a copy of `prototype`. A negative duration counts as 0.
    template <class M>
    Action(float duration, M prototype)
        : _duration(duration > 0 ? duration : 0), _mould(std::make_shared<MouldOf<M>>(std::move(prototype))) {}

    float duration() const { return _duration; }
    std::unique_ptr<Motion> newMotion() const { return _mould->cast(); }

private:
    struct Mould {
        virtual ~Mould() = default;
        virtual std::unique_ptr<Motion> cast() const = 0;
    };

    template <class M>
    struct MouldOf final : Mould {
        explicit MouldOf(M motion) : prototype(std::move(motion)) {}
        std::unique_ptr<Motion> cast() const override { return std::make_unique<M>(prototype); }
        M prototype;
    };

    float _duration;
    std::shared_ptr<const Mould> _mould;
};

} // namespace platform
