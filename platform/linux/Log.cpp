#include "platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {
namespace {

/// The platform log is standard error, one write to a line so that threads do not interleave.
[[gnu::format(printf, 2, 0)]] void write(const char* tag, const char* format, std::va_list arguments) {
    char buffer[4096];
    if (std::vsnprintf(buffer, sizeof buffer, format, arguments) < 0)
        return;
    std::string_view text = buffer;
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    const std::string line = std::string(tag).append(": ").append(text).append("\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void logLine(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write("log", format, arguments);
    va_end(arguments);
}

void logTagged(const char* tag, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(tag, format, arguments);
    va_end(arguments);
}

} // namespace platform
