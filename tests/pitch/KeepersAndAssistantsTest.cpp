/*
 * Checks where goalkeepers and assistant referees go. keeperCell finds the cell that covers the
 * angle, the two keeperOrder functions turn a tic into a gait, target and duration, and
 * keeperCellIn reads a keeper's cell from a tic. These are tested as tables without a pitch,
 * though some read the static lists and settings, which a test has to set first. One test runs the
 * orders on a real layer, and the last covers the assistants' columns.
 */
#include "pitch/Goalkeepers.h"
#include "pitch/StillPitch.h"

using enum TicStatus;

namespace {

using KeepersOnThePitch = StillPitch;

TEST(Keepers, CoverTheAngleFromBehindTheLastLine) {
    using enum GoalEnd;
    const PitchGrid pitch({1000, 700});
    // On a whole column the assistant stands exactly where a keeper on it would: level, not a hair in front.
    const auto assistantOn = [&](float column) {
        // For a whole column the remainder is exactly 0, so the sum is pitch.x itself without a
        // rounding error. Columns such as 49.9 fall between two cells.
        const int whole = static_cast<int>(std::floor(column));
        return pitch.x(whole) + (column - static_cast<float>(whole)) * pitch.cellWidth();
    };
    // With the ball on column 36 the right keeper stays on 50 while the assistant is at 49.9, but
    // at 50 he drops two columns behind him to 52, and at 53 he is held at 54. The ends are no
    // mirror images: for a ball on 27 and a distant assistant the right keeper stands on 48, six
    // columns from 54, and the left one on 5.
    const struct {
        GoalEnd goal;
        Cell ball;
        float assistant;
        bool restart;
        Cell expected;
    } cases[] = {
        {RIGHT, {53, 17}, 40, false, {53, 17}}, {RIGHT, {44, 17}, 40, false, {51, 17}},
        {RIGHT, {27, 17}, 40, false, {48, 17}}, {RIGHT, {36, 17}, 49.9f, false, {50, 17}},
        {RIGHT, {36, 17}, 50, false, {52, 17}}, {RIGHT, {36, 17}, 50.5f, false, {52, 17}},
        {RIGHT, {36, 17}, 53, false, {54, 17}}, {RIGHT, {54, 0}, 40, false, {54, 14}},
        {RIGHT, {54, 0}, 40, true, {54, 15}},   {LEFT, {27, 17}, 16, false, {5, 17}},
        {LEFT, {27, 17}, 4.5f, false, {2, 17}}, {LEFT, {27, 17}, 3, false, {1, 17}},
        {LEFT, {27, 17}, 5, false, {3, 17}},    {LEFT, {27, 17}, 1, false, {0, 17}},
        {LEFT, {0, 34}, 16, false, {0, 19}},    {LEFT, {10, 17}, 2, false, {0, 17}},
        {LEFT, {27, 0}, 4, false, {2, 15}},
    };
    for (const auto& [goal, ball, assistant, restart, expected] : cases)
        EXPECT_EQ(keeperCell(pitch, goal, ball, assistantOn(assistant), restart), expected)
            << "ball (" << ball.x << ", " << ball.y << "), assistant on " << assistant;
}

TEST(Keepers, TakeTheirOrdersFromTheTic) {
    using enum KeeperOrder::Gait;
    constexpr Cell H{2, 16}, A{52, 18}, BALL{49, 15}, NEXT{53, 19};
    // T is the 0.8 seconds of a tic times the stretch of 1.5, so it has to change together with
    // STRETCH_FACTOR.
    constexpr float STRETCH_FACTOR = 1.5f, T = 1.2f, FLIGHT = 0.3f, SETTLE = 0.76f;
    constexpr TicStatus ANY = ATTACT_DRIBBLE, CATCH = CONNECT_GK_AERIAL_BALL_CATCH, PUNCH = CONNECT_GK_PUNCHING;
    constexpr TeamType HOME = TeamType::HOME, AWAY = TeamType::AWAY;
    // A catch is credited to the catching side, but a punch still to the side that attacked. With
    // HOME attacking it is therefore home's keeper who leaps at a CATCH and away's at a PUNCH.
    const struct {
        bool following;
        TicStatus prev, curr, next;
        TeamType attack;
        int bi;
        KeeperOrder home, away;
    } cases[] = {
        {true, ANY, PENALTY_SHOOT_OUT_GOAL_IN, ANY, AWAY, 9, {RUN, H, T}, {}},
        {true, ANY, SHOOT_SPEED, PUNCH, HOME, 9, {GLIDE, H, FLIGHT, true}, {GLIDE, NEXT, FLIGHT, true}},
        {true, BREAK_CROSS, CATCH, ANY, HOME, 0, {LEAP, BALL, T, true}, {GLIDE, A, T, true}},
        {true, STOP_CORNER_KICK, CATCH, ANY, AWAY, 0, {GLIDE, H, T, true}, {LEAP, BALL, 0.6f * T, true}},
        {true, BREAK_CROSS, PUNCH, ANY, AWAY, 9, {LEAP, BALL, 0.6f * T, true}, {GLIDE, A, T, true}},
        {true, BREAK_CROSS, PUNCH, ANY, HOME, 9, {GLIDE, H, SETTLE, true}, {LEAP, BALL, 0.6f * T, true}},
        {true, ANY, CONNECT_GOAL_IN, ANY, HOME, 9, {GLIDE, H, SETTLE, true}, {GLIDE, A, T, true}},
        {true, ANY, CONNECT_GK_CATCH_NEXT1, ANY, HOME, 0, {GLIDE, H, SETTLE}, {GLIDE, A, T}},
        {false, ANY, SHOOT_SPEED, CATCH, HOME, 9, {STRETCH}, {STRETCH}},
        {false, ANY, BREAK_CROSS, PUNCH, HOME, 9, {GLIDE, H, 0.95f * T}, {GLIDE, A, 0.95f * T}},
        {false, ANY, ANY, PUNCH, HOME, 9, {}, {}},
        {false, ANY, STOP_CORNER_KICK, PUNCH, HOME, 9, {COVER_THE_ANGLE}, {COVER_THE_ANGLE}},
        {false, STOP_GOAL_KICK, ATTACT_LONG_PASS, ANY, HOME, 9, {}, {}},
        {false, ANY, ATTACK_OFFSIDE, ANY, HOME, 0, {COVER_THE_ANGLE}, {COVER_THE_ANGLE}},
        {false, ANY, ATTACT_SHORT_PASS, ANY, AWAY, 0, {NONE, H, FLIGHT}, {RUN, A, FLIGHT}},
        {false, ANY, ATTACT_DRIBBLE, ANY, HOME, 0, {DRIBBLE, H, 0.8f * T}, {RUN, A, 0.8f * T}},
        {false, STOP_CORNER_KICK, COMPETE_LOOSE_BALL, ANY, HOME, 0, {RUN, H, 0.8f * T}, {RUN, A, 0.8f * T}},
        {false, CONNECT_GOAL_POST, COMPETE_LOOSE_BALL, ANY, HOME, 0, {GLIDE, H, 0.85f * T}, {GLIDE, A, 0.85f * T}},
        {false, ANY, CATCH, ANY, HOME, 0, {}, {}},
    };
    // These statics enter the expected durations and have to be set before the first order is
    // asked for.
    MatchSettings::s_var = 1;
    longlongPassType = STRETCH_FACTOR;
    TicList::_vecHomeTeamPositions = TicList::_vecAwayTeamPositions = {KEEPER_CODE};

    for (const auto& row : cases) {
        // The distance from the start of the array is the row's number, which names the row that
        // fails.
        SCOPED_TRACE(&row - cases);
        const tic before, next{.ballX = NEXT.x, .ballY = NEXT.y, .curr = row.next};
        // The values go in by position: away comes before home and next before curr, unlike in the
        // table. Swapping either pair would still compile, as the types are the same.
        const tic now{BALL.x, BALL.y, row.prev, row.attack, {{A.x, A.y}}, {{H.x, H.y}}, row.next, row.curr, row.bi};
        for (const auto& [side, expected] : {std::pair{HOME, row.home}, {AWAY, row.away}}) {
            // The flag picks the function to call; both take the same arguments.
            const KeeperOrder order =
                (row.following ? keeperOrderFollowingTic : keeperOrderInOpenPlay)({5, before, now, next}, side, FLIGHT);
            // The fields are compared one by one so that the duration alone may differ by
            // rounding, as products like 0.6f * T can.
            EXPECT_THAT(order, testing::FieldsAre(expected.gait, expected.cell, testing::FloatEq(expected.duration),
                                                  expected.checksRow));
        }
    }
}

TEST(Keepers, ASentOffKeeperIsNotTakenForHisReplacementAndAnEmptyGoalChangesEndsToo) {
    // Both home entries carry the keeper's code, but the second is on column -1 and listed as off
    // the pitch, so the first is the one to find.
    const tic step{.away = {{3, 17, KEEPER_CODE}}, .home = {{50, 16, KEEPER_CODE}, {-1, 17, KEEPER_CODE}}};
    TicList::_vecAwayTeamPositions = {KEEPER_CODE};
    TicList::_vecHomeTeamPositions = {KEEPER_CODE, TicList::OFF_THE_PITCH};
    EXPECT_EQ(keeperCellIn(step, TeamType::HOME), (Cell{50, 16}));

    TicList::_vecHomeTeamPositions[0] = TicList::OFF_THE_PITCH;
    // Away's keeper stands on column 3, so the empty home goal is the one at the other end.
    EXPECT_EQ(keeperCellIn(step, TeamType::HOME), (Cell{54, 17}));
}

TEST_F(KeepersOnThePitch, ChangeGoalsWithTheTicAndAreCalledBackWhenTheyStray) {
    show({{ATTACT_DRIBBLE}, {ATTACT_SHORT_PASS}});
    send(AWAY, 0, {1, 17});
    layer().playerMove(SHOWN, true);
    run(T + FRAME);
    // The tic's {1, 17} tells which goal he defends, not where he stands: 5 and 48 are the cells
    // that the table above gives for a ball on {27, 17}.
    EXPECT_THAT(token(AWAY, 0).position(), IsAt(at({5, 17})));
    EXPECT_THAT(token(HOME, 0).position(), IsAt(at({48, 17})));
    EXPECT_TRUE(Keepers::defendsRightGoal(HOME));

    show({{BREAK_CROSS}, {CONNECT_GK_AERIAL_BALL_CATCH, HOME, {3, 12}, KEEPER_INDEX}});
    layer().m_bKeepersFollowTic = true;
    // Row 36 is beyond the touch line on row 34. From there he is brought back to row 17 and does
    // not stay on the ball's row 12.
    token(HOME, 0).setPosition(at({3, 36}));
    layer().playerMove(SHOWN, true);
    run(0.8f * T);
    // He is still enlarged at this point; the checks after the next run make sure that he lands at
    // his normal size.
    EXPECT_NEAR(token(HOME, 0).scale(), 1.1f, 0.01);
    run(0.3f * T);
    EXPECT_THAT(token(HOME, 0).position(), IsAt(at({3, 17})));
    EXPECT_FLOAT_EQ(token(HOME, 0).scale(), TOKEN_SCALE);
}

TEST(Assistants, StayLevelWithTheOutermostOutfieldPlayers) {
    // The first entry of each side is its keeper and is left out, as are columns 55 and -1, which
    // lie off the pitch. That leaves 10 and 50 as the outermost.
    tic step{.away = {{54}, {30}, {50}, {55}}, .home = {{0}, {10}, {40}, {-1}}};
    EXPECT_EQ(assistantsInOpenPlay(step), (AssistantColumns{10, 50}));
    // Without any players the two columns cross over, left on 54 and right on 0.
    EXPECT_EQ(assistantsInOpenPlay({}), (AssistantColumns{54, 0}));
    // At an offside one assistant shifts: for HOME the left one goes one column inward to 11, and
    // for AWAY the right one stands on 39, one column inside home's 40.
    EXPECT_EQ(assistantsAtOffside(step, TeamType::HOME), (AssistantColumns{11, 50}));
    EXPECT_EQ(assistantsAtOffside(step, TeamType::AWAY), (AssistantColumns{10, 39}));

    // Columns 27 and 28 are on different sides of the switch between the goals: a penalty with the
    // ball on 27 belongs to the left one. A throw-in keeps the columns of open play.
    const struct {
        TicStatus status;
        int ballColumn;
        AssistantColumns expected;
    } restarts[] = {{STOP_KICK_OFF, 27, {16, 38}},
                    {STOP_PENALTY_KICK, 27, {0, 8}},
                    {STOP_PENALTY_KICK, 28, {46, 54}},
                    {PENALTY_SHOOT_OUT_START, 48, {49, 54}},
                    {STOP_THROW_IN, 27, {10, 50}}};
    for (const auto& [status, ballColumn, expected] : restarts) {
        step.curr = status;
        step.ballX = ballColumn;
        EXPECT_EQ(assistantsAtRestart(step), expected);
    }
}

} // namespace
