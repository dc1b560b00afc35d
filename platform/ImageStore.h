#pragma once

#include "platform/Image.h"
#include "platform/Ref.h"

#include <optional>
#include <unordered_map>

namespace platform {

class Batch;

/// A new GL texture, filtered bilinearly and clamped at its edges. `pixels` may be null.
unsigned newGlTexture(int width, int height, const Pixel* pixels);

/// The images that GL holds. Small ones share an atlas, so that they can be drawn together; a large one has a texture
/// to itself.
class ImageStore {
public:
    struct Place {
        unsigned texture;
        /// From 0 to 1, with y running down the image.
        Rect area;

        /// Where a point of the image, given in the same way, lies in the texture.
        Point texel(Point inImage) const {
            return area.origin + Point{inImage.x * area.size.width, inImage.y * area.size.height};
        }
    };

    /// `batch` is flushed before the atlas is overwritten.
    explicit ImageStore(Batch& batch);

    /// Uploads the image on first need. Good until the next call.
    Place placeOf(const Ref<const Image>& image);
    /// Lets go of the images that nobody holds any more. Not while a batch is gathered.
    void sweep();

private:
    struct Entry {
        /// Also keeps the address that is its key from being given to another image.
        WeakRef<const Image> image;
        Place place;
    };

    /// A row of the atlas, filled from the left with images of about its height.
    struct Shelf {
        int top, height, filled;
    };

    struct Spot {
        int x, y;
    };

    Place addToAtlas(const Image& image);
    std::optional<Spot> reserve(int width, int height);
    void emptyAtlas();

    Batch& _batch;
    unsigned _atlas;
    std::vector<Shelf> _shelves;
    std::unordered_map<const Image*, Entry> _entries;
};

} // namespace platform
