#pragma once

#include <atomic>

// How the main, parser, connection and host threads coordinate. Each flag stands alone, but for a management change's
// state, which the management code settles together with what the host hears of it (`management/Interrupts.cpp`).

/// There is no match to play: none yet, or it is over, or an error has stopped it.
inline std::atomic<bool> closeGame = true;
/// Not even the match's first packet opens it, though its tics are still read. Written by `closeMatchForGood`.
inline std::atomic<bool> closedForGood;
/// The viewer joined a match under way, and the skipped tics have yet to be caught up on.
inline std::atomic<bool> startedGame;
/// A management change has been sent, and the server has not answered.
inline std::atomic<bool> interruptWaiting;
/// A management change is pending, from its sending until its echo is played; the host's gauge creeps on meanwhile.
inline std::atomic<bool> interruptGaugeOn;
/// The tic shown when the pending change was sent. The server answers it in a later tic.
inline std::atomic<int> interruptSentAt;
/// Changes whenever a match begins or its layer goes. Work begun under another number belongs to an earlier match.
inline std::atomic<unsigned> matchSerial;

struct MatchFlags {
    /// The match has not had its one error popup yet.
    static inline std::atomic<bool> alertClose;
    /// The tic timer, the view update and the two kick-off checks each work only while their flag is set.
    static inline std::atomic<bool> m_bScheduleTimerCallback, m_bScheduleUpdate;
    static inline std::atomic<bool> m_bScheduleCheckPMVStatus, m_bScheduleFirstKickOff;
    /// A half-time break is about to begin or under way; no new tic list is put in place meanwhile.
    static inline std::atomic<bool> m_bExecHalfTime;
};
