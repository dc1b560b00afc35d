#pragma once

#include "platform/Geometry.h"

#include <string>
#include <utility>

namespace platform {

/// The bits that a GL surface must have.
struct ContextAttributes {
    int red = 5, green = 6, blue = 5, alpha = 0, depth = 16, stencil = 0;
};

enum class ResolutionPolicy {
    /// The design height spans the screen; the visible width follows the screen's shape.
    FIXED_HEIGHT
};

/// The screen, and how the scene's points map onto its pixels.
class View {
public:
    View(std::string name, Rect frame, float zoom)
        : _name(std::move(name)), _pixels{frame.size.width * zoom, frame.size.height * zoom}, _visible(_pixels) {}

    void setDesignResolution(Size design, ResolutionPolicy) {
        _visible = {design.height * _pixels.width / _pixels.height, design.height};
    }

    const std::string& name() const { return _name; }
    Size pixelSize() const { return _pixels; }
    /// In points.
    Size visibleSize() const { return _visible; }

private:
    std::string _name;
    Size _pixels, _visible;
};

} // namespace platform
