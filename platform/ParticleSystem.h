#pragma once

#include "platform/Node.h"

#include <string>

namespace platform {

/// An emitter described by a property list. Its particles live in its own coordinates, so they travel with it.
class ParticleSystem : public Node {
public:
    /// Null when the list or its picture cannot be loaded.
    static Ref<ParticleSystem> create(const std::string& file);

    /// Has the system remove itself once its last particle has died.
    void setAutoRemoveOnFinish(bool remove);
};

} // namespace platform
