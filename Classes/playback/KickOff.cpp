// The checks that wait for the match data and for the host: one ends in the kick-off, one finds the match over, and
// one lets a skipped match end once there is a result to give.

#include "platform/Audio.h"
#include "platform/Log.h"
#include "playback/GameLayer.h"
#include "presentation/Narration.h"
#include "presentation/Sounds.h"

using namespace platform;

namespace {

/// After so many tries, a second apart, the user is told that something is wrong.
constexpr int PATIENCE = 30;

void lineUp(GameLayer& layer, const tic& first) {
    layer.refreeSetPosition(TicList::currTicInt);
    layer.showAssistants();
    layer._ballSprite->setVisible(true);
    layer.forEachPlayer(first, [&](const PlayerOnPitch& player) {
        player.token.setPosition(layer.pointOf(player.entry.cell()));
        // A late viewer must not see those who were sent off before he came.
        player.token.setVisible(!startedGame || !player.entry.isParked());
    });
}

void rollTheFirstBall(GameLayer& layer) {
    const float T = ticLength();
    layer._ballSprite->run(sequence(delay(0.5f * T), layer.then(&GameLayer::shootAfterBoundSound),
                                    moveTo(T, layer.getCurBallPlayerPoint(0))));
    layer.ballAnimation(Roll::THREE_SMOOTH_TURNS);
}

void kickOff(GameLayer& layer) {
    MatchFlags::m_bScheduleFirstKickOff = false;
    XBridge::gameStart();
    logLine("(firstKickOff, %d)", __LINE__);
    XBridge::displayManageGauge(1);
    if (MatchSettings::effectOn)
        audio()->setEffectsVolume(sound::EFFECTS_VOLUME);

    const bool fromTheStart = TicList::currTicInt == 0;
    if (fromTheStart)
        layer.setTransitionEffect("kickoff.png");
    narrate::kickOff();

    const TicCopy first = TicList::shownTic();
    lineUp(layer, *first);
    if (fromTheStart)
        rollTheFirstBall(layer);
    else
        layer._ballSprite->setPosition(layer.pointOf(first->ball()));

    layer.schedule(&GameLayer::timerCallback);
    layer.scheduleUpdate();
}

} // namespace

void GameLayer::firstKickOff(float) {
    if (!m_bScheduleFirstKickOff)
        return;

    // The server has sent the match, and only the host is slow to hear where it is: that is no try.
    if (isJoinBeingTold())
        return;
    const bool noMatch = closeGame, hostIsReady = closePMV;
    logLine("(%s, %d), closeGame:%d, closePMV:%d\n", __func__, __LINE__, noMatch, hostIsReady);
    if (!noMatch && hostIsReady && beginPlay())
        kickOff(*this);
    else if (tryKickOff > PATIENCE && alertClose)
        reportBadConnection(NetworkErrorCode::REPORT);

    if (tryKickOff <= PATIENCE && !actualStart)
        XBridge::displayManageGauge(std::min((tryKickOff + 1) * 0.7f, 0.8f));
    logLine("request firstKickoff %d", ++tryKickOff);
}

GameLayer::SkipWait GameLayer::skipAwaitsItsMatch() {
    if (!alertClose || isOpeningReadThrough())
        return SkipWait::READY;
    // A skip has no kick-off to try; it tries its end instead, as often and as long.
    if (!isJoinBeingTold() && tryKickOff++ > PATIENCE) {
        reportBadConnection(NetworkErrorCode::REPORT);
        return SkipWait::GAVE_UP;
    }
    logLine("the skipped match waits for its tics %d", tryKickOff);
    schedule(&GameLayer::endTimeKickOff, 1);
    return SkipWait::WAITS;
}

void GameLayer::checkPMVstatus(float) {
    if (!m_bScheduleCheckPMVStatus)
        return;
    logLine("was the Pre Match View closed?");
    if (!closePMV || currTicInt == 0 || !isOpeningReadThrough())
        return;

    m_bScheduleCheckPMVStatus = false;
    // An error closes the game too, but then its popup is the last that the host hears.
    if (closeGame && currTicInt >= TICSCOUNT) {
        m_bScheduleFirstKickOff = false;
        catchUpOnTheEnd();
        // What the books put up, his kick-off too when he was sent the match again then, goes with the rest.
        finishMatch(true);
    }
}
