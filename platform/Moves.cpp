// The actions that move a node along a path.

#include "platform/Actions.h"
#include "platform/Node.h"

#include <algorithm>

namespace platform {
namespace {

/// Follows `path(start, progress)`, shifted by whatever else has moved the node since the start.
template <class Path>
class Move final : public Motion {
public:
    explicit Move(Path path) : _path(std::move(path)) {}

    void start(Node& node) override { _start = _leftAt = node.position(); }

    void step(Node& node, float progress) override {
        // Whatever moved the node since the last step shows up as a difference from where this
        // move left it. If it was left at x = 10 and is now at 13, the shift grows by 3 and stays
        // in all later steps, so that simultaneous moves add up.
        _shift = _shift + (node.position() - _leftAt);
        _leftAt = _path(_start, progress) + _shift;
        node.setPosition(_leftAt);
    }

private:
    Path _path;
    Point _start, _leftAt, _shift;
};

/// Exact at both ends.
Point between(Point from, Point to, float t) {
    // Rounding could make the sum miss `to` by a little, so the end itself is returned.
    return t >= 1 ? to : from + (to - from) * t;
}

Point bezierAt(Point start, const Bezier& curve, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + curve.control1 * (3 * u * u * t) + curve.control2 * (3 * u * t * t) +
           curve.end * (t * t * t);
}

Point cardinalSplineAt(const std::vector<Point>& points, float tension, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    // Repeats the first and last points beyond the ends, so that the outer segments have
    // neighbours, and progress 1, where `segment` equals `last`, stays in range.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };

    const float along = progress * static_cast<float>(last);
    // With five points and progress 0.6, `along` is 2.4: segment 2, at t = 0.4.
    const int segment = static_cast<int>(along);
    const float t = along - static_cast<float>(segment), u = 1 - t;
    // A tension of 1 makes both tangents zero, which leaves straight lines between the points.
    const Point leaving = (point(segment + 1) - point(segment - 1)) * ((1 - tension) / 2);
    const Point arriving = (point(segment + 2) - point(segment)) * ((1 - tension) / 2);
    // Both tangent terms vanish at t = 0 and t = 1, so the curve passes through the points.
    return between(point(segment), point(segment + 1), t * t * (3 - 2 * t)) + leaving * (t * u * u) -
           arriving * (t * t * u);
}

} // namespace

Action moveTo(float duration, Point target) {
    return {duration, Move([=](Point start, float t) { return between(start, target, t); })};
}

Action moveBy(float duration, Point displacement) {
    return {duration, Move([=](Point start, float t) { return start + displacement * t; })};
}

Action jumpTo(float duration, Point target, float height, int jumps) {
    const auto path = [=](Point start, float t) {
        // With two jumps, t = 0.25 gives a hop of 0.5 and the full height; at t = 1 the hop is 0
        // again, so the node lands exactly on the target.
        const float hops = t * static_cast<float>(jumps), hop = hops - std::floor(hops);
        return between(start, target, t) + Point{0, 4 * height * hop * (1 - hop)};
    };
    return {duration, Move(path)};
}

Action bezierTo(float duration, const Bezier& curve) {
    return {duration, Move([=](Point start, float t) { return bezierAt(start, curve, t); })};
}

Action bezierBy(float duration, const Bezier& curve) {
    // Worked out from the origin, which makes the control points and the end offsets from the
    // start.
    return {duration, Move([=](Point start, float t) { return start + bezierAt({}, curve, t); })};
}

Action cardinalSplineTo(float duration, std::vector<Point> points, float tension) {
    // The path needs a last point to clamp to; with none, the time still passes.
    if (points.empty())
        return delay(duration);
    const auto path = [points = std::move(points), tension](Point, float t) {
        return cardinalSplineAt(points, tension, t);
    };
    return {duration, Move(path)};
}

} // namespace platform
