/*
 * Checks which way players look, first through the pure rules for players off and on the ball,
 * then in a played match. The rule tests feed hand-made tics into tables of rows, and the last
 * test reads the rotation of the eyes on the pitch. Angles are relative to the side: 0 means
 * towards rising x for HOME and towards falling x for AWAY, in both halves.
 */
#include "playback/Facing.h"

#include "support/Viewing.h"

#include <gmock/gmock.h>

using enum TicStatus;

namespace {

constexpr TeamType HOME = TeamType::HOME, AWAY = TeamType::AWAY;
constexpr TicStatus ANY = ATTACT_DRIBBLE;
constexpr int FIRST_HALF = 51, SECOND_HALF = 251;

/// Its cells are square.
const PitchGrid PITCH({130 + 54 * 16, 150 + 34 * 16});

// The rules read the ends of the halves from globals, so each test sets them first. Tics 51 and
// 251 then fall into different halves, and 500 lies after both.
class Facing : public testing::Test {
    void SetUp() override {
        end1stHalf = 180;
        end2ndHalf = 360;
    }
};

TEST_F(Facing, PlayersWithoutTheBallLookRoughlyAtIt) {
    const struct {
        int index;
        TicStatus curr;
        TeamType side;
        teamPlayer player;
        Cell ball;
        float expected;
    } cases[] = {
        {FIRST_HALF, ANY, HOME, {20, 20, 8}, {25, 15}, -30},
        {FIRST_HALF, ANY, HOME, {20, 10, 8}, {25, 15}, 30},
        {FIRST_HALF, ANY, AWAY, {20, 20, 14}, {15, 15}, 15},
        {FIRST_HALF, ANY, AWAY, {20, 20, 13}, {20, 25}, -90},
        // A forward of the attacking side looks upfield: always in the build-up, every other tic in midfield.
        {FIRST_HALF, ANY, HOME, {25, 10, 3}, {20, 15}, -15},
        {SECOND_HALF, ANY, HOME, {25, 10, 3}, {34, 15}, -165},
        {FIRST_HALF, ANY, HOME, {45, 10, 3}, {40, 15}, 165},
        {FIRST_HALF + 1, ANY, HOME, {45, 10, 3}, {40, 15}, -15},
        {FIRST_HALF + 1, ANY, HOME, {50, 10, 3}, {44, 15}, 165},
        // A keeper keeps his back to his goal.
        {SECOND_HALF, ANY, HOME, {50, 17, 0}, {50, 17}, 180},
        {FIRST_HALF, ANY, HOME, {5, 17, 0}, {2, 10}, -90},
        {SECOND_HALF, ANY, AWAY, {5, 17, 0}, {2, 10}, 90},
        {180, END_FIRST_HALF, AWAY, {20, 20, 8}, {25, 15}, -90},
        {500, PENALTY_SHOOT_OUT_HOME, AWAY, {27, 20, 8}, {48, 17}, 180},
        {500, PENALTY_SHOOT_OUT_AWAY, HOME, {54, 17, 0}, {48, 17}, 180},
        {SECOND_HALF, ATTACK_OFFSIDE, AWAY, {20, 20, 29}, {25, 15}, 180},
    };
    for (const auto& row : cases) {
        // The neighbouring tics stay blank, so a row's result can come only from its own tic,
        // index and player.
        const tic other, now{.ballX = row.ball.x, .ballY = row.ball.y, .curr = row.curr};
        const facing::Onlooker player{row.side, row.player.p == KEEPER_CODE ? KEEPER_INDEX : 4, row.player};
        // The angles are coarse: from {20, 20} the ball at {25, 15} lies at -45 degrees, yet -30
        // is expected. A failure prints the row's position in the table.
        EXPECT_EQ(facing::offTheBall(PITCH, {row.index, other, now, other}, player), row.expected) << &row - cases;
    }

    // The wait shrinks with distance. Cells 4 and 5 stand on both sides of one limit, 29 and 30 on
    // both sides of another.
    for (const auto& [cells, seconds] : {std::pair{4, 0.3f}, {5, 0.2f}, {29, 0.1f}, {30, 0.f}})
        EXPECT_EQ(facing::alertness({0, 0}, {cells, 0}), seconds);
}

TEST_F(Facing, TheBallPlayerLooksWhereItIsGoing) {
    using enum facing::BallPlayerLook::Manner;
    // The pass from {30, 20} goes straight along y to this cell, which is -90 for HOME and 90 for
    // AWAY. SHOOT_SPEED from {44, 27} gives -45 instead, the line to the goal at {54, 17}.
    constexpr Cell NEXT_BALL{30, 10};
    const struct {
        TicStatus curr, next;
        TeamType side;
        int index;
        Cell ball;
        bool dribbling;
        facing::BallPlayerLook expected;
    } cases[] = {
        {STOP_CORNER_KICK, ANY, HOME, 9, {54, 34}, false, {FIXED, -115}},
        {STOP_CORNER_KICK, ANY, AWAY, 9, {0, 0}, false, {FIXED, -115}},
        {STOP_FREE_KICK, ANY, HOME, 9, {44, 7}, false, {FIXED, 45}},
        {STOP_FREE_KICK, ANY, AWAY, 9, {10, 7}, false, {FIXED, -45}},
        {STOP_FREE_KICK, ANY, AWAY, 0, {10, 7}, false, {FIXED, 0}},
        {ATTACT_SHORT_PASS, ANY, HOME, 9, {30, 20}, false, {PASSING, -90}},
        {ATTACT_SHORT_PASS, ANY, AWAY, 9, {30, 20}, true, {RUNNING, 90}},
        {ATTACT_DRIBBLE, SHOOT_SPEED, HOME, 9, {44, 27}, true, {RUNNING, -45}},
        {ATTACT_DRIBBLE, SHOOT_PUSH, HOME, 9, {37, 27}, true, {RUNNING, -135}},
        {ATTACT_DRIBBLE, ANY, HOME, 0, {3, 20}, true, {KEEPER, 0}},
    };
    for (const auto& row : cases) {
        const tic now{.ballX = row.ball.x, .ballY = row.ball.y, .next = row.next, .curr = row.curr};
        const tic next{.ballX = NEXT_BALL.x, .ballY = NEXT_BALL.y};
        const auto look = facing::onTheBall(PITCH, {FIRST_HALF, now, now, next}, {row.side, row.index, {0, 0, 5}, -20},
                                            row.dribbling);
        // The result is optional, so an empty one fails here too. The tolerance absorbs rounding
        // in the computed angle.
        EXPECT_THAT(look, testing::Optional(
                              testing::FieldsAre(row.expected.manner, testing::FloatNear(row.expected.angle, 0.01))))
            << &row - cases;
    }
    const tic shot{.curr = SHOOT_GENERAL};
    EXPECT_FALSE(facing::onTheBall(PITCH, {FIRST_HALF, shot, shot, shot}, {HOME, 9}, false));
}

TEST_F(Facing, AtAGoalOnlyTheScorerTurnsAndKeepsTurningThroughTheCelebration) {
    Viewing viewing;
    ASSERT_TRUE(viewing.kickOff());
    // stage() returns the index of the first staged tic, so goal + 2 is the last of the three.
    const int goal =
        Viewing::stage({{CONNECT_GOAL_IN, AWAY, {27, 30}}, {CONNECT_GOAL_IN_NEXT1, AWAY}, {CONNECT_GOAL_IN_NEXT2}});
    ASSERT_TRUE(Viewing::playUntil(goal + 2));
    // The turn takes time, so the eyes are read only after it has had time to end.
    Viewing::run(0.6f);
    for (int index = 0; index < STARTERS; ++index) {
        EXPECT_EQ(viewing.layer().eyesOf(HOME, index)->rotation(), 0);
        EXPECT_NEAR(viewing.layer().eyesOf(AWAY, index)->rotation(), index == 9 ? 90 : 0, 0.01);
    }
}

} // namespace
