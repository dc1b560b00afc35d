#pragma once

namespace platform {

/// Binds a reference to a new object that is never destroyed: `static Queue& queue = Forever();`
///
/// A host may exit while its threads, or ours, are still inside the library. What they share must not be torn down
/// under them.
struct Forever {
    template <class T>
    operator T&() const {
        return *new T();
    }
};

} // namespace platform
