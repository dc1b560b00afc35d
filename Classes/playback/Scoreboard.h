#pragma once

#include "startup/XBridge.h"

/// The score, the clock and the shoot-out board, which the host shows in its own views.
struct Scoreboard {
    static void playerScore(int home, int away) { XBridge::displayScore(home, away); }
    static void playTime(int minute, int second, int addMinute, int addSecond) {
        XBridge::displayTime(minute, second, addMinute, addSecond);
    }
    static void pkScore(const std::vector<int>& home, const std::vector<int>& away) {
        XBridge::penaltyScore(home, away);
    }
};
