#pragma once

#include "platform/Node.h"

namespace platform {

/// A node as large as the visible area, placed by its lower-left corner.
class Layer : public Node {
public:
    /// Runs once the layer is held by a `Ref`. False when the director has no view to size it by.
    virtual bool init();
};

/// A layer filled with its colour at its opacity.
class LayerColor : public Layer {
public:
    bool initWithColor(Color color, std::uint8_t opacity);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

/// A new, initialised layer, or null when its initialisation fails.
template <class L>
Ref<L> createLayer() {
    auto layer = std::make_shared<L>();
    return layer->init() ? layer : nullptr;
}

} // namespace platform
