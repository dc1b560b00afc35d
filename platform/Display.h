#pragma once

#include "platform/View.h"

#include <cstdint>
#include <memory>

namespace platform {

class Node;

/// The GL surface and the renderer that draws on it. The director makes one for the first frame that is drawn.
class Display {
public:
    /// When no GL context can be made the log says why, once, and the display draws nothing.
    Display(const View& view, const ContextAttributes& attributes);
    ~Display();

    /// Draws the scene and reads it back into `argb`: the view's pixel size, top row first, opaque.
    void present(Node& scene, std::uint32_t* argb);
    /// The GL draw calls that the last frame took.
    int drawCalls() const;

private:
    struct Surface;
    std::unique_ptr<Surface> _surface;
};

} // namespace platform
