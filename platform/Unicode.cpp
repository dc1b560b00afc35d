/*
 * Converts between UTF-8 and UTF-16 by way of single code points. The two takeCodePoint functions
 * each remove at least one unit from the front of a view that must not be empty, so the loops that
 * call them always end. They return only valid characters or the replacement, which lets the
 * writing side do without checks.
 */
#include "platform/Unicode.h"

#include <algorithm>
#include <array>
#include <bit>

namespace platform::unicode {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD, LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t HIGH_SURROGATES = 0xD800, LOW_SURROGATES = 0xDC00, SURROGATE_BITS = 0x3FF, FIRST_PAIRED = 0x10000;
/// The first code point that takes one, two, three and four bytes.
constexpr std::array<char32_t, 4> FIRST_OF_LENGTH{0, 0x80, 0x800, 0x10000};

bool isSurrogate(char32_t unit, char32_t kind) {
    // Clearing the low ten bits leaves the kind: 0xD83D gives 0xD800.
    return (unit & ~SURROGATE_BITS) == kind;
}

bool isCharacter(char32_t point) {
    return point <= LAST_CODE_POINT && !isSurrogate(point, HIGH_SURROGATES) && !isSurrogate(point, LOW_SURROGATES);
}

char32_t takeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading ones give the length: none for ASCII, three for 0xE2. A single one marks a
    // continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return REPLACEMENT;

    // For E2 82 AC the lead keeps its low four bits, 2; the next bytes make that 0x82 and then
    // 0x20AC.
    char32_t point = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not fit stays in the view and is read as a start of its own: E2 41
        // gives U+FFFD and then "A".
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        point = point << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // The lower bound turns away overlong forms, such as C0 80 for zero.
    return point >= FIRST_OF_LENGTH[length - 1] && isCharacter(point) ? point : REPLACEMENT;
}

char32_t takeCodePoint(std::u16string_view& utf16) {
    const char32_t first = utf16.front();
    utf16.remove_prefix(1);
    // A high surrogate without its partner takes only itself, so the unit after it is still read.
    if (!isSurrogate(first, HIGH_SURROGATES) || utf16.empty() || !isSurrogate(utf16.front(), LOW_SURROGATES))
        return isCharacter(first) ? first : REPLACEMENT;
    const char32_t second = utf16.front();
    utf16.remove_prefix(1);
    return FIRST_PAIRED + ((first & SURROGATE_BITS) << 10 | (second & SURROGATE_BITS));
}

void append(std::string& utf8, char32_t point) {
    // Counts the entries not above the point: 0x20AC passes three, so it takes three bytes.
    const auto length = std::ranges::upper_bound(FIRST_OF_LENGTH, point) - FIRST_OF_LENGTH.begin();
    // The cast below keeps the low byte: 0xFF00 >> 3 is 0x1FE0, which leaves the marker 0xE0.
    const unsigned marker = length == 1 ? 0 : 0xFF00 >> length;
    utf8 += static_cast<char>(marker | point >> 6 * (length - 1));
    for (auto left = length - 2; left >= 0; --left)
        utf8 += static_cast<char>(0x80 | (point >> 6 * left & 0x3F));
}

} // namespace

std::u32string codePoints(std::string_view utf8) {
    std::u32string points;
    while (!utf8.empty())
        points += takeCodePoint(utf8);
    return points;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string utf16;
    for (const char32_t point : codePoints(utf8)) {
        if (point < FIRST_PAIRED) {
            utf16 += static_cast<char16_t>(point);
        } else {
            // 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D. The subtraction
            // does not touch the low ten bits, 0x200, which give 0xDE00.
            utf16 += static_cast<char16_t>(HIGH_SURROGATES | (point - FIRST_PAIRED) >> 10);
            utf16 += static_cast<char16_t>(LOW_SURROGATES | (point & SURROGATE_BITS));
        }
    }
    return utf16;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string utf8;
    while (!utf16.empty())
        append(utf8, takeCodePoint(utf16));
    return utf8;
}

} // namespace platform::unicode
