// Who is drawn over whom where tokens overlap.

#include "playback/GameLayer.h"

using namespace platform;
using enum TicStatus;

namespace {

void bringForward(const PitchScene& scene, Node* token, int z) {
    if (token)
        scene._pitchLayer->reorderChild(*token, z);
}

// Parked entries are passed over, and bringForward ignores a player without a token.
void bringSideForward(const PitchScene& scene, const tic& now, TeamType side) {
    const std::vector<teamPlayer>& players = now.players(side);
    for (int index = 0; index < sizeOf(players); ++index)
        if (!players[index].isParked())
            bringForward(scene, scene.tokenOfEntry(side, index, players[index]), depth::PLAYERS);
}

/// He has stood out since he got the ball, or nobody has it.
bool ballPlayerStaysPut(TicStatus status) {
    return isDribble(status) || isBreakThrough(status) || isOutOfPlay(status) || status == CONNECT_GOAL_IN_NEXT2;
}

} // namespace

// The sides are reordered only when the attack has changed hands, judged by the tic before. Both
// get the same depth, so the attackers must come second to end up on top. This also lowers those
// who stood out earlier; until then they keep their raised depth.
void GameLayer::orderTokens(const PlayedTic& tics) {
    const tic& now = tics.now;
    const bool homeAttacked = tics.before.attack == TeamType::HOME;
    if (homeSpriteUp != homeAttacked) {
        bringSideForward(*this, now, tics.before.defence());
        bringSideForward(*this, now, tics.before.attack);
        homeSpriteUp = homeAttacked;
    }

    const auto standOut = [this](TeamType side, int index) {
        bringForward(*this, tokenOf(side, index), depth::IN_PLAY);
    };
    // The offender is raised as well as the ball player, whose own test follows separately.
    if (isBetween(now.curr, DEFENCE_FOUL, DEFENCE_RED_CARD))
        standOut(now.defence(), now.di);
    if (now.curr == ATTACK_OFFSIDE)
        standOut(now.defence(), now.bi);
    else if (!ballPlayerStaysPut(now.curr))
        standOut(now.attack, now.bi);
    // The keeper is raised for a shot unless the next status is a goal.
    if (isShot(now.curr) && now.next != CONNECT_GOAL_IN)
        standOut(now.defence(), KEEPER_INDEX);
}
