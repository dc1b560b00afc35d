// Fouls, cards and offsides: from the offence, through the referee's whistle, to everybody lined up for the kick.
// The chains run on the layer, where nothing can cut them short; see `holdPlay`.

#include "events/Ball.h"
#include "events/Offside.h"
#include "presentation/Narration.h"
#include "presentation/Sounds.h"
#include "stats/Offences.h"

using namespace platform;

namespace {

/// How a decision is made known. Null for what is left out.
struct Verdict {
    const char* whistle;
    /// What the crowd makes of it, when it goes against the home side and when against the visitors.
    const char *againstHome, *againstAway;
    const char* banner;
};

Verdict verdictOn(TicStatus offence) {
    if (isYellowCard(offence))
        return {sound::YELLOW_CARD_WHISTLE, sound::CROWD_DOWN, nullptr, "card_y.png"};
    if (isRedCard(offence))
        return {sound::RED_CARD_WHISTLE, sound::CROWD_DOWN, sound::CROWD_UP, "card_r.png"};
    if (offence == TicStatus::ATTACK_OFFSIDE)
        return {sound::OFFSIDE_WHISTLE, sound::CROWD_DOWN, nullptr, "offside.png"};
    return {sound::FOUL_WHISTLE, nullptr, nullptr, nullptr};
}

void announce(GameLayer& layer, int index, const tic& offence) {
    const Verdict verdict = verdictOn(offence.curr);
    const TeamType offenders = offence.defence();
    const bool offside = offence.curr == TicStatus::ATTACK_OFFSIDE;

    sound::play(verdict.whistle);
    if (const char* crowd = offenders == TeamType::HOME ? verdict.againstHome : verdict.againstAway)
        sound::play(crowd);
    if (offside)
        signalOffside(layer, index, offence.attack);
    if (verdict.banner) {
        const Squad& squad = Squads::squadOf(offenders);
        const int offender = offside ? offence.bi : offence.di;
        layer.setTransitionEffect(verdict.banner, BannerKind::TEXT_BAR, squad.name(offender), squad.picture(offender));
    }
    narrate::stoppage(offence);
}

void lineUpFor(GameLayer& layer, int index) {
    const TicCopy kick = TicList::nearestTic(index);
    Ball(layer).spot(kick->ball());
    layer.forEachPlayer(*kick, [&](const PlayerOnPitch& player) {
        if (player.entry.x < grid::LEFT_GOAL_LINE || player.entry.x > grid::RIGHT_GOAL_LINE)
            layer._pitchLayer->reorderChild(player.token, depth::UNDER_PITCH);
    });
    layer.playerSetPosition(index);
    layer.refreeSetPosition(index);
}

void offsideFlagDownAction(GameLayer& layer, int offenceIndex) {
    // After a change of speed the kick may have been taken already, and must not be set up again under the players.
    if (TicList::currTicInt == offenceIndex)
        lineUpFor(layer, offenceIndex + 1);
    lowerOffsideFlags(layer);
}

void reStartTimerCallback(GameLayer& layer) {
    const int index = TicList::currTicInt;
    const TicCopy offence = TicList::nearestTic(index);
    Ball(layer).stopRolling();
    announce(layer, index, *offence);

    // A banner is given time to be read.
    const float pause = verdictOn(offence->curr).banner ? ticUnit() : 0;
    layer.run(sequence(delay(pause), layer.then(&GameLayer::kickAfterCallback), delay(ticUnit()),
                       call([&layer, index] { offsideFlagDownAction(layer, index); })));
}

Action whistleAfter(GameLayer& layer, float seconds) {
    return sequence(delay(seconds), call([&layer] { reStartTimerCallback(layer); }));
}

/// The pass to the man who is offside.
void offsideNextAction(GameLayer& layer) {
    const Ball ball(layer);
    const float length = ticLength();
    layer.m_bBallWithPrePlayer = false;
    sound::play(passSound());
    ball.roll(Roll::FOUR_TURNS);
    ball.run(spawn(easeSineOut(moveTo(length, layer.pointOf(TicList::shownTic()->ball()))),
                   ball.arc(0.45f * length, 1.25f, 0.45f * length)));
    layer.run(whistleAfter(layer, 1.1f * length));
}

/// An offside that is not given is a pass like any other.
void playOn(GameLayer& layer, int index) {
    const Ball ball(layer);
    const float flight = ball.moveTime();
    sound::play(passSound());
    ball.roll(Roll::FOUR_TURNS);
    ball.run(spawn(moveTo(flight, layer.convertGridToPointForDribble(index)),
                   ball.arc(0.6f * flight, 1.25f, 0.4f * flight)));
}

} // namespace

void GameLayer::foulAction(int index) {
    const TicCopy foul = nearestTic(index), next = nearestTic(index + 1);
    if (!offenceStopsPlay(*foul, *next)) {
        // The referee plays the advantage, but a card is a card.
        if (isCard(foul->curr))
            setPlayEffect(index, PlayEffect::CARD);
        return;
    }

    stopTicTimer();
    dribbleAction(index);
    countOffence(*foul, *next);

    const float unit = ticUnit();
    if (isCard(foul->curr))
        run(sequence(delay(unit), then(&GameLayer::callDisplayCard),
                     whistleAfter(*this, isRedCard(foul->curr) ? unit : 0.5f * unit)));
    else
        run(whistleAfter(*this, 1.2f * unit));
}

void GameLayer::offsideAction(int index) {
    const TicCopy offside = nearestTic(index), next = nearestTic(index + 1);
    if (!offenceStopsPlay(*offside, *next)) {
        playOn(*this, index);
        return;
    }

    stopTicTimer();
    countOffence(*offside, *next);
    run(sequence(delay(0.1f * ticLength()), call([this] { offsideNextAction(*this); })));
}
