/*
 * Checks how position codes, formation slots and categories map to each other, and how a squad is
 * laid out as a formation, a vector indexed by slot that holds a player's id or NOBODY. The layout
 * tests fill the squad from Squads::mySquad through one helper, adjust it, then build the
 * formation and compare slots. As ids equal team indexes there, a number in an expected formation
 * names the player directly.
 */
#include "model/Formation.h"

#include <gmock/gmock.h>

#include <numeric>

using testing::ElementsAreArray;

namespace {

/// A 4-4-2 whose ids are the team indexes.
const Squad& squadWithBench(const std::vector<int>& categories) {
    const Squad& squad = Squads::mySquad();
    squad.clear();
    squad.positions = {0, 34, 31, 33, 35, 20, 17, 19, 21, 3, 5};
    // The starters' categories are left at 0, so the given ones begin at index 11 and the first
    // bench player has id 11.
    squad.mainPositions.resize(STARTERS);
    squad.mainPositions.insert(squad.mainPositions.end(), categories.begin(), categories.end());
    squad.ids.resize(squad.mainPositions.size());
    std::iota(squad.ids.begin(), squad.ids.end(), 0);
    return squad;
}

} // namespace

TEST(Formation, EveryCodeHasItsSlotAndCategory) {
    constexpr std::array SLOTS{27, 2,  1,  1,  3,  3,  0,  4,  7,  6,  6,  8,  8,  5,  9,  12, 11, 11,
                               13, 13, 10, 14, 17, 16, 16, 18, 18, 15, 19, 22, 21, 21, 23, 23, 20, 24};
    constexpr std::array CATEGORIES{0, 1, 1, 1,  1,  1,  2,  3,  4,  4,  4,  4,  4,  5,  6,  7,  7,  7, 7,
                                    7, 8, 9, 10, 10, 10, 10, 10, 11, 12, 13, 13, 13, 13, 13, 14, 15, 16};
    for (int code = 0; code <= BENCH_KEEPER_CODE; ++code) {
        // SLOTS is not read for BENCH_KEEPER_CODE, which has no slot.
        EXPECT_EQ(slotOfCode(code), code < BENCH_KEEPER_CODE ? std::optional(SLOTS[code]) : std::nullopt) << code;
        EXPECT_EQ(PositionCategories::returnPositionCategoryNo(code), CATEGORIES[code]) << code;
    }
    EXPECT_FALSE(slotOfCode(-1));
}

TEST(Formation, AnInnerSlotsCodeDependsOnTheMiddleOfItsLine) {
    // Every slot starts out taken. Codes 2 and 3 both lead to slot 1, so the way back needs slot
    // 2: taken gives 2, empty gives 3.
    std::vector<int> formation(slot::COUNT, 7);
    for (const auto& [inner, middle, code] :
         {std::array{1, 2, 2}, {8, 7, 11}, {11, 12, 16}, {18, 17, 25}, {21, 22, 30}}) {
        EXPECT_EQ(codeOfSlot(inner, formation), code);
        formation[middle] = NOBODY;
        EXPECT_EQ(codeOfSlot(inner, formation), code + 1);
    }
    EXPECT_EQ(codeOfSlot(0, formation), 6);
    EXPECT_EQ(codeOfSlot(slot::KEEPER, formation), KEEPER_CODE);
    // These lie on both sides of the keeper's slot 27, and -1 and 37 fall just outside the vector.
    for (const int offThePitch : {-1, 25, 26, 28, 30, 37})
        EXPECT_FALSE(codeOfSlot(offThePitch, formation));
}

TEST(Formation, TheBenchSitsByCategory) {
    // In the first row id 11, of category 16, is expected in slot 36, and ids 16 and 17, of
    // category 1, in slots 31 and 30. The last row has nine players for seven slots, so ids 18 and
    // 19 are left out.
    const struct {
        std::vector<int> categories, slots30To36;
    } benches[] = {
        {{16, 13, 13, 7, 7, 1, 1}, {17, 16, 15, 14, 13, 12, 11}},
        {{4, 4, 5, 6, 1, 13, 0}, {15, 13, 14, 12, 11, 16, 17}},
        // Keepers further along the bench pass for a centre back, a midfielder and a striker.
        {{2, 16, 8, 16, 6, 14, 16}, {11, 15, 14, 13, 12, 16, 17}},
        {{9, 3}, {11, -1, -1, -1, -1, -1, 12}},
        {{}, {-1, -1, -1, -1, -1, -1, -1}},
        {{1, 2, 3, 7, 8, 9, 10, 0, 16}, {12, 13, 14, 15, 16, 17, 11}},
    };
    for (const auto& bench : benches) {
        const Squad& squad = squadWithBench(bench.categories);
        // Changes the categories in place, so it has to run before buildFormation reads them.
        recategoriseBenchKeepers(squad.mainPositions);
        const std::vector<int> formation = buildFormation(squad);
        EXPECT_THAT(std::vector(formation.begin() + slot::FIRST_BENCH, formation.end()),
                    ElementsAreArray(bench.slots30To36));
    }
}

TEST(Formation, StartersGoToTheirSlotsUnlessSentOff) {
    const Squad& squad = squadWithBench({});
    // Code 2 shares slot 1 with player 9's code 3, and player 10 is the one expected there.
    squad.positions[10] = 2;
    squad.positions[8] = BENCH_KEEPER_CODE;
    // Player 1, with two yellow cards, is expected in slot 25 instead of 20, while player 5, with
    // one, keeps slot 10.
    squad.yellowCards = {{1, 2}, {5, 1}};
    squad.redCards = {{2, 1}};
    std::vector<int> formation = buildFormation(squad);
    moveToSentOffSlot(formation, 6);

    // Only taken slots are copied, so a slot missing from the expected map must be empty, such as
    // 21, where red-carded player 2 would have stood.
    std::map<int, int> taken;
    for (int place = 0; place < sizeOf(formation); ++place)
        if (formation[place] != NOBODY)
            taken[place] = formation[place];
    EXPECT_EQ(taken, (std::map<int, int>{{1, 10}, {10, 5}, {13, 7}, {23, 3}, {24, 4}, {25, 1}, {26, 6}, {27, 0}}));
}
