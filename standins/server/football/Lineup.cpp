/*
 * Holds a team's players, tactics and roles during a match and filters the changes asked of it.
 * apply() works through substitutions, positions, roles and tactics in that order, and returns
 * what it really did, so that a caller can pass on just that.
 */
#include "standins/server/football/Lineup.h"

#include "standins/server/football/Position.h"

#include <algorithm>
#include <set>

namespace standin {
namespace {

using Members = std::array<Lineup::Member, STARTERS>;

bool isOnPitch(const Members& members, int index) {
    return index >= 0 && index < STARTERS && !members[index].sentOff;
}

bool isOnBench(int index) {
    return index >= STARTERS && index < SQUAD_SIZE;
}

/// The keeper is in goal, and everyone else on the pitch has an outfield position to himself.
bool isFormation(const Members& members) {
    // Those sent off are skipped before their position is looked at, so they neither break the
    // formation nor occupy a place in it.
    std::set<int> taken;
    return members[KEEPER].position == 0 && std::ranges::all_of(members, [&](const Lineup::Member& member) {
               return member.sentOff || (member.position >= 0 && member.position <= LAST_POSITION &&
                                         taken.insert(member.position).second);
           });
}

/// A viewer finds players by position code, so one who was sent off gives his up when a team-mate moves into it.
void vacate(Members& members, int position) {
    for (Lineup::Member& member : members)
        if (member.sentOff && member.position == position)
            member.position = NO_POSITION;
}

} // namespace

Lineup::Lineup(const Squad& squad) : tactics(squad.tactics), roles(squad.roles) {
    for (int index = 0; index < STARTERS; ++index)
        members[index].position = squad.players[index].position;
}

std::vector<int> Lineup::outfield() const {
    std::vector<int> indexes;
    for (int index = 0; index < STARTERS; ++index)
        if (isOutfield(index))
            indexes.push_back(index);
    return indexes;
}

bool Lineup::isOutfield(int index) const {
    return index != KEEPER && isOnPitch(members, index);
}

// Values outside 0 to 2 count as the nearest end: 0 gives -1, 1 gives 0, and both 2 and 5 give 1.
int Lineup::leaning(Tactic tactic) const {
    return std::clamp(tactics[tactic], 0, 2) - 1;
}

Change Lineup::apply(Change change) {
    std::erase_if(change.substitutions,
                  [&](const Substitution& swap) { return !isOnPitch(members, swap.out) || !isOnBench(swap.in); });
    for (const Substitution& swap : change.substitutions)
        members[swap.out] = {.position = members[swap.out].position, .substitute = true};

    std::erase_if(change.positions, [&](const PositionChange& move) { return !isOnPitch(members, move.player); });
    // The moves are tried on a copy and taken all or none. Two players who swap places share a
    // position after the first move, so only the final arrangement is checked.
    Members moved = members;
    for (const PositionChange& move : change.positions) {
        moved[move.player].position = move.position;
        vacate(moved, move.position);
    }
    if (isFormation(moved))
        members = moved;
    else
        change.positions.clear();

    if (change.roles) {
        std::ranges::replace_if(
            *change.roles, [](int index) { return index < 0 || index >= SQUAD_SIZE; }, NOBODY);
        roles = *change.roles;
    }
    tactics = change.tactics.value_or(tactics);
    return change;
}

} // namespace standin
