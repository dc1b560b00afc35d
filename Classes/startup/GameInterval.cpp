/*
 * Holds the viewer until the kick-off time and then replaces itself with the match scene. init
 * resets the host's display and starts a half-second poll, in which checkStartTime compares the
 * clock with GameLayer::startTime and queues reStartGame once. settingMatchTag fills the GameLayer
 * statics, among them the startTime that the poll reads.
 */
#include "startup/GameInterval.h"

#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "platform/PageTurn.h"
#include "playback/GameLayer.h"
#include "startup/LoadingGauge.h"

#include <algorithm>

using namespace platform;

namespace {

constexpr float START_CHECK_INTERVAL = 0.5f, PAGE_TURN_DURATION = 1;

} // namespace

Ref<Scene> GameInterval::scene() {
    return sceneOf(create());
}

Ref<GameInterval> GameInterval::create() {
    return createLayer<GameInterval>();
}

bool GameInterval::init() {
    if (!Layer::init())
        return false;
    XBridge::displayScore(0, 0);
    XBridge::setMatchInformation();
    XBridge::displayManageGauge(loading::WAITING);
    schedule(&GameInterval::checkStartTime, START_CHECK_INTERVAL);
    return true;
}

std::int64_t GameInterval::GetCurMS() {
    return wallClock()->nowMs();
}

void GameInterval::settingMatchTag(const GameInformation& match) {
    GameLayer::loginKey = match.loginKey;
    GameLayer::leagueType = match.leagueType;
    GameLayer::matchNo = match.matchNo;
    GameLayer::homeColor = match.homeColor;
    GameLayer::awayColor = match.awayColor;
    GameLayer::homeGKColor = match.homeGKColor;
    GameLayer::awayGKColor = match.awayGKColor;
    // A start time of 0 means now, so the next check already passes.
    GameLayer::startTime = match.startTime != 0 ? match.startTime : GetCurMS();
    GameLayer::homeClubName = match.homeClubName;
    GameLayer::awayClubName = match.awayClubName;

    // Only the exact text HOME selects the home side; anything else, even an empty text, counts as
    // AWAY.
    const TeamType mySide = match.teamSide == "HOME" ? TeamType::HOME : TeamType::AWAY;
    GameLayer::myTeamType = mySide;
    GameLayer::otherTeamType = opponentOf(mySide);
    logLine("my team type %d", static_cast<int>(mySide));

    GameLayer::roundno = match.roundno;
    GameLayer::matchType = match.matchType;
    GameLayer::matchName = match.matchName;
    GameLayer::effectOn = match.soundSwitch >= 1;
    GameLayer::settingServerUrl = match.serverUrl;
    // Every duration is divided by the speed.
    GameLayer::s_var = static_cast<float>(std::max(match.speed, 1));
    GameLayer::m_bMyTournamentRetry = match.tournamentRetry;
}

void GameInterval::checkStartTime(float) {
    // m_bStarted keeps a later poll from queuing reStartGame again before it has run and
    // unscheduled the poll. With checks 0.5 seconds apart, the start can lag the set time by about
    // that long.
    if (m_bStarted || GetCurMS() < GameLayer::startTime)
        return;
    m_bStarted = true;
    scheduleOnce(&GameInterval::reStartGame, ticUnit());
}

void GameInterval::reStartGame(float) {
    logLine("restart game");
    unschedule(&GameInterval::checkStartTime);
    Director::instance().replaceScene(std::make_shared<PageTurn>(PAGE_TURN_DURATION, GameLayer::scene()));
}
