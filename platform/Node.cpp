/*
 * Keeps the scene tree, draws it from back to front and advances the actions and timers of a node.
 * Parents own their children, while the pointer back is a plain one that insertChild() and
 * takeChild() keep in step with the list. That list stays sorted by z, which visit() relies on.
 * Call-backs may change the actions and timers being walked, so ended entries are first marked and
 * erased only once the walk is over.
 */
#include "platform/Node.h"

#include "platform/Scheduler.h"

#include <algorithm>
#include <numbers>

namespace platform {

Node::~Node() {
    // Others may hold a child longer than its parent lives, and its plain pointer would then
    // dangle.
    for (const Ref<Node>& child : _children)
        child->_parent = nullptr;
}

Transform Node::transform() const {
    float cos = 1, sin = 0;
    if (_rotation != 0) {
        // Rotation is clockwise, while a positive angle here turns the other way, hence the sign.
        const float radians = -_rotation * std::numbers::pi_v<float> / 180;
        cos = std::cos(radians);
        sin = std::sin(radians);
    }
    const Transform aboutAnchor{cos * _scaleX, sin * _scaleX, -sin * _scaleY, cos * _scaleY, _position.x, _position.y};
    const Size size = contentSize();
    // Moves the anchor to the origin before scaling and turning, so both happen about it. A 100 by
    // 40 node anchored at its centre shifts by -50, -20.
    return aboutAnchor * Transform{.tx = -_anchor.x * size.width, .ty = -_anchor.y * size.height};
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!_visible)
        return;
    const Transform toWorld = parentToWorld * transform();
    auto child = _children.begin();
    // The list is sorted by z, so this stops at the first child that belongs in front, and the
    // second loop goes on from there.
    for (; child != _children.end() && (*child)->_z < 0; ++child)
        (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != _children.end(); ++child)
        (*child)->visit(renderer, toWorld);
}

// Family

void Node::addChild(Ref<Node> child, int z, int tag) {
    if (tag != NO_TAG)
        child->_tag = tag;
    // The child is taken without being stopped, so its actions and selectors survive the change of
    // parent. The `child` argument keeps it alive in between.
    if (child->_parent)
        child->_parent->takeChild(*child);
    insertChild(std::move(child), z);
}

void Node::reorderChild(Node& child, int z) {
    if (child._parent == this)
        insertChild(takeChild(child), z);
}

void Node::insertChild(Ref<Node> child, int z) {
    child->_parent = this;
    child->_z = z;
    // The place after all equals: adding z 0 to -1, 0, 0, 2 puts the child just before the 2.
    const auto above = std::ranges::upper_bound(_children, z, {}, &Node::_z);
    _children.insert(above, std::move(child));
}

Ref<Node> Node::takeChild(Node& child) {
    // The child must be in this list, for the result is used unchecked. The callers here go by its
    // `_parent`.
    const auto place = std::ranges::find(_children, &child, &Ref<Node>::get);
    Ref<Node> taken = std::move(*place);
    _children.erase(place);
    child._parent = nullptr;
    return taken;
}

Node* Node::childByTag(int tag) const {
    if (tag != NO_TAG)
        for (const Ref<Node>& child : _children)
            if (child->_tag == tag)
                return child.get();
    return nullptr;
}

void Node::removeFromParent() {
    // The parent's reference may be the last one, so this one keeps the node until the function is
    // done.
    const Ref<Node> alive = ref();
    stopEverything();
    if (_parent)
        _parent->takeChild(*this);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag))
        child->removeFromParent();
}

void Node::removeAllChildren() {
    while (!_children.empty())
        _children.back()->removeFromParent();
}

void Node::stopEverything() {
    stopAllActions();
    // Only marked, since advanceTimers() may be in the middle of this list; it erases them at its
    // end.
    for (Timer& timer : _timers)
        timer.selector = nullptr;
    _updating = false;
    for (const Ref<Node>& child : _children)
        child->stopEverything();
}

// Actions. A call-back may start or stop actions of the very node that is being stepped, so the list is walked by index
// and an ended action stays in it until nobody is inside it.

void Node::run(const Action& action, int tag) {
    // The walk in advanceActions() also reaches entries appended during it. The first frame number
    // keeps a new action from advancing before the next frame.
    _actions.push_back({action.newMotion(), action.duration(), tag, Scheduler::frameNumber() + 1});
    _actions.back().motion->start(*this);
}

void Node::stopAction(int tag) {
    for (std::size_t i = 0; i < _actions.size(); ++i)
        if (_actions[i].tag == tag)
            endAction(i);
    sweepActions();
}

void Node::stopAllActions() {
    for (std::size_t i = 0; i < _actions.size(); ++i)
        endAction(i);
    sweepActions();
}

std::size_t Node::runningActions() const {
    return std::ranges::count(_actions, false, &ActionRun::ended);
}

void Node::endAction(std::size_t index) {
    // Marked before the call, so an action that is ended again, even from within its own stop(),
    // is stopped just once.
    if (!std::exchange(_actions[index].ended, true))
        _actions[index].motion->stop(*this);
}

void Node::sweepActions() {
    // Erasing during a walk would shift the entries under its index and could destroy the motion
    // that is running.
    if (!_stepping)
        std::erase_if(_actions, [](const ActionRun& run) { return run.ended; });
}

void Node::advanceActions(float seconds) {
    _stepping = true;
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        ActionRun& run = _actions[i];
        if (run.ended || run.firstFrame > Scheduler::frameNumber())
            continue;
        run.elapsed += seconds;
        const bool complete = run.elapsed >= run.duration;
        // The last step gets exactly 1 however far the time overshoots, and a duration of 0
        // completes without a division. The step may start actions and so move the list, which is
        // why `run` is not used after it.
        run.motion->step(*this, complete ? 1 : static_cast<float>(run.elapsed / run.duration));
        if (complete)
            endAction(i);
    }
    _stepping = false;
    sweepActions();
}

// Selectors

void Node::addTimer(Selector selector, float interval, bool repeats) {
    const auto scheduled = std::ranges::find(_timers, selector, &Timer::selector);
    if (scheduled == _timers.end()) {
        _timers.push_back({selector, interval, repeats, Scheduler::frameNumber() + 1});
    } else {
        // The time already elapsed is kept, so the new interval counts from the last call and not
        // from now.
        scheduled->interval = interval;
        scheduled->repeats = repeats;
    }
}

void Node::removeTimer(Selector selector) {
    for (Timer& timer : _timers)
        if (timer.selector == selector)
            timer.selector = nullptr;
}

const Node::Timer* Node::findTimer(Selector selector) const {
    const auto scheduled = std::ranges::find(_timers, selector, &Timer::selector);
    return scheduled == _timers.end() ? nullptr : &*scheduled;
}

void Node::advanceTimers(float seconds) {
    // NOLINTNEXTLINE(modernize-loop-convert): a selector may schedule others, which moves the list.
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        Timer& timer = _timers[i];
        if (!timer.selector || timer.firstFrame > Scheduler::frameNumber())
            continue;
        timer.elapsed += seconds;
        if (timer.elapsed < timer.interval)
            continue;
        const bool everyFrame = timer.interval <= 0;
        // Keeps the remainder, so that calls do not drift. With an interval of 0.5 and 1.2
        // elapsed, the selector is called once, with 0.5, and 0.2 carries over.
        timer.elapsed = everyFrame ? 0 : std::fmod(timer.elapsed, timer.interval);
        // A one-off timer is cleared before its call, so the selector can schedule itself again as
        // a new entry.
        const Selector due = timer.repeats ? timer.selector : std::exchange(timer.selector, nullptr);
        (this->*due)(everyFrame ? seconds : timer.interval);
    }
    std::erase_if(_timers, [](const Timer& timer) { return !timer.selector; });
}

} // namespace platform
