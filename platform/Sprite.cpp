/*
 * Shows a rectangle of a texture at the rectangle's own size, picking an image level that suits
 * the scale on the screen.
 */
#include "platform/Sprite.h"

#include "platform/Renderer.h"

namespace platform {

Ref<Sprite> Sprite::create(const std::string& file) {
    auto sprite = std::make_shared<Sprite>();
    return sprite->setPicture(file) ? sprite : nullptr;
}

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

bool Sprite::setPicture(const std::string& file) {
    const Ref<Texture> texture = textures::load(file);
    if (texture)
        setFrame({texture, {{}, texture->size()}});
    return texture != nullptr;
}

void Sprite::setFrame(const SpriteFrame& frame) {
    _frame = frame;
    setContentSize(frame.rect.size);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    // A sprite that has not been given a picture draws nothing.
    if (!_frame.texture)
        return;
    const auto [width, height] = _frame.texture->size();
    const Rect& rect = _frame.rect;
    // Points become fractions of the texture: x = 64 and a width of 32 in a texture 256 wide give
    // 0.25 and 0.125.
    const Rect part{{rect.origin.x / width, rect.origin.y / height},
                    {rect.size.width / width, rect.size.height / height}};
    renderer.drawImage(_frame.texture->imageAt(renderer.pixelsPerUnit(toWorld)), {{}, rect.size}, toWorld,
                       premultiplied(color(), opacity()), _blend, part);
}

} // namespace platform
