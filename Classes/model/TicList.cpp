/*
 * Hands out copies of tics, finds players by position code and decides when play may begin. The
 * packet reader can swap the list from another thread, so whatever reads it here locks `_ticMutex`
 * and finishes its copy or answer before letting go. The position lookups take no lock and rely on
 * the rule of who owns those lists.
 */
#include "model/TicList.h"

#include "model/Lookup.h"
#include "model/MatchFlags.h"
#include "model/Squads.h"

#include <algorithm>
#include <utility>

void TicDeleter::operator()(const tic* copy) const {
    TicList::deleteTic(copy);
}

TicCopy TicList::duplicateTic(const tic* source) {
    return TicCopy(source ? new tic(*source) : nullptr);
}

void TicList::deleteTic(const tic* copy) {
    delete copy;
}

TicCopy TicList::ticAt(int index) {
    const std::lock_guard lock(_ticMutex);
    return duplicateTic(holdsIndex(_vecTics, index) ? &_vecTics[index] : nullptr);
}

TicCopy TicList::nearestTic(int index) {
    const std::lock_guard lock(_ticMutex);
    if (_vecTics.empty())
        return TicCopy(new tic);
    // The clamp needs the emptiness test above, as its upper bound would otherwise be -1. With 400
    // tics, index 450 gives tic 399 and -3 gives tic 0.
    return duplicateTic(&_vecTics[std::clamp(index, 0, sizeOf(_vecTics) - 1)]);
}

bool TicList::beginPlay() {
    const std::lock_guard lock(_ticMutex);
    if (closeGame || _joinUntold == matchSerial)
        return false;
    // Set under the lock that the reader holds while it tests this flag, so a join is either put
    // in place before play or left in `_joinFound`, never both.
    _playHasBegun = true;
    return true;
}

std::optional<JoinPoint> TicList::takeJoinFound() {
    const std::lock_guard lock(_ticMutex);
    // Emptied as it is read, so that one join is not made twice.
    return std::exchange(_joinFound, std::nullopt);
}

bool TicList::isOpeningReadThrough() {
    const std::lock_guard lock(_ticMutex);
    return !_vecTics.empty() && _joinUntold != matchSerial;
}

bool TicList::isJoinBeingTold() {
    const std::lock_guard lock(_ticMutex);
    return !_vecTics.empty() && _joinUntold == matchSerial;
}

bool TicList::hasExtraTime() {
    const std::lock_guard lock(_ticMutex);
    return _vecEndTimeTic.size() > 2;
}

std::optional<int> TicList::positionCodeOf(TeamType side, int index) {
    const int code = isTeam(side) ? valueAt(positionsOf(side), index, OFF_THE_PITCH) : OFF_THE_PITCH;
    return code == OFF_THE_PITCH ? std::nullopt : std::optional(code);
}

const teamPlayer* TicList::entryOf(const tic& step, TeamType side, int index) {
    const std::optional<int> code = positionCodeOf(side, index);
    if (!code)
        return nullptr;
    // A sent-off player's entry keeps the code he had, which may be somebody else's by now.
    const std::vector<teamPlayer>& players = step.players(side);
    // Both tests matter: if player 12 is sent off with code 9 and player 4 takes it over, entry 12
    // is skipped and entry 4 found.
    for (int k = sizeOf(players) - 1; k >= 0; --k)
        if (players[k].p == *code && positionCodeOf(side, k))
            return &players[k];
    return nullptr;
}

void TicList::freeVecTics() {
    {
        const std::lock_guard lock(_ticMutex);
        _vecTics.clear();
        _vecEndTimeTic.clear();
        _vecHomeTeamPositions.clear();
        _vecAwayTeamPositions.clear();
    }
    // Outside the block, so the tic lock is free before the squads are touched.
    if (currTicInt == 0)
        Squads::clearSquads();
}
