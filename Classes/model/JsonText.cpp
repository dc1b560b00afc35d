/*
 * Escapes quotes, backslashes and control characters, byte by byte.
 */
#include "model/JsonText.h"

std::string jsonEscaped(std::string_view text) {
    constexpr std::string_view HEX = "0123456789abcdef";
    std::string escaped;
    for (const char c : text) {
        if (c == '"' || c == '\\')
            escaped += {'\\', c};
        else if (static_cast<unsigned char>(c) < ' ')
            escaped += {'\\', 'u', '0', '0', HEX[c / 16], HEX[c % 16]};
        else
            escaped += c;
    }
    return escaped;
}
