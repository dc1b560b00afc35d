#pragma once

#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/View.h"

#include <atomic>
#include <optional>

namespace platform {

class Display;

/// Runs the scenes, frame by frame. There is one, for the life of the process.
class Director {
public:
    static Director& instance();

    // On the main thread

    View* view() { return _view ? &*_view : nullptr; }
    void setView(View view) { _view = std::move(view); }
    void setContextAttributes(const ContextAttributes& attributes) { _attributes = attributes; }
    /// Zero without a view.
    Size visibleSize() const { return _view ? _view->visibleSize() : Size{}; }
    /// This layer has no statistics overlay, so off is all it can be.
    void hideStats() {}
    void setFrameInterval(float seconds) { _frameInterval = seconds; }

    /// The scene takes over when the frame in progress, or else the next one, has been advanced.
    void runWithScene(Ref<Scene> scene) { replaceScene(std::move(scene)); }
    void replaceScene(Ref<Scene> scene) { _nextScene = std::move(scene); }
    Scene* runningScene() const { return _scene.get(); }

    /// Advances by `seconds`, then draws into `argb` unless it is null.
    void frame(float seconds, std::uint32_t* argb);
    /// Null until a frame has been drawn.
    const Display* display() const { return _display.get(); }
    /// Lets go of the scenes, the pictures, the surface and the sound, and is ready for a new start.
    void reset();

    // From any thread

    float frameInterval() const { return _frameInterval; }
    /// A paused director still draws, but no time passes.
    void pause() { _paused = true; }
    void resume();
    bool isPaused() const { return _paused; }
    /// While the frame loop is stopped, a frame does nothing at all.
    void stopFrameLoop() { _looping = false; }
    void startFrameLoop();
    /// The engine shuts down at its next frame.
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }

private:
    friend struct Forever;
    Director();
    void changeScene();

    std::optional<View> _view;
    ContextAttributes _attributes;
    Ref<Scene> _scene, _nextScene;
    Scheduler _scheduler;
    std::unique_ptr<Display> _display;
    std::atomic<float> _frameInterval = 1.f / 60;
    std::atomic<bool> _paused = false, _looping = true, _ended = false, _skipElapsedTime = false;
};

} // namespace platform
