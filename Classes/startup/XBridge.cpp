/*
 * Carries calls between the host and the viewer. What the host hands over for a match is stored
 * under a lock until `setMatchInformation` applies it, while the calls in the other direction go
 * straight to `host()`, with enums turned into plain integers. The functions at the end are
 * separate from this: they cut fixed positions out of a player's picture code.
 */
#include "startup/XBridge.h"

#include "model/Lookup.h"
#include "model/MatchSettings.h"
#include "platform/Director.h"
#include "startup/GameInterval.h"
#include "startup/Host.h"

#include <cstdlib>
#include <mutex>

namespace {

/// The host may hand over the next match's information while the main thread takes this one's.
class StoredInformation {
public:
    void set(GameInformation information) {
        const std::lock_guard lock(_mutex);
        _information = std::move(information);
    }

    // Returns a copy made under the lock, so the caller can go on reading it while the host stores
    // the next one.
    GameInformation get() {
        const std::lock_guard lock(_mutex);
        return _information;
    }

private:
    std::mutex _mutex;
    GameInformation _information;
};

StoredInformation& stored = platform::Forever();

// The row's length sets the loop: results beyond it are dropped, and kicks missing from a short
// list are sent as -1, so {1, 0} becomes 1, 0, -1, -1, -1. That keeps a kick not yet taken apart
// from a result of 0.
Host::PenaltyRow firstFive(const std::vector<int>& results) {
    constexpr int NOT_TAKEN = -1;
    Host::PenaltyRow row;
    for (int kick = 0; kick < std::ssize(row); ++kick)
        row[kick] = valueAt(results, kick, NOT_TAKEN);
    return row;
}

struct CodePart {
    std::size_t start, length;
};

// Start and length of each part. "012g00KR0305" splits into club 12, kind "g", country "KR", neck
// 3 and back hair 5; the characters at 4 and 5 are not read here.
constexpr CodePart CLUB{0, 3}, BODY_KIND{3, 1}, COUNTRY{6, 2}, NECK{8, 2}, BACK_HAIR{10, 2};

std::string textOf(CodePart part, const std::string& code) {
    // `substr` throws when the start lies past the end, hence the test. A code that ends inside a
    // part gives what there is of it.
    return part.start < code.size() ? code.substr(part.start, part.length) : "";
}

int numberOf(CodePart part, const std::string& code) {
    // `atoi` gives 0 for an empty text or one that does not start with a number, so a missing part
    // cannot be told from a 0.
    return std::atoi(textOf(part, code).c_str());
}

} // namespace

void XBridge::setGameStartInformationFromJava(GameInformation information) {
    MatchSettings::isReplay = information.replay;
    stored.set(std::move(information));
}

void XBridge::setMatchInformation() {
    // Taken once, so that the settings below come from the same match even if the host stores
    // another meanwhile.
    const GameInformation match = stored.get();
    MatchSettings::languageSetting = match.language;
    MatchSettings::stPoint = match.staminaPercent;
    GameInterval::settingMatchTag(match);
}

void XBridge::displayPopupNetworkErrorMessage(const std::string& message) {
    host()->displaySimulatorError(message);
}

void XBridge::displayStatus2(const std::string& text, TeamType team, int side, const std::string& paramJson) {
    host()->displaySimulatorStatus2(text, static_cast<int>(team), side, paramJson);
}

void XBridge::displayScore(int home, int away) {
    host()->displaySimulatorScore(home, away);
}

void XBridge::penaltyScore(const std::vector<int>& home, const std::vector<int>& away) {
    host()->displayPenaltyScore(firstFive(home), firstFive(away));
}

void XBridge::displayTime(int minute, int second, int addMinute, int addSecond) {
    host()->displayPlayTimeMinute(minute, second, addMinute, addSecond);
}

void XBridge::displayManageGauge(float value) {
    host()->displayShowTabGauge(value);
}

void XBridge::gameStart() {
    host()->startedSimulator();
}

void XBridge::halfTime(int kind) {
    host()->showHalfTimePopup(kind);
}

void XBridge::matchEnd() {
    platform::Director::instance().pause();
    host()->endSimulator();
}

void XBridge::interruptCondition(InterruptState state) {
    host()->setInterruptStatus(static_cast<int>(state));
}

void XBridge::setPvpGameno(int gameno) {
    host()->setPvpGameno(gameno);
}

std::string XBridge::getCachePath() {
    return host()->getCachePath();
}

int XBridge::playerClupNum(const std::string& code) {
    return numberOf(CLUB, code);
}

bool XBridge::playerPos(const std::string& code) {
    return textOf(BODY_KIND, code) == "g";
}

std::string XBridge::playerCountry(const std::string& code) {
    return textOf(COUNTRY, code);
}

int XBridge::playerNeck(const std::string& code) {
    return numberOf(NECK, code);
}

int XBridge::playerBackhair(const std::string& code) {
    return numberOf(BACK_HAIR, code);
}
