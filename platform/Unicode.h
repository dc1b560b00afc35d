#pragma once

#include <string>
#include <string_view>

/// Texts from a server or the host may be cut short or plainly broken. What is no character becomes U+FFFD.
namespace platform::unicode {

std::u32string codePoints(std::string_view utf8);
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

} // namespace platform::unicode
