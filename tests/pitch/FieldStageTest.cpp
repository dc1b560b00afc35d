/*
 * Checks how the players without special roles move during a tic. fieldPlayOf first sorts a tic
 * into a kind of play, and playerMove then gives each token its target, pace and duration. Most
 * tests stage tics with show, change single entries with send or editTic, call playerMove and let
 * time run. The changes have to come after show, which stages new tics and puts the tokens back to
 * the tic before.
 */
#include "pitch/FieldStage.h"

#include "pitch/StillPitch.h"

#include <numbers>

using enum TicStatus;

namespace {

using Outfield = StillPitch;

TEST(FieldPlay, IsChosenByTheFirstRuleThatHolds) {
    using enum FieldPlay;
    // ANY is a real status and not a wildcard: after INTERRUPT_PLAY it stands for a next tic that
    // is no restart, which gives OTHER.
    constexpr TicStatus ANY = ATTACT_DRIBBLE;
    // Several rows pin the order of the rules. Dribbling turns BREAK_CROSS into DRIBBLE, but with
    // the same flag SHOOT_SPEED, BREAK_DRIBBLE and CONNECT_GOAL_IN keep answers of their own, so
    // their rules have to be asked before the dribbling one.
    const struct {
        TicStatus curr, next;
        bool dribbling;
        FieldPlay expected;
    } cases[] = {
        {SHOOT_SPEED, SHOOT_VOLLEY, false, SHOT_RUN_IN},
        {SHOOT_SPEED, SHOOT_VOLLEY, true, SHOT_FOLLOW_THROUGH},
        {ATTACT_DRIBBLE, SHOOT_VOLLEY, true, DRIBBLE},
        {INTERRUPT_PLAY, STOP_CORNER_KICK, false, RESTART_PLACEMENT},
        {INTERRUPT_PLAY, ANY, false, OTHER},
        {ATTACK_OFFSIDE, STOP_FREE_KICK, false, OFFSIDE},
        {BREAK_DRIBBLE, ANY, true, BREAK_THROUGH},
        {DEFENCE_BLOCKING, ANY, false, TACKLE_OR_BLOCK},
        {DEFENCE_RED_CARD, STOP_FREE_KICK, false, FOUL},
        {DEFENCE_FOUL, STOP_PENALTY_KICK, false, OTHER},
        {END_SECOND_HALF, GAME_END, false, WALK_OFF},
        {BREAK_CROSS, ANY, true, DRIBBLE},
        {BREAK_CROSS, ANY, false, OTHER},
        {ATTACT_LONG_PASS, ANY, false, PASS},
        {COMPETE_AERIAL_BALL, ANY, false, DUEL},
        {CONNECT_GOAL_IN, ANY, true, STANDSTILL},
    };
    // The status is printed as a number to tell which row failed.
    for (const auto& [curr, next, dribbling, expected] : cases)
        EXPECT_EQ(fieldPlayOf({.next = next, .curr = curr}, dribbling), expected) << static_cast<int>(curr);
}

TEST_F(Outfield, EachPartHasItsOwnPace) {
    constexpr TicStatus ANY = ATTACT_DRIBBLE;
    constexpr Cell FROM{20, 10}, TO{24, 10};
    constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;
    // After a quarter of the time sineIn has covered about 0.08 of the way and sineOut about 0.38,
    // so the curves are far enough apart for one look to tell them from each other and from an
    // even run.
    const auto sineIn = [](float t) { return 1 - std::cos(t * QUARTER_TURN); };
    const auto sineOut = [](float t) { return std::sin(t * QUARTER_TURN); };

    // Home's 7 had the ball. The tic lasts 1 and the ball's flight 0.5; the player is looked at after 0.25.
    const struct {
        const char* part;
        Step now;
        TicStatus next;
        TeamType side;
        int index;
        // The share of the way from FROM to TO covered at the moment of looking. The argument of
        // the curve is elapsed time over the run's own duration: the receiver runs for the ball's
        // flight, so 0.25 / 0.5 gives sineOut(0.5), about 0.71, while a duel's winner takes 0.9 of
        // the tic and gets 0.25 / 0.9. Zero means that he has not left his place yet. The two rows
        // for the fouled player differ only in the foul's column, 40 or 10, and that decides
        // whether he has moved.
        float wayCovered;
    } cases[] = {
        {"bystander", {ATTACT_SHORT_PASS}, ANY, AWAY, 5, 0.25f},
        {"his side has won it", {DEFENCE_TACKLE, AWAY}, ANY, AWAY, 5, sineIn(0.25f)},
        {"his side has lost it", {DEFENCE_TACKLE, AWAY}, ANY, HOME, 5, sineOut(0.25f)},
        {"receiver", {ATTACT_SHORT_PASS}, ANY, HOME, 9, sineOut(0.5f)},
        {"passer", {ATTACT_SHORT_PASS}, ANY, HOME, 7, 0},
        {"killer pass", {BREAK_KILL_PASS}, ANY, HOME, 9, std::pow(0.5f, 1 / 1.5f)},
        {"meets a cross", {BREAK_CROSS}, ANY, HOME, 9, sineOut(0.5f)},
        {"misses a cross", {BREAK_CROSS}, CONNECT_OVER_CROSS_BAR, HOME, 9, sineOut(0.25f)},
        {"crosser", {BREAK_CROSS}, ANY, HOME, 7, 0},
        {"wins a duel", {COMPETE_BODY_BATTLE, HOME, TO, 9, 3}, ANY, HOME, 9, sineIn(0.25f / 0.9f)},
        {"loses a duel", {COMPETE_BODY_BATTLE, HOME, TO, 9, 3}, ANY, AWAY, 3, sineOut(0.25f)},
        {"about to shoot", {ATTACT_SHORT_PASS}, SHOOT_GENERAL, HOME, 9, std::pow(0.25f / 0.95f, 2.f)},
        {"about to head", {BREAK_CROSS}, SHOOT_HEADING, HOME, 9, 0.25f * 0.25f},
        {"home picks up a block", {DEFENCE_BLOCKING}, ANY, HOME, 9, std::pow(0.5f, 1.25f)},
        {"away picks up a block", {DEFENCE_BLOCKING, AWAY}, ANY, AWAY, 9, std::pow(0.5f, 1.5f)},
        {"blocker", {DEFENCE_BLOCKING, HOME, TO, 9, 3}, ANY, AWAY, 3, 0.5f},
        {"tackled", {DEFENCE_TACKLE, AWAY}, ANY, HOME, 7, 0},
        {"fouled", {DEFENCE_FOUL, HOME, {40, 5}, 9, 3}, STOP_FREE_KICK, HOME, 9, sineOut(0.25f / 0.8f)},
        {"fouler", {DEFENCE_FOUL, HOME, {40, 5}, 9, 3}, STOP_FREE_KICK, AWAY, 3, sineIn(0.25f / 0.8f)},
        {"fouled going back", {DEFENCE_FOUL, HOME, {10, 5}, 9, 3}, STOP_FREE_KICK, HOME, 9, 0},
        {"played him offside", {ATTACK_OFFSIDE, AWAY}, STOP_FREE_KICK, HOME, 7, 0},
    };
    for (const auto& [part, now, next, side, index, wayCovered] : cases) {
        show({{ANY, HOME, CENTRE_SPOT, 7}, now, {next}});
        send(side, index, TO);
        // The token is put on FROM by hand, because show has placed it where the first tic has it.
        token(side, index).setPosition(at(FROM));
        layer().playerMove(SHOWN, false);
        run(0.25f * T);
        // FROM and TO share row 10, so x alone gives the share; sway across the run does not
        // disturb it.
        EXPECT_NEAR((token(side, index).position().x - at(FROM).x) / (at(TO).x - at(FROM).x), wayCovered, 0.005)
            << part;
        // This ends at 1.35 tics, when any lean or change of size on the way must have been
        // undone.
        run(1.1f * T);
        EXPECT_NEAR(token(side, index).rotation(), 0, 0.01) << part;
        EXPECT_FLOAT_EQ(token(side, index).scale(), TOKEN_SCALE) << part;
    }
}

TEST_F(Outfield, AShortRunIsRestlessAParkedPlayerStaysAndSkippingMovesOnlyTheOthers) {
    show({{ATTACT_DRIBBLE}, {ATTACT_SHORT_PASS}});
    send(HOME, 3, {10, 10});
    // Starting 31 units from the target makes this a short run, the kind that is expected to sway
    // and lean.
    token(HOME, 3).setPosition(at({10, 10}) - Point{31, 0});
    send(HOME, 4, {-1, 10});
    send(HOME, 5, {2, 10});
    const Point parked = token(HOME, 4).position();

    // With true the players' runs are skipped, yet the assistant still moves.
    layer().playerMove(SHOWN, true);
    EXPECT_EQ(token(HOME, 3).runningActions(), 0);
    run(T + FRAME);
    // Column 2 is that of player 5, the outermost on the pitch; player 4 on column -1 is not
    // counted.
    EXPECT_THAT(layer().topAssistant().position(), IsAt(at({2, -1}) + Point{0, 3}));

    layer().playerMove(SHOWN, false);
    run(0.2f * T);
    EXPECT_GT(std::abs(token(HOME, 3).rotation()), 4);
    EXPECT_GT(std::abs(token(HOME, 3).position().y - at({10, 10}).y), 1);
    run(T);
    EXPECT_THAT(token(HOME, 3).position(), IsAt(at({10, 10})));
    // Exact equality is meant here: a column of -1 must leave the token untouched, not bring it
    // back to nearly the same point.
    EXPECT_EQ(token(HOME, 4).position(), parked);
}

TEST_F(Outfield, AfterAShotEverybodyRunsForTheReboundUnlessItIsIn) {
    for (const TicStatus outcome : {CONNECT_GOAL_POST, CONNECT_GOAL_IN}) {
        show({{ATTACT_DRIBBLE}, {SHOOT_GENERAL}, {outcome}});
        send(AWAY, 4, {40, 10});
        // The entry of the following tic. After a shot that comes back off the post the player
        // already heads for this cell; after a goal he keeps to the {40, 10} of the shown tic.
        send(AWAY, 4, {45, 12}, SHOWN + 1);
        layer().playerMove(SHOWN, false);
        run(T + FRAME);
        EXPECT_THAT(token(AWAY, 4).position(), IsAt(at(outcome == CONNECT_GOAL_IN ? Cell{40, 10} : Cell{45, 12})));
    }
}

TEST_F(Outfield, TheBackLinesStepUpAtAnOffside) {
    // Code 22 shifts the player on column 40 by two columns, and the keeper's column gives the
    // direction: 27 sends him to 42 and 28 to 38. Code 21 stays on 40.
    for (const auto& [code, keeperColumn, column] : {std::tuple{22, 27, 42}, {22, 28, 38}, {21, 27, 40}}) {
        show({{ATTACT_DRIBBLE}, {ATTACK_OFFSIDE, AWAY}, {STOP_FREE_KICK, AWAY}});
        editTic(SHOWN, [code = code](tic& step) { step.away[2] = {40, 10, code}; });
        Keepers::awaygkposX = keeperColumn;
        layer().playerMove(SHOWN, false);
        run(T + FRAME);
        EXPECT_THAT(token(AWAY, 2).position(), IsAt(at({column, 10})));
    }
}

TEST_F(Outfield, ASentOffPlayersEntryDoesNotMoveTheTeamMateWhoTookHisPlace) {
    show({{ATTACT_DRIBBLE}, {END_FIRST_HALF}});
    const int code = *TicList::positionCodeOf(HOME, 3);
    layer().giveUpToken(HOME, 3);
    // Player 5 takes over the code of player 3 in three places: the token's tag, the team's list
    // and the tic's entry. Entry 3 of the tic is left as it was, and it must not be matched to
    // this token.
    token(HOME, 5).setTag(code);
    TicList::_vecHomeTeamPositions[5] = code;
    editTic(SHOWN, [&](tic& step) { step.home[5].p = code; });

    const float startY = token(HOME, 5).position().y;
    layer().playerMove(SHOWN, false);
    run(3 * T + 2 * FRAME);
    // One walk off takes the token 150 units down, so any other distance means that it was moved
    // by more than its own entry.
    EXPECT_NEAR(token(HOME, 5).position().y, startY - 150, 0.05);
    EXPECT_FALSE(token(HOME, 5).isVisible());
}

TEST_F(Outfield, AShuffleEndsWhereItBegan) {
    const Point start = token(HOME, 3).position();
    // The scripted draw fixes the direction of the shuffle, so the points in between can be
    // checked.
    random.script({4});
    layer().playerSetpieceMove(token(HOME, 3), 1, Shuffle::CORNER);
    run(0.3f);
    EXPECT_THAT(token(HOME, 3).position(), IsAt(start + Point{0, -5}));
    run(0.3f);
    EXPECT_THAT(token(HOME, 3).position(), IsAt(start + Point{-5, -3}));
    run(0.5f);
    // The player stood at {-5, -3} from his start, so the last leg has to be {5, 3}; otherwise
    // repeated shuffles would carry him away from his place.
    EXPECT_THAT(token(HOME, 3).position(), IsAt(start));
}

} // namespace
