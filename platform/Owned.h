#pragma once

#include <memory>

namespace platform {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// Something made by a C library, with the function that frees it: `Owned<FcPattern, FcPatternDestroy>`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace platform
