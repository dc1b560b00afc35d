#pragma once

#include "platform/Blend.h"
#include "platform/Node.h"
#include "platform/Texture.h"

#include <string>

namespace platform {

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
    BlendFunc blendFunc() const { return _blend; }
    void setBlendFunc(BlendFunc blend) { _blend = blend; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    SpriteFrame _frame;
    BlendFunc _blend;
};

} // namespace platform
