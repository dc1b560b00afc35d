#pragma once

#include <memory>

namespace platform {

/// A counted reference: keeps a node or a texture alive.
template <class T>
using Ref = std::shared_ptr<T>;

/// A reference to a node that somebody else may remove.
template <class T>
using WeakRef = std::weak_ptr<T>;

} // namespace platform
