/*
 * Parses a text into a RapidJSON tree and reads it through `JsonValue`s that share one soundness
 * flag. The document owns both tree and flag; a failed parse or a failed request lowers the flag,
 * and nothing here raises it again. Readers therefore carry on with zeros and empty values, and
 * test the flag once at the end.
 */
#include "model/Json.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

/// RapidJSON's document, which takes the parser's events with two precautions: a limit on nesting, since the parser
/// recurses, and numbers read by us, since its own arithmetic overflows on wild exponents.
class JsonDocument::Tree : public rapidjson::Document {
public:
    explicit Tree(const char* text) : _text(text) {}

    bool parse() {
        constexpr unsigned FLAGS = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::Reader reader;
        rapidjson::InsituStringStream stream(_text.data());
        auto events = [&](rapidjson::Document&) { return !reader.Parse<FLAGS>(stream, *this).IsError(); };
        // `Populate` takes over the finished root only if the events succeed; otherwise the
        // document stays null, and whatever is asked of it fails.
        Populate(events);
        return !reader.HasParseError();
    }

    bool StartObject() { return descend() && GenericDocument::StartObject(); }
    bool StartArray() { return descend() && GenericDocument::StartArray(); }

    bool EndObject(rapidjson::SizeType members) {
        --_depth;
        return GenericDocument::EndObject(members);
    }

    bool EndArray(rapidjson::SizeType elements) {
        --_depth;
        return GenericDocument::EndArray(elements);
    }

    bool RawNumber(const char* digits, rapidjson::SizeType length, bool) {
        using Limits = std::numeric_limits<std::int64_t>;
        // Stays as it is when the number is out of range.
        std::int64_t number = *digits == '-' ? Limits::min() : Limits::max();
        // A number beyond 64 bits is still consumed to its last digit, so it keeps the limit set
        // above. In 12.5 or 1e400 reading stops early, and the null spoils the document only if
        // someone asks for that number.
        const bool isInteger = std::from_chars(digits, digits + length, number).ptr == digits + length;
        // No reader wants a fraction.
        return isInteger ? Int64(number) : Null();
    }

private:
    static constexpr int MAX_DEPTH = 64;

    // The 65th open level returns false, which makes the parser stop with an error. Closing a
    // level lowers the count, so siblings do not add up.
    bool descend() { return ++_depth <= MAX_DEPTH; }

    /// The tree's strings point into it.
    std::string _text;
    int _depth = 0;
};

// `_tree` must stay declared before `_sound`, whose initialiser parses through it.
JsonDocument::JsonDocument(const char* text) : _tree(std::make_unique<Tree>(text)), _sound(_tree->parse()) {}

// Defined here, where `Tree` is complete, as `unique_ptr` needs in order to delete it.
JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::root() {
    return {_tree.get(), _sound};
}

bool JsonValue::expect(bool condition) const {
    if (!condition)
        _sound = false;
    return condition;
}

JsonValue JsonValue::operator[](std::string_view key) const {
    // Of duplicate keys the first wins. A miss yields a value without a target, so a chain such as
    // `["a"]["b"]` can go on.
    if (_value && _value->IsObject())
        for (const auto& member : _value->GetObject())
            if (key == std::string_view(member.name.GetString(), member.name.GetStringLength()))
                return {&member.value, _sound};
    _sound = false;
    return {nullptr, _sound};
}

JsonValue JsonValue::element(int index) const {
    // Unchecked: `each` passes only indexes below `size()`, which is 0 for anything but an array.
    return {_value->Begin() + index, _sound};
}

int JsonValue::integer() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(integer64(), Limits::min(), Limits::max()));
}

std::int64_t JsonValue::integer64() const {
    return expect(_value && _value->IsInt64()) ? _value->GetInt64() : 0;
}

std::string_view JsonValue::text() const {
    return expect(_value && _value->IsString()) ? std::string_view(_value->GetString(), _value->GetStringLength()) : "";
}

bool JsonValue::hasMembers() const {
    // An empty object gives false too, but leaves the document sound.
    return expect(_value && _value->IsObject()) && !_value->ObjectEmpty();
}

int JsonValue::size() const {
    return expect(_value && _value->IsArray()) ? static_cast<int>(_value->Size()) : 0;
}
