/*
 * Checks the points that the layer computes for the ball and its players: the end of a dribble, of
 * a ball going out and of a shot, and the places of players and kickers. Most tests stage tics
 * around the shown one with show, call one function and compare the result with a cell's point.
 * The functions for shots also leave flags and a flight time on the layer, which are checked after
 * the call. Rows count downwards while y grows upwards, so a lower row number means a larger y.
 */
#include "pitch/StillPitch.h"

using enum TicStatus;

namespace {

using TargetPoints = StillPitch;
using ShotEnd = StillPitch;

TEST(PitchGrid, KeepsItsMarginsOnAnyPicture) {
    for (const platform::Size picture : {platform::Size{1000, 700}, {1213, 777}}) {
        const PitchGrid pitch(picture);
        EXPECT_THAT(pitch.point(CENTRE_SPOT), IsAt(platform::Point{}));
        // The origin is the middle of the picture and the margins are fixed, 65 from the left and
        // 75 from the top. On 1000 by 700 the first cell is at {-435, 275}.
        EXPECT_THAT(pitch.point({0, 0}), IsAt(platform::Point{65 - picture.width / 2, picture.height / 2 - 75}));
        EXPECT_FLOAT_EQ(pitch.columnAt(pitch.x(55)), 55);
        EXPECT_THAT(pitch.corner(), IsAt(pitch.point({grid::RIGHT_GOAL_LINE, grid::TOP_TOUCH_LINE})));
    }
}

TEST_F(TargetPoints, ADribbledBallStopsAtItsPlayerInsideTheLines) {
    const float w = layer()._fOneGridWidth, h = layer()._fOneGridHeight;
    // A dribbled ball goes to its player's cell, {32, 11}, while a tackle keeps the ball's own.
    // Cells off the pitch are first brought to the line, as {-1, 35} to {0, 34}, and on a line the
    // ball is drawn 0.2 of a cell inward. A keeper's ball uses the cell stored in Keepers except
    // when he clears it, and an index that does not exist gives the origin.
    const struct {
        Step step;
        Cell player;
        Point expected;
    } cases[] = {
        {{ATTACT_SHORT_PASS, AWAY, {30, 10}}, {32, 11}, at({32, 11})},
        {{DEFENCE_TACKLE, AWAY, {30, 10}}, {32, 11}, at({30, 10})},
        {{ATTACT_DRIBBLE}, {54, 0}, at({54, 0}) - Point{0.2f * w, 0.2f * h}},
        {{ATTACT_DRIBBLE}, {-1, 35}, at({0, 34}) + Point{0.2f * w, 0.2f * h}},
        {{ATTACT_SHORT_PASS, HOME, {9, 9}, KEEPER_INDEX}, {}, at({3, 18})},
        {{CONNECT_GK_CLEAR, HOME, {9, 9}, KEEPER_INDEX}, {}, at({9, 9})},
        {{ATTACT_DRIBBLE, HOME, {9, 9}, 99}, {}, {}},
    };
    Keepers::setKeeperCell(HOME, {3, 18});
    for (const auto& [step, player, expected] : cases) {
        show({{ATTACT_DRIBBLE}, step});
        send(step.attack, 9, player);
        EXPECT_THAT(layer().convertGridToPointForDribble(SHOWN), IsAt(expected));
    }
}

TEST_F(TargetPoints, ABallThatGoesOutRunsOnButNeverIntoTheNet) {
    // The ball runs five cells past its last one in the direction it had. If it did not move, it
    // leaves over the line it is on, or five columns to the right if it is on none. From column 50
    // it would stop on 55, inside the net, so it is moved to row 20; from 52 it stops on 57,
    // behind the net, and keeps its row.
    const struct {
        Cell from, to, rest;
    } cases[] = {
        {{20, 5}, {20, 0}, {20, -5}},   {{0, 8}, {0, 8}, {-5, 8}},      {{9, 34}, {9, 34}, {9, 39}},
        {{9, 9}, {9, 9}, {14, 9}},      {{40, 17}, {50, 17}, {55, 20}}, {{54, 2}, {54, 2}, {59, 2}},
        {{40, 17}, {52, 17}, {57, 17}},
    };
    for (const auto& [from, to, rest] : cases) {
        show({{ATTACT_DRIBBLE, HOME, from}, {CONNECT_GOAL_LINE_OUT, HOME, to}});
        EXPECT_THAT(layer().convertGridToPointForOutball(SHOWN), IsAt(at(rest)));
    }

    show({{ATTACT_DRIBBLE, HOME, {20, 15}}, {CONNECT_GOAL_LINE_OUT, HOME, {4, 16}}});
    // Going on from {4, 16} would lead into the left goal, so the ball is turned aside to row 14.
    EXPECT_FLOAT_EQ(layer().convertGridToPointForOutball(SHOWN).y, at({0, 14}).y);
}

TEST_F(TargetPoints, PlayersAreFoundWhereTheirTokensAre) {
    show({{ATTACT_DRIBBLE, AWAY, {5, 5}, 4}, {DEFENCE_TACKLE, HOME, {6, 6}, 7}});
    // A point that is no cell's shows that the token is asked and not the tic.
    token(HOME, 7).setPosition({1, 2});
    EXPECT_THAT(layer().getCurBallPlayerPoint(SHOWN), IsAt(Point{1, 2}));
    EXPECT_THAT(layer().getPreBallPlayerPoint(SHOWN), IsAt(at({5, 5})));

    layer().giveUpToken(HOME, 7);
    layer().giveUpToken(AWAY, 4);
    // Without a token the current player falls back to the ball's cell, but the previous one to
    // the origin.
    EXPECT_THAT(layer().getCurBallPlayerPoint(SHOWN), IsAt(at({6, 6})));
    EXPECT_THAT(layer().getPreBallPlayerPoint(SHOWN), IsAt(Point{}));

    // The kicker stands 20 units behind the ball as seen from the target. Row 20 is further down,
    // so he stands above; with no direction to go by he stands on the left.
    EXPECT_THAT(layer().getKickerPoint({8, 8}, {8, 20}), IsAt(at({8, 8}) + Point{0, 20}));
    EXPECT_THAT(layer().getKickerPoint({8, 8}, {8, 8}), IsAt(at({8, 8}) - Point{20, 0}));
}

TEST_F(ShotEnd, AGoalEndsInTheNetAndBendsFromATightAngle) {
    const float w = layer()._fOneGridWidth;
    // From a tight angle the ball ends at the far post: a shot from row 10 goes to row 19 and one
    // from row 24 to row 15, and the bend depends on side and end. A straight shot runs on 1.8
    // cell widths past its cell, measured in widths even when it flies up the pitch. Flags left
    // out of a row are false.
    const struct {
        Cell from, to;
        Point end;
        bool clockwise, counterClockwise;
    } cases[] = {
        {{2, 10}, {1, 14}, at({0, 19}), false, true},
        {{2, 24}, {1, 18}, at({0, 15}), true, false},
        {{52, 20}, {53, 16}, at({54, 15}), false, true},
        {{52, 10}, {53, 16}, at({54, 19}), true, false},
        {{2, 10}, {20, 10}, at({20, 19})},
        {{2, 17}, {0, 17}, at({0, 17}) - Point{1.8f * w, 0}},
        {{30, 9}, {30, 5}, at({31, 5}) + Point{0, 1.8f * w}},
    };
    for (const auto& [from, to, end, clockwise, counterClockwise] : cases) {
        show({{ATTACT_DRIBBLE, HOME, from}, {SHOOT_GENERAL, HOME, to}, {CONNECT_GOAL_IN}});
        EXPECT_THAT(layer().getGoalinBallPoint(SHOWN), IsAt(end));
        EXPECT_TRUE(layer().m_bBallIntoNet);
        EXPECT_EQ(std::pair(layer().m_bShotCurveCw, layer().m_bShotCurveCcw), std::pair(clockwise, counterClockwise));
    }
}

TEST_F(ShotEnd, AStoppedShotEndsAtWhatStoppedIt) {
    constexpr Cell KEEPER{52, 16}, BLOCKER{47, 12}, NEXT{50, 20};
    // The outcome is the tic after the shot, and the rebound the one after that. At the post the
    // rebound chooses the spot: column 27 or 28 decides the goal, and row 10 gives the post on row
    // 15, row 17 the one on row 19. A clearance by nobody ends at the next ball, by index 0 at the
    // keeper.
    const struct {
        TicStatus outcome;
        int di;
        Cell rebound, end;
    } cases[] = {
        {COMPETE_LOOSE_BALL, NOBODY, {}, KEEPER},       {CONNECT_DEFENCE_CLEAR, NOBODY, {}, NEXT},
        {CONNECT_DEFENCE_CLEAR, 0, {}, KEEPER},         {CONNECT_DEFENCE_TOUCH_OUT, 3, {}, BLOCKER},
        {CONNECT_GOAL_POST, NOBODY, {27, 10}, {0, 15}}, {CONNECT_GOAL_POST, NOBODY, {28, 17}, {54, 19}},
        {CONNECT_CROSS_BAR, NOBODY, {}, NEXT},          {CONNECT_GK_PUNCHING, 0, {}, NEXT},
    };
    Keepers::setKeeperCell(AWAY, KEEPER);
    for (const auto& [outcome, di, rebound, end] : cases) {
        show({{ATTACT_DRIBBLE}, {SHOOT_SPEED}, {outcome, HOME, NEXT, 9, di}, {COMPETE_LOOSE_BALL, HOME, rebound}});
        send(AWAY, 3, BLOCKER);
        EXPECT_THAT(layer().getGoalinBallPoint(SHOWN), IsAt(at(end)));
        // Calling getGoalinBallPoint settles this flag as well, so it is read after the call.
        EXPECT_EQ(layer().m_bKeepersFollowTic, outcome == CONNECT_GK_PUNCHING);
    }
}

TEST_F(ShotEnd, AMissFliesWellBehindTheGoalAndTakesLonger) {
    show({{ATTACT_DRIBBLE, HOME, {10, 17}}, {SHOOT_SPEED, HOME, {0, 17}}, {CONNECT_OVER_CROSS_BAR}});
    // This has to follow show, which sets the flight to half a tic.
    layer()._ballMoveTime = 0.1f;
    random.script({2});
    EXPECT_THAT(layer().getGoalinBallPoint(SHOWN), IsAt(at({-5, 17})));
    // A very short flight is lifted to 0.64; the factor of 1.6 alone would give 0.16.
    EXPECT_FLOAT_EQ(layer()._ballMoveTime, 0.64f);
    EXPECT_EQ(ball().z(), depth::GOALS);
    EXPECT_FALSE(layer().m_bShotCurveCw);
    // The time is stretched again by a second call for the same shot, so the function should run
    // once per shot.
    layer().getGoalinBallPoint(SHOWN);
    EXPECT_FLOAT_EQ(layer()._ballMoveTime, 0.64f * 1.6f);

    for (const int column : {54, 60}) {
        show({{ATTACT_DRIBBLE, HOME, {44, 5}}, {SHOOT_SPEED, HOME, {column, 17}}, {CONNECT_BESIDE_GOAL_POST}});
        random.script({1});
        const Point end = layer().getGoalinBallPoint(SHOWN);
        EXPECT_LT(end.y, at({0, 20}).y);
        // From 54 the ball flies five columns on to 59; a shot already aimed at 60 ends elsewhere
        // and is marked as beside the post instead.
        EXPECT_EQ(end.x == at({59, 0}).x, column == 54);
        EXPECT_EQ(layer().m_bBesidePost, column == 60);
        // Both bends are set at once here, unlike for a goal, where at most one is.
        EXPECT_TRUE(layer().m_bShotCurveCw && layer().m_bShotCurveCcw);
    }
}

} // namespace
