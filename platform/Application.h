#pragma once

#include "platform/View.h"

#include <memory>

namespace platform {

/// The hooks through which the engine drives the program it runs.
class Application {
public:
    virtual ~Application() = default;

    /// Once, after the view exists. False gives up the start.
    virtual bool didFinishLaunching() = 0;
    /// These two may be called from any thread.
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    /// Asked before the view is made.
    virtual ContextAttributes contextAttributes() = 0;
};

/// The app-init entry: makes the application object for one start of the engine.
using ApplicationFactory = std::shared_ptr<Application> (*)();

} // namespace platform
