#pragma once

#include "platform/Node.h"

#include <span>
#include <vector>

namespace platform {

/// Flat shapes in the node's own coordinates.
class DrawNode : public Node {
public:
    /// Fills a convex polygon.
    void drawPolygon(std::span<const Point> corners, ColorF fill);
    void drawDot(Point centre, float radius, ColorF fill);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Shape {
        std::vector<Point> corners;
        ColorF fill;
    };

    std::vector<Shape> _shapes;
};

} // namespace platform
