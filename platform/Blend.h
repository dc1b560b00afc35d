#pragma once

namespace platform {

enum class BlendFactor { ONE, SRC_ALPHA, ONE_MINUS_SRC_ALPHA };

/// Textures hold premultiplied alpha, so the default is ordinary see-through drawing.
struct BlendFunc {
    BlendFactor source = BlendFactor::ONE, destination = BlendFactor::ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc&) const = default;
};

} // namespace platform
