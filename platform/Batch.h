#pragma once

#include "platform/Blend.h"
#include "platform/Geometry.h"
#include "platform/Image.h"

#include <span>
#include <vector>

namespace platform {

struct Vertex {
    /// In world points.
    Point position;
    /// In the texture, from 0 to 1.
    Point texel;
    /// Multiplies the texture's.
    Pixel color;
};

/// Gathers triangles, and hands them to GL in one call for as long as the texture and the blending stay the same.
class Batch {
public:
    /// Sets up the current GL context to show this many points, or throws `std::runtime_error`.
    explicit Batch(Size visible);

    /// Adds a convex polygon.
    void add(std::span<const Vertex> corners, unsigned texture, BlendFunc blend);
    /// Draws what has been gathered. Needed before any other change to what GL draws with or on.
    void flush();

    int drawCalls() const { return _drawCalls; }
    void resetDrawCalls() { _drawCalls = 0; }

private:
    std::vector<Vertex> _triangles;
    unsigned _texture = 0;
    BlendFunc _blend;
    int _drawCalls = 0;
};

} // namespace platform
