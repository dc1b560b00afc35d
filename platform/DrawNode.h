#pragma once

#include "platform/Node.h"

#include <span>

namespace platform {

/// Flat shapes in the node's own coordinates.
class DrawNode : public Node {
public:
    /// Fills a convex polygon.
    void drawPolygon(std::span<const Point> corners, ColorF fill);
    void drawDot(Point centre, float radius, ColorF fill);
};

} // namespace platform
