#pragma once

#include <optional>

/// The match clock as the host shows it.
struct ClockFace {
    int minute = 0, second = 0, addMinute = 0, addSecond = 0;
};

/// Where a viewer comes into a match under way, and what the host is to show him there.
struct JoinPoint {
    /// The first tic that he is shown.
    int tic = 0;
    /// The match clock and the period's added time, in match seconds.
    float matchSeconds = 0, addedSeconds = 0;
    ClockFace clock;
    int homeScore = 0, awayScore = 0;
};

/// What is worked out from the tics: where a late viewer joins, what the clock shows, and the books.
class PlayersData {
public:
    PlayersData() = delete;

    /// Where the wall clock has brought a match that runs `speed` times as fast as usual. None while play has yet to
    /// begin. Changes nothing; the caller holds `_ticMutex`.
    static std::optional<JoinPoint> calCurrentTicCount(int speed);
    /// Moves the tic indexes, the clock and the score to the join, and has the catch-up begin after the tics already
    /// played. Whoever calls it tells the host, once he holds no lock.
    static void takeJoin(const JoinPoint& join);

    /// The clock on tic `index`, so many match seconds in, with so many added. The caller holds `_ticMutex`.
    static ClockFace calPlayTime(int index, float matchSeconds, float addedSeconds);
    /// The match seconds to add to a period that ends on tic `periodEnd`, judged at tic `index`. Never negative.
    static float calAddedSeconds(int index, int periodEnd);

    // The books, kept once for every tic that is played or skipped. Main thread.

    static void calPlayerRating(int index);
    static void playData(int index);
};
