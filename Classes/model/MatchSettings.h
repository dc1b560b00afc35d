#pragma once

#include "model/TeamType.h"
#include "platform/Forever.h"

#include <atomic>
#include <cstdint>
#include <string>

/// The kinds of match that the host names by number.
namespace league {
inline constexpr int LEAGUE = 0, LEAGUE_CUP = 1, INTERNATIONAL_CUP_A = 2, INTERNATIONAL_CUP_B = 3, CLUB_CUP = 4;
/// From this number on, everybody starts a match fit and fresh.
inline constexpr int FIRST_EXHIBITION = 98;
inline constexpr int FRIENDLY = 99, PVP_A = 100, PVP_B = 101, OWN_TOURNAMENT = 102;
} // namespace league

/// What the host and the set-up reply say about the match. The texts are written on the main thread, before any other
/// thread that reads them has a match to work on.
struct MatchSettings {
    static inline std::string& loginKey = platform::Forever();
    static inline std::string& matchType = platform::Forever();
    static inline std::string& matchName = platform::Forever();
    static inline std::string& homeClubName = platform::Forever();
    static inline std::string& awayClubName = platform::Forever();
    static inline std::string& languageSetting = platform::Forever();
    /// The web and picture server: a host name with an optional port.
    static inline std::string& settingServerUrl = platform::Forever();

    static inline std::atomic<int> leagueType, matchNo, roundno;
    /// 0xRRGGBB.
    static inline std::atomic<int> homeColor, awayColor, homeGKColor, awayGKColor;
    /// Milliseconds since 1970.
    static inline std::atomic<std::int64_t> startTime;
    static inline std::atomic<bool> effectOn, isReplay, m_bMyTournamentRetry;
    /// The playback speed, never below 1.
    static inline std::atomic<float> s_var = 1;
    /// How fast stamina drains, in percent.
    static inline std::atomic<int> stPoint;
    static inline std::atomic<TeamType> myTeamType = TeamType::HOME, otherTeamType = TeamType::AWAY;
    /// The host has reported the actual start; it has closed its pre-match view.
    static inline std::atomic<bool> actualStart, closePMV;
    static inline std::atomic<float> s_width;
    static inline std::atomic<int> _stadiumLevel;

    static bool isMyTeam(TeamType side) { return side == myTeamType; }
    static const std::string& clubNameOf(TeamType side) { return side == TeamType::HOME ? homeClubName : awayClubName; }
};
