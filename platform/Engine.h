#pragma once

#include "platform/Application.h"

#include <cstdint>
#include <string>

/// What stands behind `com.quillomar.platform.Engine`. The host owns the frame clock.
namespace platform::engine {

/// Names the program that `start` launches.
void setApplicationFactory(ApplicationFactory factory);

/// Creates and launches the application on a screen of this many pixels. The calling thread becomes the main thread.
/// False when the engine is already running, the size makes no sense, or the launch fails.
bool start(const std::string& assetRoot, int width, int height);

/// Advances by `seconds`, then draws into `argb` (top row first) unless it is null or holds fewer than width x height
/// `pixels`. False once the director has ended; `start` may then be called again.
bool frame(float seconds, std::uint32_t* argb = nullptr, std::size_t pixels = 0);

/// The running application, or null. Safe from any thread.
std::shared_ptr<Application> application();

} // namespace platform::engine
