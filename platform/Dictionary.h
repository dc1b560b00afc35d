#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {

/// The top-level dictionary of a property list.
class Dictionary {
public:
    /// The file's present contents, found under the search paths. None when it is missing or no dictionary.
    static std::optional<Dictionary> load(const std::string& file);

    /// None when the key is missing or holds another type.
    std::optional<std::string> text(const std::string& key) const;
    std::optional<double> number(const std::string& key) const;

private:
    using Entries = std::map<std::string, std::variant<std::string, double>>;

    explicit Dictionary(Entries entries) : _entries(std::make_shared<const Entries>(std::move(entries))) {}
    static std::optional<Dictionary> parse(const std::string& contents);
    template <class T>
    std::optional<T> get(const std::string& key) const;

    std::shared_ptr<const Entries> _entries;
};

} // namespace platform
