#pragma once

#include <optional>
#include <string>

namespace platform {

/// The top-level dictionary of a property list.
class Dictionary {
public:
    /// The file's present contents, found under the search paths. None when it is missing or no dictionary.
    static std::optional<Dictionary> load(const std::string& file);

    /// None when the key is missing or holds another type.
    std::optional<std::string> text(const std::string& key) const;
    std::optional<double> number(const std::string& key) const;
};

} // namespace platform
