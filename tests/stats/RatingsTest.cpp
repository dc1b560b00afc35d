/*
 * Feeds hand-made tics to the rating rules and compares the complete list of changes that comes
 * back. A case consists of the tic being rated and up to three tics before it, with my side at
 * home. The points for the final result are checked apart, because there the lead decides and not
 * the players named in the tic.
 */
#include "stats/Ratings.h"

#include <gmock/gmock.h>

#include <climits>

using enum TicStatus;

namespace {

constexpr TeamType ME = TeamType::HOME, THEM = TeamType::AWAY;

tic play(TeamType attack, TicStatus prev, TicStatus curr, TicStatus next, int bi, int di = NOBODY,
         Cell ball = {30, 5}) {
    // Designated initialisers must follow the order in which the fields are declared, hence the
    // difference from the order of the parameters.
    return {.ballX = ball.x,
            .ballY = ball.y,
            .prev = prev,
            .attack = attack,
            .next = next,
            .curr = curr,
            .bi = bi,
            .di = di};
}

// For the tics before the rated one, the cases vary just the side, the two players and what came
// before.
tic earlier(TeamType attack, int bi, int di = NOBODY, TicStatus prev = ATTACT_DRIBBLE) {
    return play(attack, prev, ATTACT_DRIBBLE, ATTACT_DRIBBLE, bi, di);
}

TEST(Ratings, RewardAndBlameTheRightPlayers) {
    constexpr TicStatus ANY = ATTACT_DRIBBLE, PENALTY = CONNECT_PENALTY_KICK_NEXT1, GOAL = CONNECT_GOAL_IN;
    // The assist depends on how the scorer got the ball. In "goal from a pass" the latest earlier
    // tic follows a short pass, so player 6, three tics back, gets 1 and the scorer 2.1. In "solo
    // goal" that tic follows a dribble, so 6 gets nothing and the scorer 2. In "penalty won" the
    // point goes to player 7, two tics back, not to the taker.
    const struct {
        const char* name;
        tic now;
        /// The latest first.
        std::vector<tic> before;
        // Order and repeats count: a pass into their box is expected as 0.1 twice for player 5,
        // not as 0.2 once.
        std::vector<RatingChange> expected;
    } cases[] = {
        {"shot saved", play(ME, ANY, SHOOT_SPEED, CONNECT_GK_PUNCHING, 9), {}, {{9, 0.1}}},
        {"shot wide", play(ME, ANY, SHOOT_SPEED, CONNECT_BESIDE_GOAL_POST, 9), {}, {{9, -0.5}}},
        {"shot scores", play(ME, ANY, SHOOT_SPEED, GOAL, 9), {}, {}},
        {"penalty won", play(ME, ANY, PENALTY, GOAL, 9), {earlier(ME, 9), earlier(ME, 7)}, {{7, 1}}},
        {"penalty saved",
         play(THEM, ANY, PENALTY, CONNECT_GK_CLEAR, 9),
         {earlier(THEM, 9), earlier(THEM, 7, 3)},
         {{3, -1}, {0, 2.5}}},
        {"goal from a pass",
         play(ME, SHOOT_PUSH, GOAL, ANY, 9),
         {earlier(ME, 9, NOBODY, ATTACT_SHORT_PASS), earlier(ME, 9), earlier(ME, 6)},
         {{9, 2.1}, {6, 1}}},
        {"goal from a duel",
         play(ME, SHOOT_PUSH, GOAL, ANY, 9),
         {earlier(ME, 9, NOBODY, COMPETE_AERIAL_BALL), earlier(ME, 9), earlier(THEM, 6)},
         {{9, 2}}},
        {"solo goal", play(ME, SHOOT_PUSH, GOAL, ANY, 9), {earlier(ME, 9), earlier(ME, 9), earlier(ME, 6)}, {{9, 2}}},
        {"goal conceded from a cross",
         play(THEM, SHOOT_HEADING, GOAL, ANY, 9),
         {earlier(THEM, 9, 2, BREAK_CROSS), earlier(THEM, 9, 3), earlier(THEM, 6, 4)},
         {{2, -1}, {3, -0.5}, {0, -1}}},
        {"goal conceded at the start", play(THEM, ANY, GOAL, ANY, 9), {}, {{0, -1}}},
        {"catch", play(ME, SHOOT_PUSH, CONNECT_GK_SHOOTING_BALL_CATCH, ANY, 0), {}, {{0, 1}}},
        {"penalty caught", play(ME, PENALTY, CONNECT_GK_SHOOTING_BALL_CATCH, ANY, 0), {}, {}},
        {"punch", play(THEM, SHOOT_PUSH, CONNECT_GK_PUNCHING, ANY, 9), {}, {{0, 1}}},
        {"punch and catch", play(THEM, SHOOT_PUSH, CONNECT_GK_PUNCHING, CONNECT_GK_LOOSE_BALL_CATCH, 9), {}, {}},
        {"clearance", play(THEM, ANY, CONNECT_DEFENCE_CLEAR, ANY, 9, 4), {}, {{4, 0.5}}},
        {"pass into their box",
         play(ME, ANY, ATTACT_LONG_PASS, ANY, 9, NOBODY, {50, 10}),
         {earlier(ME, 5)},
         {{5, 0.1}, {5, 0.1}}},
        {"pass into my box", play(ME, ANY, ATTACT_LONG_PASS, ANY, 0, NOBODY, {4, 10}), {earlier(ME, 5)}, {{5, 0.1}}},
        {"tackle won", play(ME, ANY, DEFENCE_TACKLE, ANY, 3), {}, {{3, 0.3}}},
        {"tackled on halfway", play(THEM, ANY, DEFENCE_TACKLE, ANY, 3, NOBODY, {27, 5}), {earlier(ME, 8)}, {{8, -0.1}}},
        {"duel lost in my half", play(THEM, ANY, COMPETE_BODY_BATTLE, ANY, 3, 2, {26, 5}), {}, {{2, -0.2}}},
        {"sent off", play(THEM, ANY, DEFENCE_RED_CARD, ANY, 3, 2), {}, {{2, -2.5}}},
        // A packet's numbers saturate. The index names nobody, which the squad sees to.
        {"highest index", play(ME, ANY, DEFENCE_TACKLE, ANY, INT_MAX), {}, {{INT_MAX, 0.3}}},
    };
    for (const auto& [name, now, before, expected] : cases) {
        // Counts from 1, the latest tic first, and gives null beyond the list, as near the start
        // of a match. With two earlier tics, ago(3) is null.
        const auto ago = [&list = before](std::size_t n) { return n <= list.size() ? &list[n - 1] : nullptr; };
        EXPECT_EQ(ratingChanges({now, ago(1), ago(2), ago(3), ME}), expected) << name;
    }
}

TEST(Ratings, TheResultCountsForAllEleven) {
    const tic last = play(THEM, ATTACT_DRIBBLE, END_SECOND_HALF, GAME_END, 9);
    const auto each = [](double amount) {
        // The size is checked as well, because Each also holds for an empty list.
        return testing::AllOf(testing::SizeIs(STARTERS), testing::Each(testing::Field(&RatingChange::amount, amount)));
    };
    // A win gives 1 to each starter, a draw 0.5, and a defeat yields no changes at all rather than
    // zeros.
    EXPECT_THAT(ratingChanges({.now = last, .lead = 1}), each(1));
    EXPECT_THAT(ratingChanges({.now = last, .lead = 0}), each(0.5));
    EXPECT_THAT(ratingChanges({.now = last, .lead = -1}), testing::IsEmpty());
}

} // namespace
