/*
 * Calls the layer's per-frame update by hand on a few staged tics and checks what it leaves on the
 * pitch: the camera, the names, the assistants' flags, the trail of a shot and the ball itself. A
 * test stages its tics first, then sets on the layer the flags that the update depends on, then
 * places the ball or lets frames pass. The layer is shared by the cases of a loop, so a case
 * stages its tics anew and resets what the one before has changed.
 */
#include "pitch/StillPitch.h"
#include "playback/Kits.h"
#include "presentation/Sounds.h"

using enum TicStatus;
using testing::ElementsAre;

namespace {

class ViewUpdate : public StillPitch {
protected:
    /// Shows the tic with its names, and looks at it once.
    void view(const std::vector<Step>& steps) {
        show(steps);
        // The players are placed before the names are chosen, and the one update then decides from
        // the ball's distance whether a name stays visible.
        layer().playerSetPosition(SHOWN);
        layer().blindCurBallPlayerLabel(SHOWN);
        layer().curBallPlayerLabel(SHOWN);
        layer().update(FRAME);
    }

    /// Looks at the ball here, and lets what follows play out.
    void ballArrivesAt(Point point) {
        ball().setPosition(point);
        layer().update(FRAME);
        run(T + FRAME);
    }

    // A hidden label may still hold an old text, so it reads as empty: "" in a case means that
    // nobody is named.
    std::string shownName(const platform::Label& label) const { return label.isVisible() ? label.text() : ""; }
    static std::string nameOf(TeamType side, int index) { return Squads::squadOf(side).name(index); }
};

TEST_F(ViewUpdate, TheCameraLooksAheadButHoldsStillForARestart) {
    // The next tic lies far right and the one after it far left, so a camera that looked at the
    // wrong one would move the other way.
    constexpr Cell LEFT{2, 17}, RIGHT{52, 17};
    const struct {
        TicStatus prev, curr, next;
        // Where one frame takes the camera from 300: 300 is standing still, 291 and 309 are steps
        // of nine either way, and 320 is a jump.
        float x;
    } cases[] = {
        {ATTACT_DRIBBLE, ATTACT_LONG_PASS, ATTACT_DRIBBLE, 291},
        {ATTACT_DRIBBLE, STOP_CORNER_KICK, BREAK_CROSS, 300},
        {ATTACT_DRIBBLE, END_FIRST_HALF, STOP_KICK_OFF, 300.5f},
        {ATTACT_DRIBBLE, END_EXTRA_SECOND_HALF, PENALTY_SHOOT_OUT_START, 309},
        {ATTACT_DRIBBLE, END_EXTRA_SECOND_HALF, GAME_END, 300},
        {END_FIRST_HALF, STOP_KICK_OFF, ATTACT_SHORT_PASS, 320},
        {CONNECT_GOAL_IN_NEXT2, STOP_KICK_OFF, ATTACT_SHORT_PASS, 300},
    };
    PanZoomLayer& camera = *layer()._pitchLayer;
    for (const auto& [prev, curr, next, x] : cases) {
        camera.setPosition({300, 345});
        // Set anew for each case, or it would carry over. The two kick-offs leave it off and
        // differ in the tic before: 320 after a half's end, 300 after a goal.
        camera.m_bExec = isRestart(curr) && curr != STOP_KICK_OFF;
        view({{prev}, {curr}, {next, HOME, RIGHT}, {ATTACT_DRIBBLE, HOME, LEFT}});
        camera.update(FRAME);
        EXPECT_EQ(camera.position().x, x) << static_cast<int>(curr);
    }
}

TEST_F(ViewUpdate, NamesThePlayersWhoAreInvolved) {
    // A shot also names player 0 of the other side. NOBODY as opponent and the index 40, which no
    // squad has, must give no name instead of a failure.
    const struct {
        Step now;
        std::string ballPlayer, opponent;
    } cases[] = {
        {{ATTACT_DRIBBLE, AWAY}, nameOf(AWAY, 9), ""},
        {{SHOOT_GENERAL, HOME}, nameOf(HOME, 9), nameOf(AWAY, 0)},
        {{DEFENCE_YELLOW_CARD, AWAY, {30, 5}, 6, 3}, nameOf(AWAY, 6), nameOf(HOME, 3)},
        {{DEFENCE_FOUL, AWAY, {30, 5}, 6, NOBODY}, nameOf(AWAY, 6), ""},
        {{CONNECT_TOUCH_LINE_OUT}, "", ""},
        {{ATTACT_DRIBBLE, HOME, {30, 5}, 40}, "", ""},
    };
    for (const auto& [now, ballPlayer, opponent] : cases) {
        view({{ATTACT_DRIBBLE}, now});
        EXPECT_EQ(shownName(*layer()._ballPlayerLabel), ballPlayer);
        EXPECT_EQ(shownName(*layer()._opponentLabel), opponent);
    }

    // The tic is HOME's, yet the AWAY player on its cell is named. He has to be sent there between
    // the staging and the choice of the name, so view() cannot be used.
    show({{ATTACT_DRIBBLE}, {ATTACK_OFFSIDE, HOME, {5, 5}}});
    send(AWAY, 8, {5, 5});
    layer().playerSetPosition(SHOWN);
    layer().curBallPlayerLabel(SHOWN);
    layer().update(FRAME);
    EXPECT_EQ(shownName(*layer()._ballPlayerLabel), nameOf(AWAY, 8));
    EXPECT_EQ(layer()._ballPlayerLabel->color(), kit::DARK_GREY);
}

TEST_F(ViewUpdate, ANameShowsOnlyWhileTheBallIsNearAndMakesRoomForAStar) {
    // The star starts at a cost of 6 and pushes the name 12 to the right. The loop ends on 6, so
    // the star is showing when the ball moves away below.
    for (const int cost : {5, 6}) {
        Squads::squadOf(HOME).costs[9] = cost;
        view({{ATTACT_DRIBBLE}, {ATTACT_SHORT_PASS}});
        EXPECT_THAT(layer()._ballPlayerLabel->position(), IsAt(Point{cost == 6 ? 12.f : 0.f, -36}));
        EXPECT_EQ(layer()._ballPlayerStar->isVisible(), cost == 6);
        EXPECT_TRUE(token(HOME, 9).childByTag(tags::GLOW)->isVisible());
    }
    // One more than the token's width is just too far.
    ball().setPosition({token(HOME, 9).contentSize().width + 1, 0});
    layer().update(FRAME);
    EXPECT_FALSE(layer()._ballPlayerLabel->isVisible() || layer()._ballPlayerStar->isVisible() ||
                 token(HOME, 9).childByTag(tags::GLOW)->isVisible());
}

TEST_F(ViewUpdate, TheNearerAssistantFlagsTheWayOfTheRestart) {
    // Lists the raised flags, top assistant first and left before right. The exact match below
    // thus also proves that no other flag is up.
    const auto flagsUp = [this] {
        std::vector<std::pair<int, int>> flags;
        for (const platform::Node* assistant : {&layer().topAssistant(), &layer().bottomAssistant()})
            for (const int flag : {tags::OUT_FLAG_LEFT, tags::OUT_FLAG_RIGHT})
                if (assistant->childByTag(flag)->isVisible())
                    flags.emplace_back(assistant->tag(), flag);
        return flags;
    };
    view({{ATTACT_DRIBBLE}, {CONNECT_TOUCH_LINE_OUT, HOME, {10, 34}}, {STOP_THROW_IN, AWAY}});
    EXPECT_THAT(flagsUp(), ElementsAre(std::pair(tags::BOTTOM_ASSISTANT, tags::OUT_FLAG_LEFT)));
    view({{ATTACT_DRIBBLE}, {STOP_THROW_IN}});
    EXPECT_THAT(flagsUp(), ElementsAre());
    view({{ATTACT_DRIBBLE}, {CONNECT_GOAL_LINE_OUT, AWAY, {0, 30}}, {STOP_GOAL_KICK, HOME}});
    EXPECT_THAT(flagsUp(), ElementsAre(std::pair(tags::TOP_ASSISTANT, tags::OUT_FLAG_RIGHT)));
}

TEST_F(ViewUpdate, AShotLeavesATrailThatIsClearedAway) {
    const auto sparkles = [this] {
        return std::ranges::count(layer()._pitchLayer->children(), tags::SPARKLE, &platform::Node::tag);
    };
    show({{ATTACT_DRIBBLE}, {SHOOT_SPEED}});
    layer().m_bShotInFlight = true;
    // The other tests call update themselves, but a trail needs it in each frame that runs.
    layer().scheduleUpdate();
    run(20 * FRAME);
    EXPECT_EQ(sparkles(), 4);
    // No new sparkles come now, and three frames take away three of the four.
    layer().m_bShotInFlight = false;
    run(3 * FRAME);
    EXPECT_EQ(sparkles(), 1);
}

TEST_F(ViewUpdate, TheNetCatchesAGoal) {
    const Point deep{5, 0}, goals = layer()._goalNetSprite->position();
    // A ball three beyond the line of column 54 or 0 ends one column and five units further out, a
    // row nearer the middle. The last three cases leave it where it is.
    const struct {
        Point arrival, rest;
        std::vector<std::string> sounds;
    } cases[] = {
        {at({54, 15}) + Point{3, 0}, at({55, 16}) + deep, {sound::POST, sound::GOAL_ROAR}},
        {at({0, 19}) - Point{3, 0}, at({-1, 18}) - deep, {sound::POST, sound::GOAL_ROAR}},
        {at({55, 17}), at({55, 17}), {}},
        {at({56, 17}), at({56, 17}), {sound::GOAL_ROAR}},
        {at({54, 15}), at({54, 15}), {}},
    };
    for (const auto& [arrival, rest, sounds] : cases) {
        show({{ATTACT_DRIBBLE}, {SHOOT_SPEED}, {CONNECT_GOAL_IN}});
        layer().m_bBallIntoNet = true;
        ballArrivesAt(arrival);
        EXPECT_THAT(ball().position(), IsAt(rest));
        EXPECT_EQ(audio.notes().effects, sounds);
        // A catch uses up the flag, while a ball that set off no sound leaves it waiting.
        EXPECT_EQ(layer().m_bBallIntoNet, sounds.empty());
        EXPECT_EQ(layer()._goalNetSprite->position(), goals);
    }
}

TEST_F(ViewUpdate, AWideShotGlancesOffThePostAtAnyAngle) {
    const float four = 4 * layer()._fOneGridWidth;
    // The ball goes on four cells in x and turns back in y by the slope 0.6 / 0.8 = 0.75. Straight
    // up, the cosine is 0 and that slope does not exist, so y alone takes the four.
    for (const auto& [direction, glance] :
         {std::pair<Point, Point>{{0.8f, 0.6f}, {four, -0.75f * four}}, {{0, 1}, {0, -four}}}) {
        show({{ATTACT_DRIBBLE}, {SHOOT_SPEED}, {CONNECT_BESIDE_GOAL_POST}});
        layer().m_bBesidePost = true;
        layer()._shotDirCos = direction.x;
        layer()._shotDirSin = direction.y;
        ballArrivesAt(at({54, 16}));
        EXPECT_THAT(ball().position(), IsAt(at({54, 16}) + glance));
    }
}

TEST_F(ViewUpdate, ARunawayDribbleIsBroughtBack) {
    show({{ATTACT_DRIBBLE}, {ATTACT_DRIBBLE, HOME, {52, 5}}});
    dribbleStatus = true;
    // This move must still be running when the ball is seen: unless it is stopped, it would carry
    // the ball past the tic's cell.
    ball().run(platform::moveBy(1, {100, 0}));
    ballArrivesAt({436, 0});
    EXPECT_THAT(ball().position(), IsAt(at({52, 5})));
}

} // namespace
