#pragma once

#include <cstddef>
#include <map>
#include <vector>

// Indexes and ids come from the server, so every look-up has an answer for one that names nothing.

template <class T>
bool holdsIndex(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

template <class T>
T valueAt(const std::vector<T>& list, int index, T otherwise = {}) {
    return holdsIndex(list, index) ? list[index] : otherwise;
}

template <class T>
T valueOf(const std::map<int, T>& byId, int id, T otherwise = {}) {
    const auto found = byId.find(id);
    return found == byId.end() ? otherwise : found->second;
}

template <class T>
int sizeOf(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}
