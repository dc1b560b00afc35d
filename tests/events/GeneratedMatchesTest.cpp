/*
 * Plays whole generated matches through the viewer and compares what it shows with the match data.
 * The first test samples the ball frame by frame in every tic, and the shoot-out tests join a cup
 * tie shortly before the end of extra time and follow the penalties, on the host's board and in
 * the keepers' dives.
 */
#include "support/Viewing.h"

#include <gtest/gtest.h>

using enum TicStatus;

namespace {

/// Whether the ball is on its way to the tic's own cell, and not to a net, a rebound's landing or the stands.
/// A kick-off is tapped on to the ball player within its tic.
bool endsOnItsCell(const tic& step) {
    return isPassOrCross(step.curr) || isTackleOrBlock(step.curr) ||
           (isRestart(step.curr) && step.curr != STOP_KICK_OFF);
}

class GeneratedMatch : public testing::TestWithParam<standin::MatchOptions> {};

TEST_P(GeneratedMatch, EveryTicLeavesTheBallWhereItBelongs) {
    Viewing viewing(GetParam());
    viewing.information.speed = 2;
    ASSERT_TRUE(viewing.kickOff());
    const GameLayer& layer = viewing.layer();
    while (!closeGame) {
        // A copy, because the list has moved on to another tic by the time the checks below run.
        const TicCopy shown = TicList::shownTic();
        const int next = TicList::ticCount;
        platform::Point ball;
        float scale = 1;
        // The ball is sampled only while the tic still runs, so the values left over come from its
        // last frame and not from the start of the next tic.
        const auto ticIsOver = [&] {
            if (TicList::ticCount > next || closeGame)
                return true;
            ball = layer._ballSprite->position();
            scale = layer._ballSprite->scale();
            return false;
        };
        // The limit turns a viewer that got stuck into a failure that names the tic.
        ASSERT_TRUE(Viewing::runUntil(ticIsOver, 20)) << next;

        SCOPED_TRACE("tic " + std::to_string(next - 1) + ", " + StatusNames::convertEnumToStatus(shown->curr) +
                     " after " + StatusNames::convertEnumToStatus(shown->prev));
        ASSERT_LT(ball.length(), 800);
        // Allows a scale from 0.99 to 2.21, that is from a ball on the grass to a high one.
        EXPECT_NEAR(scale, 1.6f, 0.61f);
        if (endsOnItsCell(*shown)) {
            EXPECT_LT((ball - layer.pointOf(shown->ball())).length(), 2 * layer._fOneGridWidth);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Named, GeneratedMatch,
                         testing::Values(standin::LEAGUE_MATCH, standin::DERBY, standin::CUP_TIE));

TEST(ShootOut, TheBoardFillsKickByKickAndKeepsTheFirstFiveInSuddenDeath) {
    Viewing viewing(standin::CUP_TIE);
    const standin::Match match = viewing.servers.match();
    viewing.joinAt(match.find(standin::Status::END_EXTRA_SECOND_HALF) - 3);
    ASSERT_TRUE(viewing.kickOff());
    ASSERT_TRUE(viewing.playToTheEnd());

    // A kick not yet taken is -1, a miss 0 and a goal 1.
    constexpr Host::PenaltyRow BLANK{-1, -1, -1, -1, -1};
    // The host is expected to get an empty board before the first kick.
    std::vector boards{std::pair(BLANK, BLANK)};
    standin::PerSide<std::size_t> taken;
    for (const standin::Tic& kick : match.tics) {
        const bool scored = kick.curr == standin::Status::PENALTY_SHOOT_OUT_GOAL_IN;
        if (!scored && kick.curr != standin::Status::PENALTY_SHOOT_OUT_NO_GOAL)
            continue;
        auto board = boards.back();
        // The turn counts from 0 for each side, so a sixth kick has turn 5 and leaves the five
        // places alone. Its unchanged board is still added below, since the host is told after
        // every kick.
        if (const std::size_t turn = taken[kick.attack]++; turn < BLANK.size())
            (kick.attack == standin::Side::Home ? board.first : board.second)[turn] = scored;
        boards.push_back(board);
    }
    // Without a sixth kick by the home side, sudden death would go untested and the comparison
    // would prove less than the test's name says.
    ASSERT_GT(taken.home, BLANK.size());
    EXPECT_EQ(viewing.host.notes().penaltyBoards, boards);
}

TEST(ShootOut, AKeeperDivesToHisCellAndNoFurther) {
    Viewing viewing(standin::CUP_TIE);
    const standin::Match match = viewing.servers.match();
    viewing.joinAt(match.find(standin::Status::END_EXTRA_SECOND_HALF) - 3);
    ASSERT_TRUE(viewing.kickOff());
    constexpr auto MISS = standin::Status::PENALTY_SHOOT_OUT_NO_GOAL;
    // Visits each missed penalty in turn, until find gives a negative index.
    for (int index = match.find(MISS); index >= 0; index = match.find(MISS, index + 1)) {
        ASSERT_TRUE(viewing.playUntil(index));
        // Gives the dive time to finish. Measured sooner, the keeper could still be on his way; a
        // dive that went too far shows up as a distance of 1 or more.
        Viewing::run(2 * ticUnit());
        const TeamType side = TicList::shownTic()->defence();
        const platform::Point cell = viewing.layer().pointOf(Keepers::keeperCellOf(side));
        EXPECT_LT((viewing.layer().keeperToken(side)->position() - cell).length(), 1) << "tic " << index;
    }
}

} // namespace
