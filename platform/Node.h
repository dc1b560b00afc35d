#pragma once

#include "platform/Action.h"
#include "platform/Geometry.h"
#include "platform/Ref.h"

#include <limits>
#include <vector>

namespace platform {

class Renderer;

/// An element of the scene graph. Nodes are always held by `Ref`, and belong to the main thread.
///
/// A node's actions and selectors may be set up at any time; they advance while it is part of the running scene.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int NO_TAG = std::numeric_limits<int>::min();

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Placement

    /// Where the anchor lies, relative to the parent's lower-left corner.
    Point position() const { return _position; }
    void setPosition(Point position) { _position = position; }
    /// As a fraction of the content size.
    Point anchor() const { return _anchor; }
    void setAnchor(Point anchor) { _anchor = anchor; }
    /// Unscaled.
    virtual Size contentSize() const { return _contentSize; }
    float rotation() const { return _rotation; }
    void setRotation(float degreesClockwise) { _rotation = degreesClockwise; }
    float scale() const { return _scaleX; }
    float scaleX() const { return _scaleX; }
    float scaleY() const { return _scaleY; }
    virtual void setScale(float scale) { _scaleX = _scaleY = scale; }
    void setScaleX(float scale) { _scaleX = scale; }
    void setScaleY(float scale) { _scaleY = scale; }
    /// From this node's coordinates to its parent's.
    Transform transform() const;

    // Looks. Visibility passes down to the children; colour and opacity do not.

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    std::uint8_t opacity() const { return _opacity; }
    void setOpacity(std::uint8_t opacity) { _opacity = opacity; }

    // Family

    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    int z() const { return _z; }
    Node* parent() const { return _parent; }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const { return _children; }
    /// Children of negative z draw behind their parent; at equal z the one added or re-ordered last is on top.
    void addChild(Ref<Node> child, int z = 0, int tag = NO_TAG);
    void reorderChild(Node& child, int z);
    /// The first direct child with this tag, or null. Good until it is removed; `ref()` keeps it longer.
    Node* childByTag(int tag) const;
    /// Null also when the child is not a `T`.
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    /// Stops the actions and selectors of this node and all below it. Safe from inside one of them.
    void removeFromParent();
    /// Does nothing when there is no such child.
    void removeChildByTag(int tag);
    void removeAllChildren();
    Ref<Node> ref() { return shared_from_this(); }

    // Actions

    /// Runs the action beside those already running, from the next frame on.
    void run(const Action& action, int tag = Action::NO_TAG);
    void stopAction(int tag);
    void stopAllActions();
    std::size_t runningActions() const;

    // Selectors: member functions that take the seconds since their last call.

    /// Every `interval` seconds, or every frame for 0. Scheduling a selector again only changes its interval.
    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0) {
        addTimer(static_cast<Selector>(selector), interval, true);
    }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        addTimer(static_cast<Selector>(selector), delay, false);
    }
    template <class T>
    void unschedule(void (T::*selector)(float)) {
        removeTimer(static_cast<Selector>(selector));
    }
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const {
        return findTimer(static_cast<Selector>(selector)) != nullptr;
    }
    /// Has `update` called every frame, after the actions and before the selectors.
    void scheduleUpdate() { _updating = true; }
    void unscheduleUpdate() { _updating = false; }
    virtual void update(float /*seconds*/) {}

    // Drawing

    /// Draws this node and all below it, unless it is hidden.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);

protected:
    /// Draws this node alone.
    virtual void draw(Renderer&, const Transform& /*toWorld*/) {}
    void setContentSize(Size size) { _contentSize = size; }
    /// Lets go of a child without stopping it.
    Ref<Node> takeChild(Node& child);

private:
    friend class Scheduler;
    using Selector = void (Node::*)(float);

    struct ActionRun {
        std::unique_ptr<Motion> motion;
        float duration;
        int tag;
        std::uint64_t firstFrame;
        double elapsed = 0;
        bool ended = false;
    };

    struct Timer {
        /// Null once it has been unscheduled.
        Selector selector;
        float interval;
        bool repeats;
        std::uint64_t firstFrame;
        double elapsed = 0;
    };

    void insertChild(Ref<Node> child, int z);
    void stopEverything();
    void addTimer(Selector selector, float interval, bool repeats);
    void removeTimer(Selector selector);
    const Timer* findTimer(Selector selector) const;
    void endAction(std::size_t index);
    void sweepActions();
    void advanceActions(float seconds);
    void advanceTimers(float seconds);

    Point _position, _anchor;
    Size _contentSize;
    float _rotation = 0, _scaleX = 1, _scaleY = 1;
    Color _color = WHITE;
    std::uint8_t _opacity = 255;
    bool _visible = true, _updating = false, _stepping = false;
    int _tag = NO_TAG, _z = 0;
    Node* _parent = nullptr;
    std::vector<Ref<Node>> _children;
    std::vector<ActionRun> _actions;
    std::vector<Timer> _timers;
};

} // namespace platform
