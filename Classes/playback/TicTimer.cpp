// Plays the tics, one after the other, against the frame clock.

#include "model/PlayersData.h"
#include "playback/BallTimes.h"
#include "playback/GameLayer.h"
#include "presentation/Sounds.h"

#include <algorithm>
#include <ranges>

using enum TicStatus;

namespace {

bool opensAPeriod(int index) {
    const std::lock_guard lock(TicList::_ticMutex);
    return std::ranges::count(TicList::_vecEndTimeTic | std::views::take(4), index - 1) > 0;
}

void startCrowdAndClock(GameLayer& layer, int index) {
    if (!layer.m_bPlayClockRunning || opensAPeriod(index))
        sound::startCrowd();
    if (!layer.m_bPlayClockRunning)
        layer.schedule(&GameLayer::addPlayTime);
}

void forgetLastTic(BallState& ball) {
    ball.m_bKeepersFollowTic = ball.m_bBallWithCurPlayer = ball.m_bBallWithPrePlayer = false;
    ball.m_bShotInFlight = ball.m_bShotCurveCw = ball.m_bShotCurveCcw = false;
    ball.m_bBallIntoNet = ball.m_bBesidePost = false;
    yellow1 = yellow_red = dribbleStatus = shootMotionFake = false;
    longlongPassType = 1;
}

/// The scorer keeps his name through the celebration.
void nameThePlayers(GameLayer& layer, const PlayedTic& tics) {
    if (isOneOf(tics.now.curr, CONNECT_GOAL_IN_NEXT1, CONNECT_GOAL_IN_NEXT2))
        return;
    if (tics.now.curr != CONNECT_GOAL_IN)
        layer.blindCurBallPlayerLabel(tics.index);
    layer.curBallPlayerLabel(tics.index);
}

void timeTheBall(GameLayer& layer, const PlayedTic& tics) {
    const BallTimes times = ballTimesOf(tics);
    const float unit = ticUnit();
    pDistance = distance(tics.before.ball(), tics.now.ball());
    longlongPassType = times.length;
    layer._ballMoveTime = times.flight * unit;
    layer._ballRestTime = (times.length - times.flight) * unit;
    layer.m_bShotInFlight = times.shot;
    if (times.raised)
        layer._pitchLayer->reorderChild(*layer._ballSprite, depth::BALL);
}

/// No new tic list may arrive from just before a half ends until the restart. A break that was announced and did not
/// come must not keep the list out for good.
void latchHalfTime(const tic& now) {
    if (isOneOf(now.next, END_FIRST_HALF, END_EXTRA_FIRST_HALF))
        MatchFlags::m_bExecHalfTime = true;
    else if (!isPeriodEnd(now.curr))
        MatchFlags::m_bExecHalfTime = false;
}

/// Play does not stop for a management change, so the ball still has to get where the tic puts it.
void playOnAfterChange(GameLayer& layer, const PlayedTic& tics) {
    const auto& [index, before, now, next] = tics;
    if (isRestart(now.next))
        return;
    const bool samePlayer = before.bi == now.bi && before.attack == now.attack;
    // The same man dribbles on, unless the ball went more than four cells both along and across the pitch.
    const bool farAlongAndAcross = std::abs(before.ballX - now.ballX) > 4 && std::abs(before.ballY - now.ballY) > 4;
    if (samePlayer && !farAlongAndAcross)
        layer.dribbleAction(index);
    else
        layer.allPassAction(index);
}

void playTic(GameLayer& layer, int index, const tic& now) {
    TicList::currTicInt = index;
    const bool justJoined = startedGame.exchange(false);
    if (justJoined)
        layer.catchUp(index);
    startCrowdAndClock(layer, index);

    const TicCopy before = TicList::nearestTic(index - 1), next = TicList::nearestTic(index + 1);
    const PlayedTic tics{index, *before, now, *next};
    const bool first = index == 0;

    forgetLastTic(layer);
    if (!first) {
        layer.orderTokens(tics);
        nameThePlayers(layer, tics);
        timeTheBall(layer, tics);
    }
    layer.lowerOutOfPlayFlags();
    // Only for the flags that it sets: they steer all that follows.
    layer.getGoalinBallPoint(index);

    const bool fieldIsPlaced = layer.dispatch(tics);
    latchHalfTime(now);
    if (!isOutOfPlay(now.curr))
        layer.playerMove(index, fieldIsPlaced);
    if (!first) {
        // An injury is shown one tic late. The catch-up has already seen to that of the last tic skipped.
        if (isTeam(before->injuryTeam) && !justJoined)
            layer.setPlayEffect(index - 1, PlayEffect::INJURY);
        layer.turnPlayers(tics);
    }

    layer.showTeamSprit(index);
    layer.keepBooks(index);
    if (MatchSettings::effectOn)
        layer.soundEffect(index);
    Commentary::statusString(index);

    if (now.curr == INTERRUPT_PLAY) {
        layer.interruptStatus(index, true);
        playOnAfterChange(layer, tics);
    }
    ++TicList::ticCount;
}

} // namespace

void GameLayer::timerCallback(float seconds) {
    if (!m_bScheduleTimerCallback)
        return;
    // A tic is due once the frames before this one have outlasted the last; what they overshot is dropped.
    ticTimeAccumulator += seconds;
    if (ticTimeAccumulator <= ticLength() + seconds)
        return;
    ticTimeAccumulator = 0;
    if (closeGame || !makeJoinFound())
        return;

    const int index = ticCount;
    const TicCopy now = ticAt(index);
    if (!now) // The server forgot to end the match.
        blowFinalWhistle(shownTic()->curr);
    else if (now->curr == GAME_END)
        blowFinalWhistle(now->prev);
    else
        playTic(*this, index, *now);
}

void GameLayer::kickAfterCallback() {
    if (m_bFullTime)
        return;
    schedule(&GameLayer::timerCallback);
    if (shownTic()->curr == STOP_KICK_OFF)
        ballAnimation(Roll::THREE_TURNS);
}

void GameLayer::keepBooks(int index) {
    PlayersData::calPlayerRating(index);
    PlayersData::playData(index);
    playerStamina(index);
}
