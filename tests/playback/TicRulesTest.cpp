/*
 * Checks two pure rules that turn a tic and its neighbours into a decision: how long the ball
 * flies and rests, and which handler plays the tic. Both tests walk through a table, build the
 * previous, current and next tic from each row and compare the whole result. Fields that a row
 * leaves out keep their defaults.
 */
#include "playback/BallTimes.h"
#include "playback/Dispatch.h"
#include "support/Seams.h"

#include <gmock/gmock.h>

using enum TicStatus;

namespace {

// Fills the places where a row needs some ordinary status that is not its point.
constexpr TicStatus ANY = ATTACT_DRIBBLE;

TEST(BallTimes, ShareOutTheTicByEventAndDistance) {
    // The neighbours matter as well as the distance. SHOOT_SPEED over 20 cells flies 0.5 and is
    // raised when the next tic is a goal, but flies 0.3 and stays low when it hits the post.
    const struct {
        TicStatus prev, curr, next;
        int cellsIn, cellsOut;
        BallTimes expected;
    } cases[] = {
        {ANY, ATTACT_LONG_PASS, ANY, 30, 0, {1.35f, 1.5f}},
        {ANY, ATTACT_SHORT_PASS, ANY, 1, 0, {0.5f, 1}},
        {ANY, ATTACT_SHORT_PASS, ANY, 3, 0, {0.6f, 1}},
        {STOP_CORNER_KICK, ATTACT_SHORT_PASS, ANY, 9, 0, {0.95f, 1}},
        {ANY, SHOOT_SPEED, CONNECT_GOAL_IN, 20, 0, {0.5f, 1, true, true}},
        {ANY, SHOOT_SPEED, CONNECT_GOAL_POST, 20, 3, {0.3f, 1, true, false}},
        {ANY, CONNECT_PENALTY_KICK_NEXT1, CONNECT_GK_CLEAR, 6, 0, {0.05f, 1, true, false}},
        {ANY, PENALTY_SHOOT_OUT_NO_GOAL, ANY, 6, 0, {0.4f, 1, true, true}},
        {BREAK_CROSS, CONNECT_GK_AERIAL_BALL_CATCH, ANY, 12, 0, {0.8f, 0.8f, false, true}},
        {ANY, CONNECT_GOAL_IN_NEXT2, ANY, 27, 0, {1, 1}},
    };
    Seams seams;
    for (const auto& [prev, curr, next, cellsIn, cellsOut, expected] : cases) {
        // Scripted anew for each row, so a row does not depend on how many random numbers the
        // earlier ones used.
        seams.random.script({2});
        // The tics differ only in x, so the distances are exactly the given cells: 20 in and 3 out
        // puts the ball at 0, 20 and 23.
        const tic before{.ballX = 0}, now{.ballX = cellsIn, .prev = prev, .curr = curr, .bi = 9};
        const tic after{.ballX = cellsIn + cellsOut, .curr = next};
        // Times are compared with a float tolerance because they are computed; the two flags must
        // match exactly.
        EXPECT_THAT(ballTimesOf({5, before, now, after}),
                    testing::FieldsAre(testing::FloatEq(expected.flight), testing::FloatEq(expected.length),
                                       expected.shot, expected.raised))
            << static_cast<int>(curr);
    }
}

TEST(Dispatch, PicksTheHandlerByTheTicAndItsNeighbours) {
    using enum Dispatch::Handler;
    // The previous tic belongs to player 7 in every row, so bi = 7 means that the ball stays with
    // the same player. That turns a short pass from PASS into CARRIER.
    constexpr int SAME_PLAYER = 7, OTHER = 9, KEEPER = 0;
    // A loose ball is judged by what came before it: straight after a shot it is a DEFLECTION.
    // After the post the rule looks one tic further back, where SHOOT_PUSH gives DEFLECTION and
    // BREAK_CROSS gives DUEL. When the half ends next, a kick-off or throw-in gets no handler, but
    // the keeper's free kick and the penalty are still played.
    const struct {
        TicStatus beforePrev, prev, curr, next;
        int bi;
        Dispatch expected;
    } cases[] = {
        {ANY, ANY, BREAK_TACKLE, ANY, OTHER, {CARRIER}},
        {ANY, ANY, ATTACT_SHORT_PASS, ANY, SAME_PLAYER, {CARRIER}},
        {ANY, ANY, BREAK_KILL_PASS, ANY, OTHER, {PASS}},
        {ANY, STOP_GOAL_KICK, ATTACT_LONG_LONG_PASS, ANY, OTHER, {CROSS}},
        {ANY, STOP_GOAL_KICK, ATTACT_LONG_PASS, ANY, OTHER, {PASS}},
        {ANY, STOP_CORNER_KICK, BREAK_CROSS, ANY, OTHER, {CORNER_FLIGHT}},
        {ANY, ANY, DRIBBLE_CROSS, ANY, OTHER, {CROSS, true}},
        {ANY, ANY, SHOOT_VOLLEY, CONNECT_GOAL_IN, OTHER, {GOAL_SHOT}},
        {ANY, ANY, SHOOT_VOLLEY, CONNECT_CROSS_BAR, OTHER, {MISSED_SHOT}},
        {ANY, ANY, ATTACK_RED_CARD, ANY, KEEPER, {FOUL, true}},
        {ANY, ANY, ATTACK_OFFSIDE, ANY, KEEPER, {OFFSIDE}},
        {ANY, SHOOT_PUSH, COMPETE_LOOSE_BALL, ANY, OTHER, {DEFLECTION}},
        {SHOOT_PUSH, CONNECT_GOAL_POST, COMPETE_LOOSE_BALL, ANY, OTHER, {DEFLECTION}},
        {BREAK_CROSS, CONNECT_GOAL_POST, COMPETE_LOOSE_BALL, ANY, OTHER, {DUEL}},
        {ANY, STOP_CORNER_KICK, COMPETE_LOOSE_BALL, ANY, OTHER, {CORNER_FLIGHT}},
        {ANY, ANY, COMPETE_AERIAL_BALL, ANY, KEEPER, {AERIAL_DUEL, true}},
        {ANY, STOP_CORNER_KICK, CONNECT_GK_PUNCHING, ANY, OTHER, {CORNER_FLIGHT, true}},
        {ANY, STOP_CORNER_KICK, CONNECT_GK_CLEAR, ANY, KEEPER, {DEFLECTION}},
        {ANY, ANY, CONNECT_DEFENCE_CLEAR, ANY, KEEPER, {DEFLECTION, true}},
        {ANY, ANY, CONNECT_GOAL_IN, ANY, OTHER, {KICK, true}},
        {ANY, ANY, CONNECT_GOAL_IN_NEXT2, ANY, OTHER, {KICK}},
        {ANY, ANY, STOP_KICK_OFF, ANY, OTHER, {KICK, false, true}},
        {ANY, ANY, STOP_KICK_OFF, END_FIRST_HALF, OTHER, {NONE, false, true}},
        {ANY, ANY, STOP_THROW_IN, END_FIRST_HALF, OTHER, {NONE, false, true, true}},
        {ANY, ANY, STOP_FREE_KICK, END_FIRST_HALF, KEEPER, {KICK, false, true, true}},
        {ANY, ANY, STOP_GOAL_KICK, ANY, KEEPER, {KICK, true, true, true}},
        {ANY, ANY, STOP_PENALTY_KICK, END_FIRST_HALF, OTHER, {KICK, true, true, true}},
        {ANY, ANY, PENALTY_SHOOT_OUT_NO_GOAL, ANY, OTHER, {SHOOT_OUT_KICK, true, true}},
        {ANY, ANY, INTERRUPT_PLAY, ANY, OTHER, {}},
        {ANY, ANY, UNKNOWN, ANY, OTHER, {}},
    };
    for (const auto& row : cases) {
        // The older status goes into the previous tic's own prev field, which is where the look
        // further back finds it.
        const tic before{.prev = row.beforePrev, .bi = SAME_PLAYER}, next{.curr = row.next};
        const tic now{.prev = row.prev, .curr = row.curr, .bi = row.bi};
        // Compares the flags along with the handler, so a row with only a handler also demands
        // that the others keep their defaults.
        EXPECT_EQ(dispatchOf({5, before, now, next}), row.expected) << "row " << &row - cases;
    }
}

} // namespace
