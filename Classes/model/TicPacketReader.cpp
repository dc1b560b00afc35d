#include "model/TicPacketReader.h"

#include "model/Lookup.h"
#include "model/MatchCounters.h"
#include "model/MatchSettings.h"
#include "model/PlayersData.h"
#include "model/TicDecoder.h"
#include "model/TicList.h"
#include "net/SocketCreate.h"
#include "net/WallTime.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "playback/Scoreboard.h"

#include <cstdio>

using platform::logLine;

namespace {

constexpr const char* READER = "parsingJSONDataRapid";
constexpr int WHOLE_MATCH = 100, NO_NEWS = 999;
/// Two halves, their last whistles included, and the end of the game.
constexpr int FEWEST_TICS = 362;

// ---- Refusals

void giveUpOnServer(unsigned serial) {
    if (serial == matchSerial)
        ErrorPopup::displayErrorMessage(NetworkErrorCode::STOP_MATCH, FAILED_TO_LOAD);
    // The host may have taken its time over the popup.
    if (serial == matchSerial)
        g_cSocketCreate.Close();
}

void refuseText(unsigned serial) {
    std::printf("(%s, %d) failed rapidjson Parse\n", READER, __LINE__);
    giveUpOnServer(serial);
}

void refuseCommand(int command, unsigned serial) {
    logLine("command : %d, error message : %s", command, FAILED_TO_LOAD);
    const bool playGoesOn = TicList::currTicInt == 0 || TicList::currTicInt < TicList::TICSCOUNT - 1;
    if (command != NO_NEWS && MatchFlags::alertClose && playGoesOn)
        giveUpOnServer(serial);
}

void refuseShortMatch(int lastTic, unsigned serial) {
    {
        const std::lock_guard lock(TicList::_ticMutex);
        if (serial != matchSerial)
            return;
        if (TicList::_vecTics.empty())
            TicList::TICSCOUNT = lastTic;
    }
    logLine("Failed to parse configuration.");
    ErrorPopup::reportBadConnection(NetworkErrorCode::STOP_MATCH);
}

/// None, and the refusal is dealt with, unless the text is a whole match.
std::optional<std::vector<tic>> decodeMatch(const char* text, unsigned serial) {
    JsonDocument document(text);
    const int command = document.root()["command"].integer();
    if (document.isSound() && command != WHOLE_MATCH) {
        refuseCommand(command, serial);
        return std::nullopt;
    }

    const JsonValue list = document.root()["tics"];
    const int count = list.size();
    if (document.isSound()) {
        logLine("ticscount = %d", count - 1);
        if (count < FEWEST_TICS) {
            refuseShortMatch(count - 1, serial);
            return std::nullopt;
        }
    }

    std::vector<tic> tics = list.each(decodeTic);
    if (document.isSound())
        return tics;
    refuseText(serial);
    return std::nullopt;
}

// ---- Putting a match in place, under the tic lock

/// What a packet has brought about, to be told once the lock is free.
struct Outcome {
    bool startsMatch = false, followsWallClock = false, over = false;
    int shownBefore = 0;
    /// One that the reader has put in place; a join found once play has begun is the main thread's to make.
    std::optional<JoinPoint> join;
};

void findPeriodEnds() {
    TicList::_vecEndTimeTic.clear();
    for (int index = 0; index < TicList::TICSCOUNT; ++index) {
        switch (TicList::_vecTics[index].curr) {
        case TicStatus::END_FIRST_HALF: end1stHalf = index; break;
        case TicStatus::END_SECOND_HALF: end2ndHalf = index; break;
        case TicStatus::END_EXTRA_FIRST_HALF: end1stExHalf = index; break;
        case TicStatus::END_EXTRA_SECOND_HALF: end2ndExHalf = index; break;
        default: continue;
        }
        TicList::_vecEndTimeTic.push_back(index);
    }
}

void takeStartingPositions() {
    for (const TeamType side : HOME_THEN_AWAY) {
        std::vector<int>& codes = TicList::positionsOf(side);
        codes.clear();
        for (const teamPlayer& player : TicList::_vecTics.front().players(side))
            codes.push_back(player.p);
    }
}

/// How many times faster than usual the match runs on the wall clock. None for one that waits for its viewer.
std::optional<int> wallClockSpeed() {
    if (MatchSettings::leagueType <= league::CLUB_CUP)
        return 1;
    if (MatchSettings::leagueType == league::OWN_TOURNAMENT && MatchSettings::startTime != 0)
        return 4;
    return std::nullopt;
}

// The match starts on any packet that comes before play has gone past its first tic: not only the first, but also one
// that the server sends again after a reconnect, while the host still keeps its pre-match view open. The viewer then
// joins the match where the wall clock has taken it by now.
void startMatch(Outcome& outcome, unsigned serial) {
    if (MatchSettings::isReplay)
        MatchSettings::startTime = platform::wallClock()->nowMs();
    const std::optional<int> speed = wallClockSpeed();
    outcome.followsWallClock = speed.has_value();
    const std::optional<JoinPoint> join = speed ? PlayersData::calCurrentTicCount(*speed) : std::nullopt;
    // The tic timer may be anywhere in the tic it plays; it makes the join itself, from the tic after that one.
    if (TicList::_playHasBegun) {
        if (join)
            TicList::_joinFound = join;
        return;
    }
    if (join)
        PlayersData::takeJoin(*join);
    outcome.join = join;
    outcome.over = TicList::currTicInt >= TicList::TICSCOUNT;
    startedGame = TicList::currTicInt > 0 && !outcome.over;
    // A match that is over, or skipped, is closed for this viewer from the start.
    closeGame = outcome.over || closedForGood;
    // Neither the kick-off nor the end may come before the host has heard of this.
    TicList::_joinUntold = serial;
}

Outcome setCardData(unsigned serial) {
    Outcome outcome{.startsMatch = TicList::currTicInt == 0, .shownBefore = TicList::currTicInt};
    findPeriodEnds();
    MatchCounters::_ticTime = 1;
    if (outcome.startsMatch)
        startMatch(outcome, serial);
    // Whichever tic is shown, a whole match is the server's answer to a management change or to a reconnect, and the
    // sender that waits for it may go on. Before the first one, no change can have been sent.
    interruptWaiting = false;
    return outcome;
}

/// Sleeps out a half-time break, without the tic lock. False when the match goes, or is closed, before it is over.
bool waitOutHalfTime(unsigned serial) {
    // Until its first packet, a match is closed only in that nothing has opened it yet.
    const bool hasTics = TicList::ticAt(0) != nullptr;
    for (; MatchFlags::m_bExecHalfTime; Sleep(10))
        if (serial != matchSerial || (hasTics ? closeGame : closedForGood))
            return false;
    return true;
}

/// Exchanges `tics` with the list held, so the old list is freed outside the lock. The playback sees either list whole,
/// and need not be paused. None when the match has gone, or is closed, before its half-time break is over.
std::optional<Outcome> swapIn(std::vector<tic>& tics, unsigned serial) {
    while (waitOutHalfTime(serial)) {
        const std::lock_guard lock(TicList::_ticMutex);
        if (serial != matchSerial)
            return std::nullopt;
        // The break may have begun while the lock was awaited.
        if (MatchFlags::m_bExecHalfTime)
            continue;
        const bool isFirstList = TicList::_vecTics.empty();
        TicList::_vecTics.swap(tics);
        TicList::TICSCOUNT = sizeOf(TicList::_vecTics) - 1;
        // A match sent again begins with the same kick-off, and once play may begin the lists are the main thread's.
        if (isFirstList)
            takeStartingPositions();
        return setCardData(serial);
    }
    return std::nullopt;
}

void report(const Outcome& outcome, unsigned serial) {
    logLine("currTicInt %d", outcome.shownBefore);
    if (outcome.startsMatch)
        logLine("game start");
    if (outcome.join)
        Scoreboard::showJoin(*outcome.join, serial);
    if (outcome.followsWallClock)
        std::printf("%s (%s, %d) currTicInt:%d, TICSCOUNT:%d\n", GetCurTime().c_str(), "setCardData", __LINE__,
                    TicList::currTicInt.load(), TicList::TICSCOUNT.load());
    if (outcome.over)
        logLine("this game was ended");
    // A later match's join is its own business.
    const std::lock_guard lock(TicList::_ticMutex);
    if (TicList::_joinUntold == serial)
        TicList::_joinUntold = TicList::NO_MATCH;
}

} // namespace

bool TicPacketReader::parsingJSONDataRapid(const char* text, unsigned serial) {
    if (serial != matchSerial)
        return false;
    std::printf("%s, (%s, %d) Start parsingJSONDataRapid\n", GetCurTime().c_str(), READER, __LINE__);

    std::optional<std::vector<tic>> tics = decodeMatch(text, serial);
    if (!tics)
        return false;
    std::printf("(%s, %d), currTicInt:%d, closeGame:%d, m_bScheduleTimerCallback:%d\n", READER, __LINE__,
                TicList::currTicInt.load(), closeGame.load(), MatchFlags::m_bScheduleTimerCallback.load());
    const std::optional<Outcome> outcome = swapIn(*tics, serial);
    if (!outcome)
        return false;

    report(*outcome, serial);
    std::printf("%s, %s, %d) End parsingJSONDataRapid\n", GetCurTime().c_str(), READER, __LINE__);
    return true;
}
