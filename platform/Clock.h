#pragma once

#include <cstdint>
#include <ctime>
#include <memory>

namespace platform {

/// The wall clock and its sleeps. Any thread may call it.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Milliseconds since 1970.
    virtual std::int64_t nowMs() = 0;
    virtual void sleepMs(std::int64_t ms) = 0;
};

/// The machine's own clock, unless a test has put another in its place.
std::shared_ptr<WallClock> wallClock();
/// Null brings back the machine's own clock.
void setWallClock(std::shared_ptr<WallClock> clock);

/// A wall-clock time in the device's time zone.
std::tm localTime(std::int64_t ms);

} // namespace platform
