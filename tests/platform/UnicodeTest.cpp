#include "platform/Unicode.h"

#include <gtest/gtest.h>

using namespace platform::unicode;
using namespace std::literals;

namespace {

TEST(Unicode, CharactersOfEveryLengthSurviveBothWays) {
    const auto utf8 = "a\0\x7F\u0080é\u07FF\u0800손\uFFFF\U00010000😀\U0010FFFF"sv;
    const auto utf16 = u"a\0\x7F\u0080é\u07FF\u0800손\uFFFF\U00010000😀\U0010FFFF"sv;
    EXPECT_EQ(toUtf16(utf8), utf16);
    EXPECT_EQ(toUtf8(utf16), utf8);
}

TEST(Unicode, WhatIsNoCharacterIsReplacedAndTheRestIsKept) {
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"손\xED\x9D", u"손\uFFFD"},      // cut short at the end of a field
        {"\xED\x9Dz", u"\uFFFDz"},        // cut short in the middle
        {"\x80\xFFz", u"\uFFFD\uFFFDz"},  // bytes that start nothing
        {"\xC0\xAF", u"\uFFFD"},          // a slash in disguise
        {"\xED\xA0\x80", u"\uFFFD"},      // half a pair
        {"\xF4\x90\x80\x80", u"\uFFFD"}}; // past the last character
    for (const auto& [utf8, utf16] : cases)
        EXPECT_EQ(toUtf16(utf8), utf16) << utf8;
    EXPECT_EQ(toUtf8(u"\xDC00z\xD800z\xD800"), "\uFFFDz\uFFFDz\uFFFD");
}

} // namespace
