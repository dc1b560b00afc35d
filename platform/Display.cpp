/*
 * Owns the GL surface and draws scenes on it until something fails. A runtime_error, whether from
 * setting up or from a frame, is logged and leaves _surface null. Later frames then return at
 * once, so the failure is not logged again and the program runs on without a picture.
 */
#include "platform/Display.h"

#include "platform/GlSurface.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Renderer.h"

#include <optional>
#include <stdexcept>

namespace platform {
namespace {

void logNoDrawing(const std::runtime_error& error) {
    logLine("Nothing will be drawn: %s", error.what());
}

} // namespace

/// The renderer's GL objects go with the context, so they need no freeing of their own.
struct Display::Surface {
    Surface(const View& view, const ContextAttributes& attributes) : gl(view.pixelSize(), attributes) {
        const GlSurface::Binding binding(gl);
        // The renderer is optional so that it can be built here, once the surface exists and is
        // bound.
        renderer.emplace(view);
    }

    GlSurface gl;
    std::optional<Renderer> renderer;
};

Display::Display(const View& view, const ContextAttributes& attributes) {
    try {
        _surface = std::make_unique<Surface>(view, attributes);
    } catch (const std::runtime_error& error) {
        logNoDrawing(error);
    }
}

Display::~Display() = default;

void Display::present(Node& scene, std::uint32_t* argb) {
    if (!_surface)
        return;
    try {
        const GlSurface::Binding binding(_surface->gl);
        Renderer& renderer = *_surface->renderer;
        renderer.beginFrame();
        scene.visit(renderer, {});
        renderer.endFrame(argb);
    } catch (const std::runtime_error& error) {
        logNoDrawing(error);
        // The binding was already undone when the exception left the try block, so the surface it
        // refers to can go.
        _surface.reset();
    }
}

int Display::drawCalls() const {
    return _surface ? _surface->renderer->drawCalls() : 0;
}

} // namespace platform
