#pragma once

#include "platform/Application.h"

/// The app-init entry: the viewer's application object, for one start of the engine.
std::shared_ptr<platform::Application> createApplication();
