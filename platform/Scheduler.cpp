/*
 * Lists the nodes that have work in one walk of the tree, then makes three passes over that list.
 */
#include "platform/Scheduler.h"

namespace platform {

void Scheduler::advance(Node& root, float seconds) {
    ++_frameNumber;
    _busy.clear();
    collect(root);
    for (const Ref<Node>& node : _busy)
        node->advanceActions(seconds);
    // The flag is read again here, since an action may have changed it after the list was made.
    for (const Ref<Node>& node : _busy)
        if (node->_updating)
            node->update(seconds);
    for (const Ref<Node>& node : _busy)
        if (!node->_timers.empty())
            node->advanceTimers(seconds);
    _busy.clear();
}

void Scheduler::collect(Node& node) {
    if (node._updating || !node._actions.empty() || !node._timers.empty())
        _busy.push_back(node.ref());
    for (const Ref<Node>& child : node._children)
        collect(*child);
}

} // namespace platform
