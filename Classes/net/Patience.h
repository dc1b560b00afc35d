#pragma once

#include <atomic>

enum class WaitResult { CLEARED, TIMED_OUT, MATCH_OVER };

/// Sleeps until the packet reader clears `flag`, for at most `patienceMs` of the wall clock. Time in which the reader
/// is held for half time does not count, and the wait ends with the match.
WaitResult waitForReader(const std::atomic<bool>& flag, long patienceMs);
