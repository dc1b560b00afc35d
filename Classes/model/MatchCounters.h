#pragma once

#include "model/TeamType.h"

#include <atomic>

/// A view of one side's counters.
struct TeamCounters {
    std::atomic<int>&score, &possession, &possessionPercent, &shots, &shotsOnTarget;
    std::atomic<int>&passes, &failedPasses, &passAccuracy, &corners, &fouls, &offsides, &yellowCards, &redCards;
};

/// The score, the team statistics and the match clock. The playback writes them; any thread may read them.
struct MatchCounters {
    static const TeamCounters& countersOf(TeamType side);
    /// The side's goals less its opponent's.
    static int leadOf(TeamType side) { return countersOf(side).score - countersOf(opponentOf(side)).score; }
    static void clearCounters();

    static inline std::atomic<int> _homeScore, _awayScore;
    static inline std::atomic<int> _homePossession, _awayPossession;
    static inline std::atomic<int> _homePosPercent, _awayPosPercent;
    static inline std::atomic<int> _homeShoots, _awayShoots;
    static inline std::atomic<int> _homeShootOnTarget, _awayShootOnTarget;
    static inline std::atomic<int> _homePass, _awayPass;
    static inline std::atomic<int> _homePassFail, _awayPassFail;
    static inline std::atomic<int> _homePassAccuracy, _awayPassAccuracy;
    static inline std::atomic<int> _homeConnerKick, _awayConnerKick;
    static inline std::atomic<int> _homeFoul, _awayFoul;
    static inline std::atomic<int> _homeOffside, _awayOffside;
    static inline std::atomic<int> _homeYellowCard, _awayYellowCard;
    static inline std::atomic<int> _homeRedCard, _awayRedCard;

    /// The clock and the period's added time, in match seconds.
    static inline std::atomic<float> _matchTime, _addTime;
    /// Match seconds to a step of the clock.
    static inline std::atomic<float> _ticTime;
};
