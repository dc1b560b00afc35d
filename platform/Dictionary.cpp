/*
 * Turns a property list into a map of its top-level strings and numbers. Loading reads the file
 * each time, but parses it only when the contents differ from those kept under the same name.
 * Copies of a parsed dictionary share one constant map, so a caller keeps its values even after a
 * later load replaces the entry.
 */
#include "platform/Dictionary.h"

#include "platform/Files.h"
#include "platform/Forever.h"
#include "platform/Owned.h"

#include <plist/plist.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

using PropertyList = Owned<void, plist_free>;

PropertyList readPropertyList(const std::string& contents) {
    // A JVM adopts the user's locale, and with a decimal comma libplist would read 0.5 as 0.
    static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // Changes the locale of this thread alone, and the earlier one is put back as soon as parsing
    // is done.
    const locale_t hostLocale = uselocale(plainLocale);
    plist_t root = nullptr;
    plist_from_memory(contents.data(), static_cast<std::uint32_t>(contents.size()), &root);
    uselocale(hostLocale);
    return PropertyList(root);
}

// Integers and reals both become doubles. Nested dictionaries, arrays, dates, booleans and other
// types give none, and parse leaves them out.
std::optional<std::variant<std::string, double>> valueOf(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        const char* text = plist_get_string_ptr(node, nullptr);
        return std::string(text ? text : "");
    }
    case PLIST_REAL: {
        double real = 0;
        plist_get_real_val(node, &real);
        return real;
    }
    case PLIST_UINT: {
        std::uint64_t bits = 0;
        plist_get_uint_val(node, &bits);
        // The bits of a negative integer arrive as a huge unsigned number, and the signed cast
        // restores it: all 64 bits set becomes -1. Beyond 2^53 a double no longer holds every
        // integer exactly.
        return static_cast<double>(static_cast<std::int64_t>(bits));
    }
    default: return std::nullopt;
    }
}

/// Reading a file is cheap beside parsing it, and unlike a time stamp its contents cannot hide a change.
struct ParsedFiles {
    struct File {
        std::string contents;
        std::optional<Dictionary> dictionary;
    };

    std::mutex mutex;
    std::map<std::string, File> byName;
};

ParsedFiles& parsedFiles = Forever();

} // namespace

std::optional<Dictionary> Dictionary::load(const std::string& file) {
    auto contents = files::read(file);
    if (!contents)
        return std::nullopt;
    // Taken after the read, so a slow disk does not hold up other threads, but held while parsing,
    // so two threads do not parse the same change twice.
    const std::lock_guard lock(parsedFiles.mutex);
    ParsedFiles::File& parsed = parsedFiles.byName[file];
    // A new entry has no contents and no dictionary, so an empty file gives none without being
    // parsed.
    if (parsed.contents != *contents) {
        // Parsing comes first because the next line moves the contents away. Should it throw, the
        // old contents stay and the next load tries again.
        parsed.dictionary = parse(*contents);
        parsed.contents = std::move(*contents);
    }
    return parsed.dictionary;
}

std::optional<Dictionary> Dictionary::parse(const std::string& contents) {
    const PropertyList root = readPropertyList(contents);
    // Turns away a root of another type, and also the null root that a failed parse leaves.
    if (plist_get_node_type(root.get()) != PLIST_DICT)
        return std::nullopt;

    plist_dict_iter cursor = nullptr;
    plist_dict_new_iter(root.get(), &cursor);
    const Owned<void, std::free> ownedCursor(cursor);
    Entries entries;
    for (;;) {
        char* key = nullptr;
        plist_t node = nullptr;
        plist_dict_next_item(root.get(), cursor, &key, &node);
        // The library allocates a fresh key for each item, and it is ours to free.
        const Owned<char, std::free> ownedKey(key);
        // The iterator marks its end by leaving these null.
        if (!key || !node)
            return Dictionary(std::move(entries));
        if (auto value = valueOf(node))
            entries.emplace(key, std::move(*value));
    }
}

template <class T>
std::optional<T> Dictionary::get(const std::string& key) const {
    const auto found = _entries->find(key);
    // Types are matched and not converted, so asking for a number where the list holds the string
    // 5 gives none.
    const T* value = found == _entries->end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string> Dictionary::text(const std::string& key) const {
    return get<std::string>(key);
}

std::optional<double> Dictionary::number(const std::string& key) const {
    return get<double>(key);
}

} // namespace platform
