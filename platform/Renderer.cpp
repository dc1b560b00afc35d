/*
 * Turns drawing calls into textured, tinted vertices and queues them in one batch. Clips,
 * snapshots and the end of the frame flush that batch first, because queued vertices must be drawn
 * under the GL state they were added for. A frame runs from beginFrame, which clears the screen,
 * to endFrame, which reads the pixels back and discards the snapshot. Solid shapes take the same
 * path as pictures by sampling a white image.
 */
#include "platform/Renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr GLuint ALL_BITS = 0xFF;

/// Weighing the source by its alpha changes nothing, for that is multiplied in already.
bool isAdditive(BlendFunc blend) {
    return blend.destination == BlendFactor::ONE && blend.source != BlendFactor::ONE_MINUS_SRC_ALPHA;
}

bool isInvisible(Pixel tint) {
    return (tint.r | tint.g | tint.b | tint.a) == 0;
}

bool canReadBgra() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_EXT_read_format_bgra");
}

void swapRedAndBlue(std::span<std::uint32_t> pixels) {
    // Bytes in the order R, G, B, A read as 0xAABBGGRR on a little-endian machine: 0x80332211
    // becomes 0x80112233, with alpha and green left in place.
    for (std::uint32_t& pixel : pixels)
        pixel = (pixel & 0xFF00FF00) | (pixel & 0xFF) << 16 | (pixel >> 16 & 0xFF);
}

} // namespace

Renderer::Renderer(const View& view)
    : _pixels(view.pixelSize()), _visible(view.visibleSize()), _batch(_visible), _images(_batch),
      _white(std::make_shared<const Image>(1, 1, premultiplied(WHITE, 255))), _readsBgra(canReadBgra()) {
    glViewport(0, 0, _pixels.width, _pixels.height);
    glClearColor(0, 0, 0, 1);
}

void Renderer::beginFrame() {
    _images.sweep();
    _batch.resetDrawCalls();
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame(std::uint32_t* argb) {
    _batch.flush();
    const int width = _pixels.width, height = _pixels.height;
    glReadPixels(0, 0, width, height, _readsBgra ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE, argb);
    if (!_readsBgra)
        swapRedAndBlue({argb, static_cast<std::size_t>(width) * height});
    dropSnapshot();
}

float Renderer::pixelsPerUnit(const Transform& toWorld) const {
    // A unit scaled by 2 on a screen 960 pixels and 320 points high covers 2 * 960 / 320 = 6
    // pixels.
    const float stretch = std::max(Point{toWorld.a, toWorld.b}.length(), Point{toWorld.c, toWorld.d}.length());
    return stretch * _pixels.height / _visible.height;
}

void Renderer::drawImage(const Ref<const Image>& image, Rect target, const Transform& toWorld, Pixel tint,
                         BlendFunc blend, Rect part) {
    if (isInvisible(tint))
        return;
    // A colour without alpha covers nothing and so adds itself: glows need no batch of their own.
    if (isAdditive(blend)) {
        blend = {};
        tint.a = 0;
    }
    const ImageStore::Place place = _images.placeOf(image);
    const auto corner = [&](Point at, Point inImage) { return Vertex{toWorld(at), place.texel(inImage), tint}; };
    // Image y runs downwards from the top, so the target's minY edge takes the part's maxY.
    const Vertex corners[] = {corner({target.minX(), target.minY()}, {part.minX(), part.maxY()}),
                              corner({target.maxX(), target.minY()}, {part.maxX(), part.maxY()}),
                              corner({target.maxX(), target.maxY()}, {part.maxX(), part.minY()}),
                              corner({target.minX(), target.maxY()}, {part.minX(), part.minY()})};
    _batch.add(corners, place.texture, blend);
}

void Renderer::fillPolygon(std::span<const Vertex> corners) {
    const ImageStore::Place white = _images.placeOf(_white);
    _polygon.assign(corners.begin(), corners.end());
    // The middle of the single white pixel leaves the corner colours as the only thing that shades
    // the polygon.
    for (Vertex& corner : _polygon)
        corner.texel = white.texel({0.5f, 0.5f});
    _batch.add(_polygon, white.texture, {});
}

/// The stencil buffer counts the clips that a pixel lies inside, and drawing passes where it lies inside them all.
void Renderer::clip(const std::function<void()>& stencil, const std::function<void()>& content) {
    _batch.flush();
    if (_clipDepth == 0) {
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
    }
    // Inside one clip the count is 1. A nested stencil raises it to 2 where it is 1 already, and
    // the content then passes only at 2. Where the stencil draws a pixel twice, the second try
    // finds 2 instead of 1 and is rejected, so overlaps count once.
    stepStencil(stencil, +1);
    content();
    _batch.flush();
    // An inner clip draws its stencil a second time to give the outer one its counts back, so the
    // call-back must draw the same shape both times. The outermost clip can leave its counts
    // behind, for the next one clears them.
    if (_clipDepth > 1) {
        stepStencil(stencil, -1);
    } else {
        _clipDepth = 0;
        glDisable(GL_STENCIL_TEST);
    }
}

void Renderer::stepStencil(const std::function<void()>& stencil, int step) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, _clipDepth, ALL_BITS);
    glStencilOp(GL_KEEP, GL_KEEP, step > 0 ? GL_INCR : GL_DECR);
    stencil();
    _batch.flush();

    _clipDepth += step;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, _clipDepth, ALL_BITS);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::takeSnapshot() {
    // What is still queued belongs in the picture, and may also refer to the older snapshot that
    // is about to be deleted.
    _batch.flush();
    dropSnapshot();
    _snapshot = newGlTexture(_pixels.width, _pixels.height, nullptr);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _pixels.width, _pixels.height);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::drawSnapshot(std::span<const Vertex> corners) {
    _polygon.assign(corners.begin(), corners.end());
    // World points become fractions of the screen, with y turned over: on a screen 320 points
    // high, y = 80 reads at 1 - 0.25 = 0.75.
    for (Vertex& corner : _polygon)
        corner.texel = {corner.texel.x / _visible.width, 1 - corner.texel.y / _visible.height};
    _batch.add(_polygon, _snapshot, {});
}

void Renderer::dropSnapshot() {
    // GL ignores the name 0, so this may run when no snapshot was taken.
    glDeleteTextures(1, &_snapshot);
    _snapshot = 0;
}

} // namespace platform
