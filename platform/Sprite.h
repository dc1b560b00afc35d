#pragma once

#include "platform/Node.h"
#include "platform/Texture.h"

#include <string>

namespace platform {

enum class BlendFactor { ONE, SRC_ALPHA, ONE_MINUS_SRC_ALPHA };

/// Textures hold premultiplied alpha, so the default is ordinary see-through drawing.
struct BlendFunc {
    BlendFactor source = BlendFactor::ONE, destination = BlendFactor::ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc&) const = default;
};

/// A picture, anchored at its centre and tinted with its colour.
class Sprite : public Node {
public:
    /// Null when the picture cannot be loaded.
    static Ref<Sprite> create(const std::string& file);

    Sprite();
    /// Shows the whole of this picture. False, and nothing changes, when it cannot be loaded.
    bool setPicture(const std::string& file);
    /// The sprite takes the frame's size.
    void setFrame(const SpriteFrame& frame);
    const SpriteFrame& frame() const { return _frame; }
    void setBlendFunc(BlendFunc blend) { _blend = blend; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    SpriteFrame _frame;
    BlendFunc _blend;
};

} // namespace platform
