#pragma once

#include <string>
#include <string_view>

/// The text as it may stand between the quotes of a JSON string. Ordinary text comes back unchanged.
std::string jsonEscaped(std::string_view text);
