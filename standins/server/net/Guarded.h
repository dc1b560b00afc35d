/*
 * Locks a mutex around each access to a value and hands out copies, so that no caller holds a
 * reference into it.
 */
#pragma once

#include <mutex>

namespace standin {

/// A value that threads share.
template <typename T>
class Guarded {
public:
    T copy() const {
        const std::scoped_lock lock(_mutex);
        return _value;
    }

    void set(T value) {
        const std::scoped_lock lock(_mutex);
        _value = std::move(value);
    }

    // Only needs push_back if it is called, so other types can still use copy and set.
    void append(const auto& item) {
        const std::scoped_lock lock(_mutex);
        _value.push_back(item);
    }

private:
    mutable std::mutex _mutex;
    T _value;
};

} // namespace standin
