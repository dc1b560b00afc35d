/*
 * Stores its colour and opacity, then takes its size from Layer::init(), and fills that whole area
 * on each draw.
 */
#include "platform/Layer.h"

#include "platform/Renderer.h"

namespace platform {

bool LayerColor::initWithColor(Color color, std::uint8_t opacity) {
    setColor(color);
    setOpacity(opacity);
    return Layer::init();
}

void LayerColor::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.fillRect({{}, contentSize()}, toWorld, premultiplied(color(), opacity()));
}

} // namespace platform
