/*
 * Puts images into GL textures on demand and remembers where each one lies. `placeOf` answers from
 * `_entries` or uploads: small images go through `addToAtlas`, which frames them and asks
 * `reserve` for room on a shelf, and others get their own texture. Atlas space is never freed
 * piece by piece; when no shelf has room, `emptyAtlas` forgets the whole atlas and it fills
 * afresh. Uploading leaves the written texture bound, and all of this needs a current GL context.
 */
#include "platform/ImageStore.h"

#include "platform/Batch.h"

#include <GLES2/gl2.h>

#include <utility>

namespace platform {
namespace {

constexpr int ATLAS_SIDE = 1024, LARGEST_SHARED_SIDE = 160, SHELF_STEP = 8;

/// The image with its edges repeated once all round. Filtering then never reaches a neighbour in the atlas, even when
/// a picture two pixels wide is stretched across the screen.
Image framed(const Image& image) {
    Image frame(image.width() + 2, image.height() + 2);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            frame.at(x, y) = image.nearest(x - 1, y - 1);
    }
    return frame;
}

float inAtlas(int pixels) {
    return static_cast<float>(pixels) / ATLAS_SIDE;
}

} // namespace

unsigned newGlTexture(int width, int height, const Pixel* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2 samples a texture whose sides are not powers of two only when it is clamped and has no
    // mipmap filter. Images here can have any size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

ImageStore::ImageStore(Batch& batch) : _batch(batch), _atlas(newGlTexture(ATLAS_SIDE, ATLAS_SIDE, nullptr)) {}

ImageStore::Place ImageStore::placeOf(const Ref<const Image>& image) {
    if (const auto found = _entries.find(image.get()); found != _entries.end())
        return found->second.place;
    const bool isSmall = image->width() <= LARGEST_SHARED_SIDE && image->height() <= LARGEST_SHARED_SIDE;
    const Place place =
        isSmall ? addToAtlas(*image)
                : Place{newGlTexture(image->width(), image->height(), image->pixels().data()), {{}, {1, 1}}};
    // Added only after the upload, because `addToAtlas` may erase every entry that lies in the
    // atlas.
    _entries.emplace(image.get(), Entry{image, place});
    return place;
}

void ImageStore::sweep() {
    std::erase_if(_entries, [this](const auto& keyed) {
        const Entry& entry = keyed.second;
        const bool isGone = entry.image.expired();
        // The atlas itself must survive. A small image that is gone loses its entry, but its spot
        // stays taken until the atlas is emptied.
        if (isGone && entry.place.texture != _atlas)
            glDeleteTextures(1, &entry.place.texture);
        return isGone;
    });
}

ImageStore::Place ImageStore::addToAtlas(const Image& image) {
    const Image frame = framed(image);
    auto spot = reserve(frame.width(), frame.height());
    if (!spot) {
        emptyAtlas();
        // This succeeds: a small image's frame is at most 162 pixels a side, which fits an empty
        // atlas.
        spot = reserve(frame.width(), frame.height());
    }
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, spot->x, spot->y, frame.width(), frame.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    frame.pixels().data());
    // The area leaves out the frame: an image 30 wide at spot x = 0 occupies 32 pixels, but its
    // area starts at 1 / 1024 and is 30 / 1024 wide.
    return {_atlas, {{inAtlas(spot->x + 1), inAtlas(spot->y + 1)}, {inAtlas(image.width()), inAtlas(image.height())}}};
}

std::optional<ImageStore::Spot> ImageStore::reserve(int width, int height) {
    // Rounded up to a multiple of 8, so that images of similar height share a shelf: frames 17 to
    // 24 high all go on shelves of 24.
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == shelfHeight && shelf.filled + width <= ATLAS_SIDE)
            return Spot{std::exchange(shelf.filled, shelf.filled + width), shelf.top};
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (top + shelfHeight > ATLAS_SIDE)
        return std::nullopt;
    _shelves.push_back({top, shelfHeight, width});
    return Spot{0, top};
}

/// What is still on show comes back as it is drawn.
void ImageStore::emptyAtlas() {
    // Must come first: draws already gathered refer to the old contents, which the next upload may
    // overwrite.
    _batch.flush();
    _shelves.clear();
    std::erase_if(_entries, [this](const auto& keyed) { return keyed.second.place.texture == _atlas; });
}

} // namespace platform
