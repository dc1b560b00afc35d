#pragma once

#include "platform/Layer.h"

/// The camera: the layer that carries the pitch, with its origin on the centre spot. It follows the play sideways.
class PanZoomLayer : public platform::LayerColor {
public:
    /// Null without a view.
    static platform::Ref<PanZoomLayer> create() { return platform::createLayer<PanZoomLayer>(); }
    bool init() override;

    /// The area that must keep the view covered from side to side.
    void SetPanBoundsRect(const platform::Rect& bounds);
    void SetMinScale(float scale) { _minScale = scale; }
    /// Within the limits, around the middle of the view.
    void setScale(float scale) override;

    /// Puts the origin in the middle of the view, at once.
    void recentre();
    /// Sets off to bring this point's x to the middle of the view.
    void movePosition(platform::Point target);
    /// One step towards the target, whatever the length of the frame.
    void update(float seconds) override;

    /// The camera is following its target. Clear it to hold the camera still.
    bool m_bExec = false;

private:
    void panTo(float x);

    platform::Rect _panBoundsRect;
    float _minScale = 1, _maxScale = 2.5f;
    float _targetX = 0;
    bool m_bMovingLeft = false;
};
