#include "playback/PanZoomLayer.h"

#include "platform/Director.h"

#include <algorithm>

using namespace platform;

namespace {

/// The pitch hangs a little low, to make room for the team-spirit bar.
constexpr float HEADROOM = 5;

} // namespace

bool PanZoomLayer::init() {
    if (!initWithColor({0, 0, 255}, 0))
        return false;
    setAnchor({0, 0});
    scheduleUpdate();
    return true;
}

void PanZoomLayer::SetPanBoundsRect(const Rect& bounds) {
    _panBoundsRect = bounds;
    const Size visible = Director::instance().visibleSize();
    SetMinScale(std::max(bounds.size.width / visible.width, bounds.size.height / visible.height));
}

void PanZoomLayer::setScale(float scale) {
    LayerColor::setScale(scale < _minScale ? _minScale : std::min(scale, _maxScale));
    setPosition(contentSize().centre());
}

void PanZoomLayer::recentre() {
    panTo(contentSize().width / 2);
}

void PanZoomLayer::panTo(float x) {
    setPosition({x, contentSize().height / 2 - HEADROOM});
}

void PanZoomLayer::movePosition(Point target) {
    _targetX = contentSize().width / 2 - target.x * scale();
    m_bMovingLeft = position().x >= _targetX;
    m_bExec = true;
}

void PanZoomLayer::update(float) {
    const float x = position().x, width = contentSize().width;
    const float leftmost = _panBoundsRect.minX() * scale() + width, rightmost = _panBoundsRect.maxX() * scale();
    // A view that is wider than the pitch has nowhere to pan.
    if (!m_bExec || leftmost > rightmost)
        return;
    if (x < leftmost || x > rightmost) {
        setPosition({std::clamp(x, leftmost, rightmost), position().y});
        return;
    }

    const float direction = m_bMovingLeft ? -1 : 1;
    const float ahead = (_targetX - x) * direction;
    if (ahead <= 0)
        return;
    // It only drifts while the play is well inside the view, and hurries once the play is about to leave it.
    if (ahead <= width / 4)
        panTo(x + 0.5f * direction);
    else if (x != (m_bMovingLeft ? leftmost : rightmost))
        panTo(x + (ahead > width / 2 ? 9 : 6) * direction);
}
