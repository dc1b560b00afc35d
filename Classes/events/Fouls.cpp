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
    /// What the commentator says, line by line.
    std::vector<Cue> cues;
    /// Tic units before play goes on.
    float pause;
};

/// A card or an offside is given time to sink in; play goes on straight after a plain foul.
Verdict verdictOn(TicStatus offence) {
    using namespace sound;
    using enum Cue;
    if (isYellowCard(offence)) {
        // The card has been shown by now, and has told a first yellow from a second. One that could be shown to nobody
        // passes without a word.
        std::vector<Cue> cues;
        if (yellow1)
            cues = {FIRST_YELLOW};
        else if (yellow_red)
            cues = {SECOND_YELLOW, OFF_FOR_TWO_YELLOWS};
        return {YELLOW_CARD_WHISTLE, CROWD_DOWN, nullptr, "card_y.png", cues, 1};
    }
    if (isRedCard(offence))
        return {RED_CARD_WHISTLE, CROWD_DOWN, CROWD_UP, "card_r.png", {RED_CARD, OFF_FOR_A_RED}, 1};
    if (offence == TicStatus::ATTACK_OFFSIDE)
        return {OFFSIDE_WHISTLE, CROWD_DOWN, nullptr, "offside.png", {OFFSIDE}, 1};
    if (isFoul(offence))
        return {FOUL_WHISTLE, nullptr, nullptr, nullptr, {FOUL}, 0};
    // A new tic list has put something else in the offence's place.
    return {FOUL_WHISTLE, nullptr, nullptr, nullptr, {}, 0};
}

/// The man who broke the law: the tackler, or the one who was offside.
int offenderOf(const tic& offence) {
    return offence.curr == TicStatus::ATTACK_OFFSIDE ? offence.bi : offence.di;
}

void announce(GameLayer& layer, int index, const tic& offence, const Verdict& verdict) {
    const TeamType offenders = offence.defence();
    const Squad& squad = Squads::squadOf(offenders);
    const int offender = offenderOf(offence);

    sound::play(verdict.whistle);
    if (const char* crowd = offenders == TeamType::HOME ? verdict.againstHome : verdict.againstAway)
        sound::play(crowd);
    if (offence.curr == TicStatus::ATTACK_OFFSIDE)
        signalOffside(layer, index, offence.attack);
    if (verdict.banner)
        layer.setTransitionEffect(verdict.banner, BannerKind::TEXT_BAR, squad.name(offender), squad.picture(offender));
    narrate::stoppage(verdict.cues, offenders, squad.name(offender));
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
    const Verdict verdict = verdictOn(offence->curr);
    Ball(layer).stopRolling();
    announce(layer, index, *offence, verdict);

    layer.run(sequence(delay(verdict.pause * ticUnit()), layer.then(&GameLayer::kickAfterCallback), delay(ticUnit()),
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
