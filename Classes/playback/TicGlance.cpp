/*
 * Copies what a frame needs from the shown tic and its neighbours while holding the tic lock, so
 * the caller can use the result without it.
 */
#include "playback/TicGlance.h"

#include "model/Lookup.h"
#include "model/TicList.h"

#include <algorithm>

TicGlance TicGlance::atShownTic() {
    const int index = TicList::currTicInt;
    const std::lock_guard lock(TicList::_ticMutex);
    const std::vector<tic>& tics = TicList::_vecTics;
    if (tics.empty())
        return {};

    const auto neighbour = [&](int offset) -> const tic& {
        // Past either end the nearest tic stands in: at the last tic, the next one and the one
        // after are that tic itself.
        return tics[std::clamp(index + offset, 0, sizeOf(tics) - 1)];
    };
    const tic& now = neighbour(0);
    return {.index = index,
            .prev = now.prev,
            .curr = now.curr,
            .next = now.next,
            .attack = now.attack,
            .nextAttack = neighbour(1).attack,
            .bi = now.bi,
            .di = now.di,
            .previousBi = neighbour(-1).bi,
            .kickOffColumn = tics.front().ballX,
            .nextColumn = neighbour(1).ballX,
            .columnAfterNext = neighbour(2).ballX,
            .offender = now.curr == TicStatus::ATTACK_OFFSIDE ? offsidePlayer(now) : std::nullopt};
}

std::optional<int> offsidePlayer(const tic& offside) {
    const std::vector<teamPlayer>& players = offside.players(offside.defence());
    // Searches from the end, so of two players in the ball's cell the higher index wins.
    for (int index = sizeOf(players) - 1; index >= 0; --index)
        if (players[index].cell() == offside.ball())
            return index;
    return {};
}
