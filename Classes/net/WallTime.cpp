/*
 * Reads and sleeps on the platform's wall clock, and heads log lines with its time.
 */
#include "net/WallTime.h"

#include "platform/Clock.h"

#include <cstdio>

std::string GetCurTime() {
    const std::int64_t now = platform::wallClock()->nowMs();
    const std::tm local = platform::localTime(now);
    char stamp[96];
    // One reading gives both the date and the milliseconds, so they agree. A `tm_year` of 126 and
    // a `tm_mon` of 11 print as 2026-12.
    std::snprintf(stamp, sizeof stamp, "[%04d-%02d-%02d %02d:%02d:%02d %03d]", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now % 1000));
    return stamp;
}

void Sleep(long ms) {
    platform::wallClock()->sleepMs(ms);
}

void logStamp(const char* function, int line) {
    std::printf("%s (%s %d)\n", GetCurTime().c_str(), function, line);
}
