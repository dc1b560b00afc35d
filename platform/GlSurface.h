#pragma once

#include "platform/View.h"

namespace platform {

/// An OpenGL ES 2 context and the pixels that it draws on.
class GlSurface {
public:
    /// Throws `std::runtime_error`, saying why, when there can be none.
    GlSurface(Size pixels, const ContextAttributes& attributes);
    GlSurface(const GlSurface&) = delete;
    ~GlSurface();

    /// Directs the calling thread's GL calls at a surface for as long as it lives.
    class Binding {
    public:
        /// Throws `std::runtime_error` when the context is lost.
        explicit Binding(const GlSurface& surface);
        Binding(const Binding&) = delete;
        ~Binding();

    private:
        void* _display;
    };

private:
    void *_display, *_context = nullptr, *_surface = nullptr;
};

} // namespace platform
