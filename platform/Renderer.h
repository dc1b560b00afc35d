#pragma once

#include "platform/Batch.h"
#include "platform/ImageStore.h"
#include "platform/View.h"

#include <cstdint>
#include <functional>

namespace platform {

/// What nodes draw with. Later drawing covers earlier drawing. Its GL context must be current during every call.
class Renderer {
public:
    static constexpr Rect WHOLE_IMAGE{{0, 0}, {1, 1}};

    /// Throws `std::runtime_error` when the context cannot run the shaders.
    explicit Renderer(const View& view);

    /// Starts from black.
    void beginFrame();
    /// Reads the frame back, top row first.
    void endFrame(std::uint32_t* argb);
    int drawCalls() const { return _batch.drawCalls(); }

    /// In points.
    Size visibleSize() const { return _visible; }
    /// How many pixels one unit covers under this transform, along its more stretched axis.
    float pixelsPerUnit(const Transform& toWorld) const;

    /// Stretches `part` of the image, measured from 0 to 1 from its top-left corner, over `target`.
    void drawImage(const Ref<const Image>& image, Rect target, const Transform& toWorld, Pixel tint,
                   BlendFunc blend = {}, Rect part = WHOLE_IMAGE);
    void fillRect(Rect target, const Transform& toWorld, Pixel color) { drawImage(_white, target, toWorld, color); }
    /// A convex polygon, shaded between the colours of its corners.
    void fillPolygon(std::span<const Vertex> corners);

    /// Shows what `content` draws only where `stencil` draws. Clips may be nested.
    void clip(const std::function<void()>& stencil, const std::function<void()>& content);

    /// Lifts all that has been drawn so far off the screen, which is black again, and keeps it for this frame.
    void takeSnapshot();
    /// A convex piece of the snapshot. Each corner's texel is the world point that it shows.
    void drawSnapshot(std::span<const Vertex> corners);

private:
    void stepStencil(const std::function<void()>& stencil, int step);
    void dropSnapshot();

    Size _pixels, _visible;
    Batch _batch;
    ImageStore _images;
    Ref<const Image> _white;
    bool _readsBgra;
    std::vector<Vertex> _polygon;
    int _clipDepth = 0;
    unsigned _snapshot = 0;
};

} // namespace platform
