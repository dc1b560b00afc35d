#pragma once

#include "platform/Node.h"

namespace platform {

/// Shows its children only where its stencil draws. The stencil is placed like a child, but is not seen itself.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Ref<Node> stencil) : _stencil(std::move(stencil)) {}

    const Node& stencil() const { return *_stencil; }
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    Ref<Node> _stencil;
};

} // namespace platform
