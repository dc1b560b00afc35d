// However a match ends, the host hears of it once.

#include "model/MatchReset.h"
#include "platform/Log.h"
#include "playback/GameLayer.h"
#include "presentation/Narration.h"
#include "presentation/Sounds.h"

using namespace platform;

namespace {

void stopPlayback(GameLayer& layer) {
    closeMatchForGood();
    layer.m_bFullTime = true;
    // No restart is coming that would let a waiting packet in.
    MatchFlags::m_bExecHalfTime = false;

    layer.unscheduleUpdate();
    for (const auto selector : {&GameLayer::timerCallback, &GameLayer::addPlayTime, &GameLayer::checkPMVstatus,
                                &GameLayer::firstKickOff, &GameLayer::interruptGauge, &GameLayer::endTimeKickOff})
        layer.unschedule(selector);
}

void leaveTheEmptyPitch(GameLayer& layer) {
    // The layer's own actions still call back into the scene.
    layer.stopAllActions();
    layer.removeAllChildren();
    if (const Ref<Sprite> pitch = Sprite::create(layer.pitchPicture())) {
        pitch->setPosition(layer.contentSize().centre());
        layer.addChild(pitch, 1);
    }
}

} // namespace

void GameLayer::blowFinalWhistle(TicStatus lastPlay) {
    logLine("currStatus Game End first call");
    stopPlayback(*this);
    hideNameLabels();

    // Any other match has had its whistle with the end of the last period.
    if (narrateTheEnd(lastPlay)) {
        sound::play(sound::FINAL_WHISTLE);
        sound::loop(sound::INTERVAL_MUSIC);
    }
    scheduleOnce(&GameLayer::endTimeKickOff, 5 * ticUnit());
}

bool GameLayer::narrateTheEnd(TicStatus lastPlay) {
    const bool afterShootOut = isShootOutKick(lastPlay);
    if (afterShootOut)
        narrate::finalWhistleAfterShootOut(_pkHomeGoals, _pkAwayGoals);
    else
        narrate::finalWhistle();
    return afterShootOut;
}

void GameLayer::endTimeKickOff(float) {
    const bool skipped = !m_bFullTime;
    // The host asks for the result as soon as it hears the end.
    const SkipWait wait = skipped ? skipAwaitsItsMatch() : SkipWait::READY;
    if (wait == SkipWait::WAITS)
        return;
    // A match that was being skipped when an error came has already ended, with its popup.
    const bool failed = wait == SkipWait::GAVE_UP || (skipped && !alertClose);
    if (skipped && !failed) {
        if (currTicInt >= TICSCOUNT)
            catchUpOnTheEnd();
        else
            catchUpOnTheSkip();
    }
    finishMatch(!failed);
}

void GameLayer::finishMatch(bool tellsTheHost) {
    stopPlayback(*this);
    // The host hears what became of the manager's last change before it hears of the end.
    settleAtTheEnd();
    if (tellsTheHost)
        reportMatchEnd();
    leaveTheEmptyPitch(*this);
}

void GameLayer::reportMatchEnd() {
    // The server may hang up now without troubling the user.
    alertClose = false;
    XBridge::displayManageGauge(0);
    XBridge::matchEnd();
}
