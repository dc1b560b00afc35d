/*
 * Opens an OpenGL ES 2 context with an off-screen pixel buffer on Mesa's surfaceless EGL platform.
 * The constructor goes from display to configuration to context to buffer, as each step needs the
 * ones before it. The context and the buffer belong to one GlSurface, while the display is shared.
 * Drawing needs a live Binding, which makes the context current on the calling thread and releases
 * it when destroyed.
 */
#include "platform/GlSurface.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

/// What the read-back and clipping need, however little the application asks for.
constexpr int BITS = 8;

// eglGetError gives the result of this thread's latest EGL call, so this must run before any other
// EGL call.
std::runtime_error failure(const char* what) {
    char text[128];
    std::snprintf(text, sizeof text, "%s (EGL error 0x%04X)", what, static_cast<unsigned>(eglGetError()));
    return std::runtime_error(text);
}

/// Needs no window system. It is the whole process's, so it is never terminated.
EGLDisplay openDisplay() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Initialising a display that is already initialised has no further effect, so every surface
    // can come through here.
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        throw failure("no surfaceless display");
    return display;
}

EGLConfig chooseConfig(EGLDisplay display, const ContextAttributes& attributes) {
    // clang-format off
    const EGLint atLeast[] = {
        EGL_SURFACE_TYPE,    EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE,        attributes.red,
        EGL_GREEN_SIZE,      attributes.green,
        EGL_BLUE_SIZE,       attributes.blue,
        EGL_ALPHA_SIZE,      std::max(attributes.alpha, BITS),
        EGL_DEPTH_SIZE,      attributes.depth,
        EGL_STENCIL_SIZE,    std::max(attributes.stencil, BITS),
        EGL_NONE};
    // clang-format on
    EGLint count = 0;
    // The first call only counts the matches. If it fails, the count stays 0 and the search ends
    // in the exception below.
    eglChooseConfig(display, atLeast, nullptr, 0, &count);
    std::vector<EGLConfig> configs(count);
    eglChooseConfig(display, atLeast, configs.data(), count, &count);

    // The deepest colours come first, and would have to be converted at every read-back.
    for (EGLConfig config : configs) {
        EGLint red = 0;
        // The sizes given to EGL are minimums, so this test has to be exact. Asking for 10 bits of
        // red leaves no configuration with 8, and the function throws.
        if (eglGetConfigAttrib(display, config, EGL_RED_SIZE, &red) && red == BITS)
            return config;
    }
    throw std::runtime_error("no configuration has the bits asked for");
}

} // namespace

GlSurface::GlSurface(Size pixels, const ContextAttributes& attributes) : _display(openDisplay()) {
    EGLConfig config = chooseConfig(_display, attributes);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    _context = eglCreateContext(_display, config, EGL_NO_CONTEXT, version);
    if (_context == EGL_NO_CONTEXT)
        throw failure("no OpenGL ES 2 context");

    const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(pixels.width), EGL_HEIGHT, static_cast<EGLint>(pixels.height),
                           EGL_NONE};
    _surface = eglCreatePbufferSurface(_display, config, size);
    if (_surface == EGL_NO_SURFACE) {
        // The message is made first, because destroying the context would replace the error code.
        // The destructor does not run for a constructor that throws, so the context has to go
        // here.
        const auto error = failure("no pixel buffer of this size");
        eglDestroyContext(_display, _context);
        throw error;
    }
}

GlSurface::~GlSurface() {
    eglDestroySurface(_display, _surface);
    eglDestroyContext(_display, _context);
}

GlSurface::Binding::Binding(const GlSurface& surface) : _display(surface._display) {
    if (!eglMakeCurrent(_display, surface._surface, surface._surface, surface._context))
        throw failure("the context cannot be made current");
}

GlSurface::Binding::~Binding() {
    // No earlier context is restored, so after an inner Binding ends, an outer one no longer has
    // its context current.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

} // namespace platform
