#pragma once

#include "management/Interrupts.h"
#include "model/TeamType.h"
#include "startup/ErrorPopup.h"

#include <cstdint>
#include <string>
#include <vector>

/// What the host hands over before a match, in the order in which it does.
struct GameInformation {
    std::string language;
    int staminaPercent = 0;
    int unused = 0;
    int soundSwitch = 0;
    /// Milliseconds since 1970; 0 is now.
    std::int64_t startTime = 0;
    std::string loginKey;
    int leagueType = 0;
    std::string matchType;
    int matchNo = 0;
    std::string teamSide, homeClubName, awayClubName;
    int homeColor = 0, awayColor = 0, homeGKColor = 0, awayGKColor = 0;
    int roundno = 0;
    std::string matchName, serverUrl;
    int speed = 1;
    bool tournamentRetry = false, replay = false;
};

/// The viewer's way back into the host. Safe from any thread.
class XBridge {
public:
    XBridge() = delete;

    /// Keeps the information for the next match; only the replay flag takes effect at once.
    static void setGameStartInformationFromJava(GameInformation information);
    /// Applies what was kept. Main thread.
    static void setMatchInformation();

    /// Shows the error text. Whether there is to be a popup at all is for `ErrorPopup` to say.
    static void displayPopupNetworkErrorMessage(const std::string& message);
    /// `side` is 0 for my team, 1 for the other and -1 for neither.
    static void displayStatus2(const std::string& text, TeamType team, int side, const std::string& paramJson);
    static void displayScore(int home, int away);
    /// Sends the first five results of each list.
    static void penaltyScore(const std::vector<int>& home, const std::vector<int>& away);
    static void displayTime(int minute, int second, int addMinute, int addSecond);
    static void displayManageGauge(float value);
    static void gameStart();
    static void halfTime(int kind);
    /// Seconds from the opening of the half-time view to the restart.
    static int halfTimeInterval() { return 6; }
    /// Pauses the director, then tells the host.
    static void matchEnd();
    static void interruptCondition(InterruptState state);
    static void setPvpGameno(int gameno);
    /// The host has no use for it.
    static void setMyTournamentGameStartTime(std::int64_t) {}
    /// Empty when the host names no folder.
    static std::string getCachePath();

    // The parts of a player's 12-character picture code. Characters past the end of a short code read as nothing.

    static int playerClupNum(const std::string& code);
    /// True for a goalkeeper.
    static bool playerPos(const std::string& code);
    static std::string playerCountry(const std::string& code);
    static int playerNeck(const std::string& code);
    static int playerBackhair(const std::string& code);
};
