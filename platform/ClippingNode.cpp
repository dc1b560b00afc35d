/*
 * Hands the renderer two callbacks to clip with: the stencil, drawn as if this node were its
 * parent, and the node's ordinary visit.
 */
#include "platform/ClippingNode.h"

#include "platform/Renderer.h"

namespace platform {

void ClippingNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible())
        return;
    const Transform toWorld = parentToWorld * transform();
    renderer.clip([&] { _stencil->visit(renderer, toWorld); }, [&] { Node::visit(renderer, parentToWorld); });
}

} // namespace platform
