/*
 * Binds the paired tables of `Squads` into one view per team, so that other code can work on a
 * team without naming its tables. A `Squad` holds only references: what is written through a view
 * lands in the shared tables, and both views last as long as the program. The views take no lock
 * themselves; `clearSquads` does.
 */
#include "model/Squads.h"

#include "model/MatchSettings.h"

namespace {

// Takes lists and maps alike, as it asks only for a `clear` member.
template <class... Tables>
void clearAll(Tables&... tables) {
    (tables.clear(), ...);
}

} // namespace

// Searches from the back, so with ids 7, 9, 7 the answer for 7 is 2. An empty squad skips the
// loop.
int Squad::indexOf(int playerId) const {
    for (int index = size() - 1; index >= 0; --index)
        if (ids[index] == playerId)
            return index;
    return NOBODY;
}

// Can be const because it empties the tables referred to and leaves the references alone. A table
// added to `Squad` has to be added here too, or it keeps its entries. The caller holds the lock.
void Squad::clear() const {
    clearAll(ids, names, pictures, positions, backNumbers, costs, levels, overalls, conditions, footTypes, lineupFlags,
             teamColors, mainPositions);
    clearAll(nameById, skills, positionGrades, ratings, stamina, injuries, yellowCards, redCards, formation, lineUp);
}

// Built on the first call and shared from then on. Many tables have the same type, so a mix-up in
// this list would still compile.
const Squad& Squads::mySquad() {
    static const Squad squad{
        .ids = _vecMyTeamPlayerID,
        .names = _vecMyTeamPlayerName,
        .pictures = _vecMyTeamPlayerImg,
        .positions = _vecMyTeamPlayerPosition,
        .backNumbers = _vecMyTeamPlayerBackNo,
        .costs = _vecMyTeamPlayerCost,
        .levels = _vecMyTeamPlayerLv,
        .overalls = _vecMyTeamPlayerOverall,
        .conditions = _vecMyTeamPlayerCondition,
        .footTypes = _vecMyTeamPlayerFootType,
        .lineupFlags = _vecMyTeamPlayerLineupB,
        .teamColors = _vecMyTeamPlayerTeamColor,
        .mainPositions = _vecCurMainPositions,
        .nameById = _mapMyTeamPlayerName,
        .skills = _playerSkill,
        .positionGrades = _playerPositionSummary,
        .ratings = _mapPlayersRate,
        .stamina = _mapPlayersHealth,
        .injuries = _mapPlayersInjury,
        .yellowCards = _mapPlayersYellowCard,
        .redCards = _mapPlayersRedCard,
        .formation = _vecFormation,
        .lineUp = _vecLineUpPosition,
    };
    return squad;
}

const Squad& Squads::otherSquad() {
    static const Squad squad{
        .ids = _vecOtherTeamPlayerID,
        .names = _vecOtherTeamPlayerName,
        .pictures = _vecOtherTeamPlayerImg,
        .positions = _vecOtherTeamPlayerPosition,
        .backNumbers = _vecOtherTeamPlayerBackNo,
        .costs = _vecOtherTeamPlayerCost,
        .levels = _vecOtherTeamPlayerLv,
        .overalls = _vecOtherTeamPlayerOverall,
        .conditions = _vecOtherTeamPlayerCondition,
        .footTypes = _vecOtherTeamPlayerFootType,
        .lineupFlags = _vecOtherTeamPlayerLineupB,
        .teamColors = _vecOtherTeamPlayerTeamColor,
        .mainPositions = _vecOtherTeamCurMainPositions,
        .nameById = _mapOtherTeamPlayerName,
        .skills = _otherTeamPlayerSkill,
        .positionGrades = _otherTeamPlayerPositionSummary,
        .ratings = _mapOtherTeamPlayersRate,
        .stamina = _mapOtherTeamPlayersHealth,
        .injuries = _mapOtherTeamPlayersInjury,
        .yellowCards = _mapOtherTeamPlayersYellowCard,
        .redCards = _mapOtherTeamPlayersRedCard,
        .formation = _vecOtherTeamFormation,
        .lineUp = _vecOtherTeamLineUpPosition,
    };
    return squad;
}

const Squad& Squads::squadOf(TeamType side) {
    return MatchSettings::isMyTeam(side) ? mySquad() : otherSquad();
}

// The mutex is not recursive, so the caller must not hold it already.
void Squads::clearSquads() {
    const std::lock_guard lock(_playerStateMutex);
    mySquad().clear();
    otherSquad().clear();
    clearAll(_vecCurTactics, _vecCurKicker, _vecSetFormation, _vecSetTactics, _vecSetKicker);
    // Bonuses name players by id, so they have to go together with the squad they refer to.
    _goalBonusesOwed.clear();
}
