#pragma once

/// What is worked out from the tics: where a late viewer joins, what the clock shows, and the books.
class PlayersData {
public:
    PlayersData() = delete;

    // The clock as the host shows it. The caller holds `_ticMutex`.

    static int calPlayTimeMinute(int index, float matchSeconds);
    static int calPlayTimeSecond(int index, float matchSeconds);
    static int calAddTimeMinute(int index, float matchSeconds, float addedSeconds);
    static int calAddTimeSecond(int index, float matchSeconds, float addedSeconds);
    /// The match seconds to add to a period that ends on tic `periodEnd`, judged at tic `index`. Never negative.
    static float calAddedSeconds(int index, int periodEnd);

    // The books, kept once for every tic that is played or skipped. Main thread.

    static void calPlayerRating(int index);
    static void playData(int index);
};
