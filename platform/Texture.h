#pragma once

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace platform {

/// A decoded picture, one point to a pixel. It needs no GL context until it is drawn.
class Texture {
public:
    Texture(std::string name, Image image);

    /// The file name that it was loaded by.
    const std::string& name() const { return _name; }
    Size size() const { return _levels.front()->size(); }
    /// The image to draw from when one point covers `scale` pixels: halved as often as it takes not to shimmer.
    const Ref<const Image>& imageAt(float scale);

private:
    std::string _name;
    std::vector<Ref<const Image>> _levels;
};

/// The pictures loaded so far. Main thread only.
namespace textures {

/// The PNG or JPEG with this name under the search paths, or at this absolute path. Null when it is missing, corrupt
/// or too large for a texture; a failure is not remembered.
Ref<Texture> load(const std::string& file);
/// Forgets them all; the director calls it when it ends.
void purge();

} // namespace textures

/// A rectangle of a texture, measured from its top-left corner.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;
};

} // namespace platform
