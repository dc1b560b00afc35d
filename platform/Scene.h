#pragma once

#include "platform/Node.h"

namespace platform {

/// The root of what the director runs and draws.
class Scene : public Node {};

/// A new scene that holds this layer; an empty one for null.
inline Ref<Scene> sceneOf(Ref<Node> layer) {
    auto scene = std::make_shared<Scene>();
    if (layer)
        scene->addChild(std::move(layer));
    return scene;
}

/// A scene that leads from the running scene to another. The incoming scene is its child, so it already runs; the
/// outgoing one stands still.
class Transition : public Scene {
public:
    Transition(float duration, Ref<Scene> incoming);

    /// The director's call when it puts the transition in place of `outgoing`, which may be null.
    void begin(Ref<Scene> outgoing);
    bool isOver() const { return _elapsed >= _duration; }
    /// Gives up the incoming scene, with its actions and selectors still going.
    Ref<Scene> finish();
    void update(float seconds) override { _elapsed += seconds; }

protected:
    /// From 0 to 1.
    float progress() const { return isOver() ? 1 : _elapsed / _duration; }

    Ref<Scene> _incoming, _outgoing;

private:
    float _duration, _elapsed = 0;
};

} // namespace platform
