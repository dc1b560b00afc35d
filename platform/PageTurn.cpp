#include "platform/PageTurn.h"

#include "platform/Renderer.h"

#include <algorithm>
#include <numbers>

// The page is rolled over a cylinder that travels from its lower-right corner to beyond its left edge. Everything
// depends only on how far a point lies past the fold, where the page leaves the screen. So the page is cut into bands
// along the fold; each lies higher than the one before, and drawing them in order needs no depth test.

namespace platform {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr int BANDS_PER_QUARTER_TURN = 12;
/// As shares of the page's height.
constexpr float ROLL_RADIUS = 0.1f, SHADOW_WIDTH = 0.2f, EYE_HEIGHT = 4;
constexpr float FIRST_TILT = 0.6f, LAST_TILT = 0.1f;
constexpr ColorF PAPER{0.96f, 0.95f, 0.91f, 1}, UNTINTED{1, 1, 1, 1};
constexpr float AMBIENT_LIGHT = 0.45f, SHADOW_DEPTH = 0.6f;

using Polygon = std::vector<Point>;

float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

/// The part of a convex polygon that reaches at least `limit` along `direction`.
Polygon beyond(const Polygon& polygon, Point direction, float limit) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float start = dot(from, direction) - limit, end = dot(to, direction) - limit;
        if (start >= 0)
            kept.push_back(from);
        if ((start < 0) != (end < 0))
            kept.push_back(from + (to - from) * (start / (start - end)));
    }
    return kept;
}

/// The page at one moment of its turn.
class Curl {
public:
    Curl(Size page, float progress) : _page(page), _radius(ROLL_RADIUS * page.height) {
        _outwards = Point{1, 0}.turned(-std::lerp(FIRST_TILT, LAST_TILT, progress));
        const float untouched = dot({page.width, 0}, _outwards);
        const float gone = dot({0, page.height}, _outwards) - SHADOW_WIDTH * page.height;
        _fold = std::lerp(untouched, gone, progress);
    }

    void draw(Renderer& renderer) const {
        const float step = _radius * PI / 2 / BANDS_PER_QUARTER_TURN, farEdge = 2 * (_page.width + _page.height);
        renderer.fillPolygon(shadow());
        renderer.drawSnapshot(bent(-farEdge, 0, UNTINTED));
        for (int i = 0; i < BANDS_PER_QUARTER_TURN; ++i)
            renderer.drawSnapshot(bent(i * step, (i + 1) * step, UNTINTED));
        // Past the upright it is the blank back of the page that shows.
        for (int i = BANDS_PER_QUARTER_TURN; i < 2 * BANDS_PER_QUARTER_TURN; ++i)
            renderer.fillPolygon(bent(i * step, (i + 1) * step, PAPER));
        renderer.fillPolygon(bent(2 * BANDS_PER_QUARTER_TURN * step, farEdge, PAPER));
    }

private:
    float pastFold(Point point) const { return dot(point, _outwards) - _fold; }

    /// The part of the flat page between two distances past the fold.
    Polygon band(float from, float to) const {
        const Polygon whole{{0, 0}, {_page.width, 0}, {_page.width, _page.height}, {0, _page.height}};
        return beyond(beyond(whole, _outwards, _fold + from), -_outwards, -(_fold + to));
    }

    std::vector<Vertex> bent(float from, float to, ColorF color) const {
        std::vector<Vertex> corners;
        for (const Point point : band(from, to))
            corners.push_back(lifted(point, color));
        return corners;
    }

    Vertex lifted(Point point, ColorF color) const {
        const float past = std::max(pastFold(point), 0.f);
        const float angle = std::min(past / _radius, PI);
        const float reach = _radius * std::sin(angle) - (past - angle * _radius);
        const float height = _radius * (1 - std::cos(angle)), eye = EYE_HEIGHT * _page.height;
        // What is nearer the eye looks larger. Only along the fold, or the front would peep out from behind the roll.
        const Point alongFold{-_outwards.y, _outwards.x};
        const Point growth = alongFold * (dot(point - _page.centre(), alongFold) * height / (eye - height));
        const float light = std::lerp(AMBIENT_LIGHT, 1.f, std::abs(std::cos(angle)));
        return {point + _outwards * (reach - past) + growth, point,
                premultiplied({color.r * light, color.g * light, color.b * light, color.a})};
    }

    /// On the uncovered scene, deepest under the roll.
    std::vector<Vertex> shadow() const {
        const float width = SHADOW_WIDTH * _page.height;
        std::vector<Vertex> corners;
        for (const Point point : band(0, width))
            corners.push_back({point, {}, premultiplied({0, 0, 0, SHADOW_DEPTH * (1 - pastFold(point) / width)})});
        return corners;
    }

    Size _page;
    float _radius;
    /// Across the fold, towards the part that has lifted.
    Point _outwards;
    /// How far along `_outwards` the fold lies.
    float _fold;
};

} // namespace

void PageTurn::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (_outgoing)
        _outgoing->visit(renderer, parentToWorld);
    renderer.takeSnapshot();
    Transition::visit(renderer, parentToWorld);
    Curl(renderer.visibleSize(), progress()).draw(renderer);
}

} // namespace platform
