#pragma once

#include "platform/Geometry.h"
#include "platform/Ref.h"

#include <string>

namespace platform {

/// A decoded picture, one point to a pixel. It needs no GL context until it is drawn.
class Texture {
public:
    Size size() const;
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
