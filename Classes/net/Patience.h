#pragma once

#include <atomic>
#include <cstdint>

/// A time-out on the wall clock, which a clock that is set back does not lengthen.
class Patience {
public:
    explicit Patience(long ms);

    /// Counts the time since the last look.
    bool hasRunOut();
    /// Lets the time since the last look go uncounted.
    void excuse();

private:
    std::int64_t _leftMs, _lastLookMs;
};

enum class WaitResult { CLEARED, TIMED_OUT, MATCH_OVER };

/// Sleeps until the packet reader clears `flag`, for at most `patienceMs` of the wall clock. Time in which the reader
/// is held, for half time or while it tells the host of a join, does not count, and the wait ends with the match.
WaitResult waitForReader(const std::atomic<bool>& flag, long patienceMs);
