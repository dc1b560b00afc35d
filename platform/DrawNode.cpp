/*
 * Collects filled polygons and turns them into world-space vertices at each draw. A dot becomes a
 * polygon as soon as it is added, so drawing handles one kind of shape, in the order of adding.
 */
#include "platform/DrawNode.h"

#include "platform/Renderer.h"

#include <numbers>

namespace platform {
namespace {

constexpr int DOT_CORNERS = 64;

} // namespace

void DrawNode::drawPolygon(std::span<const Point> corners, ColorF fill) {
    _shapes.push_back({{corners.begin(), corners.end()}, fill});
}

void DrawNode::drawDot(Point centre, float radius, ColorF fill) {
    Point corners[DOT_CORNERS];
    // Corner i stands i/64 of a full turn round the centre, so corner 16 is a quarter turn on.
    for (int i = 0; i < DOT_CORNERS; ++i)
        corners[i] = centre + Point{radius, 0}.turned(2 * std::numbers::pi_v<float> * i / DOT_CORNERS);
    drawPolygon(corners, fill);
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld) {
    std::vector<Vertex> vertices;
    for (const Shape& shape : _shapes) {
        const Pixel fill = premultiplied(shape.fill);
        // Clearing keeps the memory for the next shape.
        vertices.clear();
        for (const Point corner : shape.corners)
            vertices.push_back({.position = toWorld(corner), .color = fill});
        renderer.fillPolygon(vertices);
    }
}

} // namespace platform
