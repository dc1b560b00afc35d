#pragma once

#include <string>

/// The local time as "[2026-12-26 15:04:05 123]", to head a log line.
std::string GetCurTime();
/// Blocks the calling thread for so many milliseconds of the wall clock.
void Sleep(long ms);

/// Writes the time, the function and the source line to standard output.
void logStamp(const char* function, int line);
