#pragma once

#include "model/Squads.h"

/// A formation is 37 player ids by slot: five lines of five from the attack back, the keeper's line, and the bench.
namespace slot {
inline constexpr int PER_LINE = 5;
inline constexpr int FIRST_SENT_OFF = 25, LATER_SENT_OFF = 26, KEEPER = 27;
inline constexpr int FIRST_BENCH = 30, COUNT = 37;
} // namespace slot

/// The main position categories, in the order of a player's grades.
namespace category {
/// That of a keeper who comes first on the bench.
inline constexpr int RESERVE_KEEPER = 0;
inline constexpr int ST = 1, LWF = 2, RWF = 3, CAM = 4, LWM = 5, RWM = 6, CM = 7, LM = 8, RM = 9;
inline constexpr int CDM = 10, LWB = 11, RWB = 12, CB = 13, LB = 14, RB = 15, GK = 16;
} // namespace category

/// The highest position code: that of a keeper on the bench, who has no slot on the pitch.
inline constexpr int BENCH_KEEPER_CODE = 36;

/// None for a code without a place on the pitch.
std::optional<int> slotOfCode(int positionCode);
/// The code of whoever stands in this slot. An inner slot has two, by whether the middle of its line is taken in
/// `formation`. None for a slot that is no place on the pitch.
std::optional<int> codeOfSlot(int slot, const std::vector<int>& formation);

/// Gives each keeper on the bench the category that belongs with his seat, so that only the first gets the keeper's.
void recategoriseBenchKeepers(std::vector<int>& categories);
/// The formation that a squad's position codes, cards and bench make up.
std::vector<int> buildFormation(const Squad& squad);
/// Takes a player out of his slot and puts him among those sent off.
void moveToSentOffSlot(std::vector<int>& formation, int playerId);

struct PositionCategories {
    /// The main position category, 1 to 16, that a position code belongs to; 0 for the keeper's and for unknown codes.
    static int returnPositionCategoryNo(int positionCode);
};
