#pragma once

#include <rapidjson/fwd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

/// A place in a `JsonDocument`, which it must not outlive.
///
/// Asking for what is not there, or is of another type, spoils the document and gives zero or nothing. So a reader
/// takes all that it wants without a test at every key, and asks once whether the document is still sound.
class JsonValue {
public:
    JsonValue operator[](std::string_view key) const;

    /// An integer beyond the type's range reads as the nearest that fits.
    int integer() const;
    std::int64_t integer64() const;
    std::string_view text() const;
    /// Of an object.
    bool hasMembers() const;
    /// Of an array.
    int size() const;

    /// What `read` makes of each element of an array.
    template <class Read>
    auto each(Read read) const {
        std::vector<std::invoke_result_t<Read, JsonValue>> results;
        const int count = size();
        // A long array may be rubbish from its first element on.
        results.reserve(std::min(count, 1024));
        for (int index = 0; index < count && _sound; ++index)
            results.push_back(read(element(index)));
        return results;
    }

private:
    friend class JsonDocument;

    JsonValue(const rapidjson::Value* value, bool& sound) : _value(value), _sound(sound) {}
    JsonValue element(int index) const;
    /// Spoils the document unless the condition holds.
    bool expect(bool condition) const;

    const rapidjson::Value* _value;
    bool& _sound;
};

/// A JSON text from a server, which may hold anything.
class JsonDocument {
public:
    /// Parses up to the first NUL. Text that is not JSON, or is nested absurdly deep, is spoilt from the start.
    explicit JsonDocument(const char* text);
    ~JsonDocument();

    JsonValue root();
    /// Whether everything asked for so far was there, and of its type.
    bool isSound() const { return _sound; }

private:
    class Tree;
    std::unique_ptr<Tree> _tree;
    bool _sound;
};
