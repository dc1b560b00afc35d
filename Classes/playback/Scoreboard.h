#pragma once

#include "model/MatchFlags.h"
#include "model/PlayersData.h"
#include "startup/XBridge.h"

/// The score, the clock and the shoot-out board, which the host shows in its own views.
struct Scoreboard {
    static void playerScore(int home, int away) { XBridge::displayScore(home, away); }
    static void playTime(int minute, int second, int addMinute, int addSecond) {
        XBridge::displayTime(minute, second, addMinute, addSecond);
    }
    /// The clock and the score where a join has put the viewer of match `serial`. The host may leave that match
    /// while it shows the clock, and then hears nothing more of it.
    static void showJoin(const JoinPoint& join, unsigned serial) {
        if (serial == matchSerial)
            playTime(join.clock.minute, join.clock.second, join.clock.addMinute, join.clock.addSecond);
        if (serial == matchSerial)
            playerScore(join.homeScore, join.awayScore);
    }
    static void pkScore(const std::vector<int>& home, const std::vector<int>& away) {
        XBridge::penaltyScore(home, away);
    }
};
