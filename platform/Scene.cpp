/*
 * Keeps the incoming scene as a child while time adds up, then detaches it so that the same object
 * can carry on.
 */
#include "platform/Scene.h"

namespace platform {

Transition::Transition(float duration, Ref<Scene> incoming) : _incoming(std::move(incoming)), _duration(duration) {
    addChild(_incoming);
    scheduleUpdate();
}

void Transition::begin(Ref<Scene> outgoing) {
    _outgoing = std::move(outgoing);
}

Ref<Scene> Transition::finish() {
    takeChild(*_incoming);
    return _incoming;
}

} // namespace platform
