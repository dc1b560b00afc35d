#pragma once

#include "platform/Node.h"

namespace platform {

/// Lets time pass for a tree of nodes.
class Scheduler {
public:
    /// Runs the actions, then the per-frame updates, then the selectors that are due; parents before their children.
    /// An action or selector that is set up during a frame starts with the next one.
    void advance(Node& root, float seconds);

    /// The number of the frame in progress, or of the last one.
    static std::uint64_t frameNumber() { return _frameNumber; }

private:
    void collect(Node& node);

    static inline std::uint64_t _frameNumber = 0;
    /// Held for the length of a frame, so that a node may be removed from inside its own call-back.
    std::vector<Ref<Node>> _busy;
};

} // namespace platform
