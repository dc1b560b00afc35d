#pragma once

#include <vector>

/// What the host is told of a management change.
enum class InterruptState : int { NO_CHANGE = -1, PENDING = 0, APPLIED = 1, FAILED = 2 };

/// Carries the manager's changes to the game server.
///
/// What becomes of a change and what the host hears of it are settled together, under a lock of their own, so that a
/// change being sent and an echo being played cannot cross: each sees the other wholly done or not begun. A change
/// that is sent is told as pending, then once as made or failed, before the host hears that its match has ended. One
/// that is refused is told as failed alone, and leaves a pending one as it is.
struct Interrupts {
    /// Sends what differs from the editable copies; an empty list changes nothing of its kind. Blocks the calling host
    /// thread until the change is refused, answered or given up. A change sent from inside the host's state or gauge
    /// call-back is refused, and the host hears so once that call-back has returned.
    static void setInterruptData(const std::vector<int>& formation, const std::vector<int>& tactics,
                                 const std::vector<int>& roles);
    /// A change sent before tic `joinedAt` that still waits for the server's answer counts as failed: that answer
    /// would lie among the tics that a late viewer skips. One sent on that tic or after it waits for its own echo.
    static void failAwaitedChange(int joinedAt);
    /// Once the match is over no echo can come: a change that still waits for one has failed, and the host hears so.
    /// One whose echo was played or booked has been settled by it already.
    static void settleAtTheEnd();
    /// An error has stopped the match, or the host has left it, which is closed by now: no echo is applied from now on,
    /// and a change still pending has failed. An echo that the main thread is applying meanwhile is finished first.
    static void settleWhenStopped();
    /// Whether an echo may be applied now; if so, the main thread holds it until `settleByEcho`.
    static bool takeEcho();
    /// Settles what an echo played on this tic, whether it shows (`live`) or is caught up on, means for the editable
    /// copies and the pending change. `onlyTheOpponents`: the echo changes nothing of my team's.
    static void settleByEcho(int index, bool live, bool onlyTheOpponents);
    /// Shows the host the next step of the pending change's gauge, and counts it in `step`, which starts again when
    /// no change is pending.
    static void creepGauge(int& step);
};
