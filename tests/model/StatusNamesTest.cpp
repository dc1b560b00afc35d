#include "model/TicStatus.h"
#include "standins/server/Status.h"

#include <gtest/gtest.h>

TEST(StatusNames, AgreeWithTheServersBothWays) {
    for (const standin::Status status : standin::allStatuses()) {
        const auto ours = static_cast<TicStatus>(standin::codeOf(status));
        EXPECT_EQ(StatusNames::convertStatusToEnum(standin::nameOf(status)), ours);
        EXPECT_EQ(StatusNames::convertEnumToStatus(ours), standin::nameOf(status));
    }
    // This misspelt name is accepted beside the proper one.
    EXPECT_EQ(StatusNames::convertStatusToEnum("CONNECT_zOAL_POST"), TicStatus::CONNECT_GOAL_POST);
}

TEST(StatusNames, OnlyExactNamesCount) {
    for (const char* name : {"", "attact_dribble", "ATTACK_DRIBBLE", "GAME_END ", "GAME"})
        EXPECT_EQ(StatusNames::convertStatusToEnum(name), TicStatus::UNKNOWN) << name;
    for (const int code : {0, 7, 999})
        EXPECT_EQ(StatusNames::convertEnumToStatus(static_cast<TicStatus>(code)), "null");
    // There is no unknown side: whatever is not recognised, even "away" in small letters, counts
    // as HOME.
    for (const char* side : {"HOME", "away", "AWAY ", ""})
        EXPECT_EQ(StatusNames::convertAttackTeamToEnum(side), TeamType::HOME) << side;
}
