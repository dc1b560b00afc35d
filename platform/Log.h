#pragma once

namespace platform {

/// Writes one line to the platform log. Safe from any thread.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);
/// The same under a tag of the caller's.
[[gnu::format(printf, 2, 3)]] void logTagged(const char* tag, const char* format, ...);

} // namespace platform
