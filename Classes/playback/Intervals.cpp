// From the whistle that ends a period to the restart.

#include "net/WallTime.h"
#include "playback/GameLayer.h"

using namespace platform;
using enum TicStatus;

namespace {

/// The players walk off for so many seconds before the host's half-time view covers them.
constexpr float WALK_OFF_SECONDS = 2;

int matchSecondsAt(TicStatus periodEnd) {
    switch (periodEnd) {
    case END_FIRST_HALF: return 45 * 60;
    case END_SECOND_HALF: return 90 * 60;
    case END_EXTRA_FIRST_HALF: return 105 * 60;
    default: return 120 * 60;
    }
}

void comeBackOut(GameLayer& layer, int index) {
    layer.forEachPlayer(*TicList::nearestTic(index), [&](const PlayerOnPitch& player) {
        // After a long last tic he may still be walking off, and would vanish at the end of it.
        player.token.stopAllActions();
        player.token.setVisible(!player.entry.isParked());
        if (const Ref<Sprite> eyes = layer.eyesOf(player.side, player.index))
            eyes->setRotation(180);
    });
    layer.playerSetPosition(index);
    // Placed, and shown only by a kick-off; the shoot-out calls them back out with its own first tic.
    layer.refreeSetPosition(index);
    layer._ballSprite->setVisible(true);
}

} // namespace

void GameLayer::endPeriod(const tic& now) {
    const Action leave = sequence(delay(0.5f * ticUnit()), hide());
    _ballSprite->run(leave);
    topAssistant().run(leave);
    bottomAssistant().run(leave);

    if (now.next == GAME_END && isOneOf(now.curr, END_SECOND_HALF, END_EXTRA_SECOND_HALF)) {
        setTransitionEffect("finalwhistle.png");
        return;
    }
    m_bScheduleTimerCallback = false;
    if (isOneOf(now.curr, END_FIRST_HALF, END_SECOND_HALF)) {
        scheduleOnce(&GameLayer::callHalfTimeStatsView, WALK_OFF_SECONDS);
    } else {
        scheduleOnce(&GameLayer::halfTimeKickOff, 3 * ticUnit());
        setTransitionEffect(now.curr == END_EXTRA_FIRST_HALF ? "extra_2nd.png" : "shootout.png");
    }
}

void GameLayer::callHalfTimeStatsView(float) {
    const int index = currTicInt;
    const bool firstHalf = index >= 180 && index < 200;
    XBridge::halfTime(firstHalf ? 0 : 1);
    scheduleOnce(&GameLayer::halfTimeKickOff, XBridge::halfTimeInterval());
}

void GameLayer::halfTimeKickOff(float) {
    logStamp(__func__, __LINE__);
    const TicStatus ended = shownTic()->curr;
    if (isPeriodEnd(ended)) {
        _matchTime = matchSecondsAt(ended);
        _addTime = 0;
        // Before a shoot-out the camera is already on its way to the spot.
        if (ended != END_EXTRA_SECOND_HALF)
            recentreCamera();
    }
    comeBackOut(*this, currTicInt + 1);

    m_bExecHalfTime = false;
    m_bScheduleTimerCallback = true;
    logStamp(__func__, __LINE__);
}
