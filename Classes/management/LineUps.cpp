/*
 * Builds one record for each player of both match squads and hands the host copies of records,
 * formations, tactics and roles. `recordOf` sets the fixed facts once; `refresh` brings stamina,
 * rating, injury and cards up to date whenever a list is asked for. The public methods take
 * `Squads::_playerStateMutex` themselves or through a helper.
 */
#include "management/LineUps.h"

#include "model/Formation.h"

#include <algorithm>
#include <span>

namespace {

constexpr int SUBSTITUTIONS_ALLOWED = 3;

/// Copies as many whole UTF-8 characters as leave room for the NUL.
void fillField(std::span<char> field, const std::string& text) {
    // `copy` writes no NUL, so the field must come in zeroed, as a new record's does. In the
    // 32-byte name a three-byte character that starts at byte 30 takes the length from 31 back to
    // 30, and is left out whole.
    std::size_t length = std::min(text.size(), field.size() - 1);
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    text.copy(field.data(), length);
}

/// Brings up to date what changes in the course of a match.
void refresh(_lineInfoPositions& record, const Squad& squad) {
    // An id without an entry keeps what the record holds. Stamina is cut to whole points within
    // bounds: 10250.5 gives 10000, 87.9 gives 87.
    const float stamina = valueOf(squad.stamina, record.id, static_cast<float>(record.health));
    record.health = static_cast<int>(std::clamp(stamina, 0.f, 10000.f));
    record.rate = valueOf(squad.ratings, record.id, record.rate);
    record.injury = valueOf(squad.injuries, record.id, record.injury);
    record.yellowCard = valueOf(squad.yellowCards, record.id, record.yellowCard);
    record.redCard = valueOf(squad.redCards, record.id, record.redCard);
}

_lineInfoPositions recordOf(const Squad& squad, int index) {
    // Read unchecked, so `index` must lie within `ids`. The lists below go by index, the maps by
    // this id.
    const int id = squad.ids[index];
    _lineInfoPositions record{
        .id = id,
        .level = valueAt(squad.levels, index),
        .overall = valueAt(squad.overalls, index),
        .cost = squad.cost(index),
        .mainPosition = valueAt(squad.mainPositions, index),
        .backNo = squad.backNumber(index),
        .condition = valueAt(squad.conditions, index),
        .lineupB = valueAt(squad.lineupFlags, index),
        .skills = valueOf(squad.skills, id),
        .positionSummary = valueOf(squad.positionGrades, id),
        .footType = valueAt(squad.footTypes, index),
        .teamColor = valueAt(squad.teamColors, index),
    };
    fillField(record.img, squad.picture(index));
    fillField(record.name, valueAt(squad.names, index));
    refresh(record, squad);
    return record;
}

std::vector<_lineInfoPositions> refreshedLineUp(const Squad& squad) {
    const std::lock_guard lock(Squads::_playerStateMutex);
    // Updates the stored records themselves; the copy returned is made before the lock is
    // released.
    for (_lineInfoPositions& record : squad.lineUp)
        refresh(record, squad);
    return squad.lineUp;
}

// Takes a reference, so that the copying happens under the lock and not before it.
std::vector<int> copyOf(const std::vector<int>& table) {
    const std::lock_guard lock(Squads::_playerStateMutex);
    return table;
}

} // namespace

void LineUps::setTestMap() {
    {
        // The block releases the mutex before `resetEditableCopies` takes it. A line-up already
        // built is kept, so a second call adds nobody twice.
        const std::lock_guard lock(Squads::_playerStateMutex);
        for (const Squad* squad : {&Squads::mySquad(), &Squads::otherSquad()})
            if (squad->lineUp.empty())
                for (int index = 0; index < std::min(squad->size(), MATCH_SQUAD); ++index)
                    squad->lineUp.push_back(recordOf(*squad, index));
    }
    resetEditableCopies();
}

void LineUps::resetEditableCopies() {
    const std::lock_guard lock(Squads::_playerStateMutex);
    Squads::_vecSetTactics = Squads::_vecCurTactics;
    Squads::_vecSetKicker = Squads::_vecCurKicker;
    Squads::_vecSetFormation = Squads::_vecFormation;
}

std::vector<_lineInfoPositions> LineUps::getPlayerListVector() {
    return refreshedLineUp(Squads::mySquad());
}

std::vector<_lineInfoPositions> LineUps::getOtherTeamPlayerListVector() {
    return refreshedLineUp(Squads::otherSquad());
}

std::vector<_lineInfoPositions> LineUps::getStartingListVector(int playerId) {
    const std::lock_guard lock(Squads::_playerStateMutex);
    std::vector<_lineInfoPositions> found;
    for (const _lineInfoPositions& record : Squads::_vecLineUpPosition)
        if (record.id == playerId)
            refresh(found.emplace_back(record), Squads::mySquad());
    // Only these copies were refreshed, not the stored records.
    return found;
}

std::vector<int> LineUps::getFormationVector() {
    return copyOf(Squads::_vecSetFormation);
}

std::vector<int> LineUps::getOtherTeamFormationVector() {
    return copyOf(Squads::_vecOtherTeamFormation);
}

std::vector<int> LineUps::getTacticsVector() {
    return copyOf(Squads::_vecSetTactics);
}

std::vector<int> LineUps::getKickerVector() {
    return copyOf(Squads::_vecSetKicker);
}

int LineUps::substituteLimit() {
    const std::lock_guard lock(Squads::_playerStateMutex);
    std::vector<int> cameOn;
    // Places below the bench include those for players sent off, so a substitute who came on and
    // was dismissed still counts.
    for (int place = 0; place < slot::FIRST_BENCH; ++place) {
        const int id = valueAt(Squads::_vecSetFormation, place, NOBODY);
        for (const _lineInfoPositions& record : Squads::_vecLineUpPosition)
            if (id != NOBODY && record.id == id && record.lineupB == _lineInfoPositions::SUBSTITUTE)
                cameOn.push_back(id);
    }
    // Asking for the limit also records who came on. With two found, `subPlayer3` is `NOBODY` and
    // one substitution is left; more than three give 0.
    Squads::subPlayer1 = valueAt(cameOn, 0, NOBODY);
    Squads::subPlayer2 = valueAt(cameOn, 1, NOBODY);
    Squads::subPlayer3 = valueAt(cameOn, 2, NOBODY);
    return std::max(SUBSTITUTIONS_ALLOWED - sizeOf(cameOn), 0);
}
