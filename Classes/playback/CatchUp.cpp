// A viewer who joins late finds the books as they would be had he watched from the start.

#include "model/PlayersData.h"
#include "pitch/Goalkeepers.h"
#include "platform/Log.h"
#include "playback/GameLayer.h"
#include "presentation/Narration.h"
#include "stats/Offences.h"

using namespace platform;

namespace {

/// A player who was sent off long ago is not seen walking off now.
void bookCard(GameLayer& layer, int index, const tic& card) {
    Node* offender = layer.tokenOf(card.defence(), card.di);
    const Ref<Node> token = offender ? offender->ref() : nullptr;
    layer.setPlayEffect(index, PlayEffect::CARD);
    if (token && !layer.tokenOf(card.defence(), card.di))
        token->setVisible(false);
}

void bookSkippedTic(GameLayer& layer, int index, const tic& skipped) {
    if (skipped.curr == TicStatus::INTERRUPT_PLAY)
        layer.interruptStatus(index, false);
    if (isCard(skipped.curr))
        bookCard(layer, index, skipped);
    if (isTeam(skipped.injuryTeam))
        layer.setPlayEffect(index, PlayEffect::INJURY);

    countOffence(skipped, *TicList::nearestTic(index + 1));
    layer.countShootOutGoal(skipped);
    // The ratings tell from the keepers which way each side is playing.
    for (const TeamType side : HOME_THEN_AWAY)
        Keepers::setKeeperCell(side, keeperCellIn(skipped, side));
    layer.keepBooks(index);
}

struct Booked {
    /// The first tic not booked.
    int end;
    TicStatus last;
};

/// Books the tics from the first that the viewer has not played up to the one before `until`, or up to the final
/// whistle, whichever comes first. It says nothing of them: they are past, and told now they would sound as news.
Booked bookInSilence(GameLayer& layer, int until) {
    const narrate::Silence silence;
    Booked booked{TicList::lastTicCount, TicStatus::UNKNOWN};
    // The final whistle is no play, and a watched match does not book it either.
    for (TicCopy skipped = TicList::ticAt(booked.end);
         skipped && booked.end < until && skipped->curr != TicStatus::GAME_END;
         skipped = TicList::ticAt(++booked.end)) {
        bookSkippedTic(layer, booked.end, *skipped);
        booked.last = skipped->curr;
    }
    return booked;
}

} // namespace

bool GameLayer::makeJoinFound() {
    const std::optional<JoinPoint> join = takeJoinFound();
    // The wall clock may not have got past the tic just played.
    if (!join || join->tic <= ticCount)
        return true;
    PlayersData::takeJoin(*join);
    showJoin(*join, matchSerial);
    logLine("joined again at tic %d", join->tic);
    if (join->tic < TICSCOUNT) {
        startedGame = true;
        return true;
    }
    logLine("this game was ended");
    // The finished-match check books the rest and tells the end.
    closeGame = true;
    return false;
}

void GameLayer::catchUp(int index) {
    failAwaitedChange(index);
    const int first = lastTicCount;
    for (int skipped = first; skipped < index; ++skipped)
        bookSkippedTic(*this, skipped, *nearestTic(skipped));
    // The kick-off left every parked player hidden, not knowing who had been sent off.
    forEachPlayer(*shownTic(), [](const PlayerOnPitch& player) { player.token.setVisible(true); });

    resumeBGM();
    logLine("last tic %d, curr tic %d", first, index);
    if (index > end2ndExHalf)
        run(then(&GameLayer::penaltyScore));
}

void GameLayer::catchUpOnTheEnd() {
    // A list that the server forgot to end is booked to its last tic.
    const auto [end, last] = bookInSilence(*this, TICSCOUNT + 1);
    logLine("last tic %d, end tic %d", lastTicCount.load(), end);
    if (isShootOut(last))
        penaltyScore();
    // Only the final whistle's tally tells who won a shoot-out that went past five kicks each.
    narrateTheEnd(last);
}

void GameLayer::catchUpOnTheSkip() {
    const auto [end, last] = bookInSilence(*this, currTicInt);
    logLine("last tic %d, skipped to tic %d", lastTicCount.load(), end);
    if (isShootOut(last))
        penaltyScore();
}
