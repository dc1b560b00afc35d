#pragma once

#include "platform/Node.h"

namespace platform {

/// Lets time pass for a tree of nodes.
class Scheduler {
public:
    /// Runs the actions, then the per-frame updates, then the selectors that are due; parents before their children.
    /// An action or selector that is set up during a frame starts with the next one.
    void advance(Node& root, float seconds);

private:
    void collect(Node& node);

    std::vector<Ref<Node>> _busy;
};

} // namespace platform
