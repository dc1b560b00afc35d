/*
 * Advances and draws the running scene, one frame at a time. A new scene waits in _nextScene and
 * takes over only before or after the advance, so the scene being advanced is not replaced under
 * its own feet. The second change lets a scene asked for during the advance be drawn in that same
 * frame. _skipElapsedTime carries word from a resume, a restart or a scene change to the next
 * advance, which then counts as zero seconds.
 */
#include "platform/Director.h"

#include "platform/Audio.h"
#include "platform/Display.h"
#include "platform/Forever.h"
#include "platform/Texture.h"

namespace platform {

Director::Director() = default;

Director& Director::instance() {
    static Director& director = Forever();
    return director;
}

void Director::frame(float seconds, std::uint32_t* argb) {
    if (!_looping)
        return;
    changeScene();
    if (!_scene)
        return;

    // The exchange comes first, so the flag is used up even when the time is unusable.
    if (_skipElapsedTime.exchange(false) || !std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    if (!_paused)
        _scheduler.advance(*_scene, seconds);
    changeScene();

    if (argb && _view) {
        if (!_display)
            _display = std::make_unique<Display>(*_view, _attributes);
        _display->present(*_scene, argb);
    }
}

void Director::changeScene() {
    // A finished transition gives way to its scene before the queued one is looked at.
    if (auto* transition = dynamic_cast<Transition*>(_scene.get()); transition && transition->isOver())
        _scene = transition->finish();
    if (!_nextScene)
        return;

    // This reference keeps the old scene alive for a transition to take over. Without one, the
    // scene is let go when this function returns.
    Ref<Scene> outgoing = std::exchange(_scene, std::exchange(_nextScene, nullptr));
    if (outgoing)
        outgoing->removeFromParent();
    if (auto* transition = dynamic_cast<Transition*>(_scene.get()))
        transition->begin(std::move(outgoing));
    // Building a scene can take seconds, and they are not the new scene's to catch up on.
    _skipElapsedTime = true;
}

void Director::resume() {
    // Only a real end to a pause drops time; resuming a running director changes nothing.
    if (_paused.exchange(false))
        _skipElapsedTime = true;
}

void Director::startFrameLoop() {
    if (!_looping.exchange(true))
        _skipElapsedTime = true;
}

void Director::reset() {
    for (Ref<Scene>* slot : {&_nextScene, &_scene})
        if (const Ref<Scene> scene = std::exchange(*slot, nullptr))
            scene->removeFromParent();
    textures::purge();
    _display.reset();
    _view.reset();
    audio()->close();
    _paused = _ended = false;
    _looping = true;
}

} // namespace platform
