#pragma once

#include "platform/Scene.h"

namespace platform {

/// Turns the outgoing scene over like the page of a book, forwards, uncovering the incoming one.
class PageTurn : public Transition {
public:
    using Transition::Transition;

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
};

} // namespace platform
