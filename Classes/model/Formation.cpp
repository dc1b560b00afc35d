/*
 * Translates between position codes, slots and categories through one table, and lays a squad out
 * as a list of player ids by slot. `buildFormation` starts from an empty list, places the starters
 * by their codes or among those sent off, then fills the bench by rank. A code or slot that the
 * table lacks gives an empty result or category 0.
 */
#include "model/Formation.h"

#include <algorithm>
#include <array>

namespace {

using namespace category;

/// A place on the pitch. The inner places of a line move in, under another code, while nobody stands between them.
struct Place {
    // Both codes lead back to the same slot: 2 and 3 each mean slot 1. Equal codes mark a place
    // that does not shift.
    int slot, category;
    int code, codeWithoutMiddle;
};

// clang-format off
constexpr Place PLACES[] = {
    { 0, LWF,  6,  6}, { 1, ST,   2,  3}, { 2, ST,   1,  1}, { 3, ST,   4,  5}, { 4, RWF,  7,  7},
    { 5, LWM, 13, 13}, { 6, CAM,  9, 10}, { 7, CAM,  8,  8}, { 8, CAM, 11, 12}, { 9, RWM, 14, 14},
    {10, LM,  20, 20}, {11, CM,  16, 17}, {12, CM,  15, 15}, {13, CM,  18, 19}, {14, RM,  21, 21},
    {15, LWB, 27, 27}, {16, CDM, 23, 24}, {17, CDM, 22, 22}, {18, CDM, 25, 26}, {19, RWB, 28, 28},
    {20, LB,  34, 34}, {21, CB,  30, 31}, {22, CB,  29, 29}, {23, CB,  32, 33}, {24, RB,  35, 35},
    {slot::KEEPER, RESERVE_KEEPER, KEEPER_CODE, KEEPER_CODE},
};
// clang-format on

/// In the order in which they are filled.
constexpr std::array BENCH_SLOTS{36, 30, 31, 32, 33, 34, 35};

const Place* placeOfCode(int code) {
    const Place* found = std::ranges::find_if(
        PLACES, [code](const Place& place) { return place.code == code || place.codeWithoutMiddle == code; });
    return found == std::end(PLACES) ? nullptr : found;
}

/// The bench sits from the attack back, with the wide midfielders ahead of the playmakers.
std::pair<int, bool> benchRank(int mainPosition) {
    // Pairs compare by number first, then false before true. So LWM (5) and RWM (6) come ahead of
    // CAM, ranked 6 and true, and CM (7) follows; by its own number, 4, CAM would lead them all.
    return mainPosition == CAM ? std::pair(RWM, true) : std::pair(mainPosition, false);
}

void placeStarters(const Squad& squad, std::vector<int>& formation) {
    for (int index = 0; index < std::min(STARTERS, squad.size()); ++index) {
        const int id = squad.ids[index];
        if (squad.isSentOff(id))
            moveToSentOffSlot(formation, id);
        else if (const auto place = slotOfCode(valueAt(squad.positions, index, BENCH_KEEPER_CODE)))
            formation[*place] = id;
    }
}

void placeBench(const Squad& squad, std::vector<int>& formation) {
    // Among equals the later team index sits first.
    std::vector<int> bench;
    for (int index = std::min(MATCH_SQUAD, squad.size()) - 1; index >= STARTERS; --index)
        bench.push_back(index);
    std::ranges::stable_sort(bench, {}, [&](int index) { return benchRank(valueAt(squad.mainPositions, index)); });

    // There are seven seats and no check, so `MATCH_SQUAD` may exceed `STARTERS` by seven at most.
    // An id that is already seated is passed over.
    auto seat = BENCH_SLOTS.begin();
    for (const int index : bench)
        if (std::count(formation.begin() + slot::FIRST_BENCH, formation.end(), squad.ids[index]) == 0)
            formation[*seat++] = squad.ids[index];
}

} // namespace

std::optional<int> slotOfCode(int positionCode) {
    const Place* place = placeOfCode(positionCode);
    return place ? std::optional(place->slot) : std::nullopt;
}

std::optional<int> codeOfSlot(int slot, const std::vector<int>& formation) {
    const Place* place = std::ranges::find(PLACES, slot, &Place::slot);
    if (place == std::end(PLACES))
        return std::nullopt;
    // The third slot of the same line: for slot 3 it is 3 - 3 + 2 = 2. If nobody stands there the
    // code is 5, otherwise 4.
    const int middle = slot - slot % slot::PER_LINE + slot::PER_LINE / 2;
    return valueAt(formation, middle, NOBODY) == NOBODY ? place->codeWithoutMiddle : place->code;
}

void recategoriseBenchKeepers(std::vector<int>& categories) {
    // A second keeper, in the next seat, becomes a CB. Categories other than `GK` stay as they
    // are.
    constexpr std::array BY_SEAT{RESERVE_KEEPER, CB, CB, CM, CM, ST, ST};
    for (int index = STARTERS; index < std::min(MATCH_SQUAD, sizeOf(categories)); ++index)
        if (categories[index] == GK)
            categories[index] = BY_SEAT[index - STARTERS];
}

std::vector<int> buildFormation(const Squad& squad) {
    std::vector<int> formation(slot::COUNT, NOBODY);
    placeStarters(squad, formation);
    placeBench(squad, formation);
    return formation;
}

void moveToSentOffSlot(std::vector<int>& formation, int playerId) {
    formation.resize(slot::COUNT, NOBODY);
    // Clearing him first makes a repeated call harmless: a player already in slot 25 empties it
    // and goes back there, instead of standing in 26 as well. From the third player on, each
    // replaces the one in slot 26.
    std::ranges::replace(formation, playerId, NOBODY);
    formation[formation[slot::FIRST_SENT_OFF] == NOBODY ? slot::FIRST_SENT_OFF : slot::LATER_SENT_OFF] = playerId;
}

int PositionCategories::returnPositionCategoryNo(int positionCode) {
    if (positionCode == BENCH_KEEPER_CODE)
        return GK;
    const Place* place = placeOfCode(positionCode);
    return place ? place->category : RESERVE_KEEPER;
}
