/*
 * Plays staged tics in a running match and checks timing, drawing order, the start, the sounds and
 * the display. Viewing sets the match up, stage() puts in the tics and returns the index of the
 * first, and playUntil() runs frames up to a given one. Much of the state is static or global,
 * such as TicList, MatchSettings and the match clock, so tests set what they rely on before
 * running frames.
 */
#include "presentation/Sounds.h"
#include "support/Viewing.h"

#include <gmock/gmock.h>

using enum TicStatus;
using testing::ElementsAre;
using testing::FloatEq;

namespace {

constexpr TeamType HOME = TeamType::HOME, AWAY = TeamType::AWAY;

// Counts the frame that brings the new tic as well. The limit of 1000 turns a stuck timer into a
// wrong number instead of an endless loop.
int framesToNextTic(float seconds) {
    int frames = 0;
    for (const int waitingFor = TicList::ticCount; TicList::ticCount == waitingFor && frames < 1000; ++frames)
        Viewing::frame(seconds);
    return frames;
}

TEST(TicTimer, PlaysATicOnceTheLastOneHasRunItsLength) {
    Viewing viewing;
    ASSERT_TRUE(viewing.kickOff());
    std::vector<Viewing::Step> steps(6, {ATTACT_DRIBBLE, HOME, {20, 17}});
    // The ball goes 30 cells, from x = 20 to 50, which makes this tic longer than the dribbles
    // around it.
    steps[4] = {ATTACT_LONG_PASS, HOME, {50, 17}, 10};
    ASSERT_TRUE(Viewing::playUntil(Viewing::stage(steps)));

    // 50 frames of 1/60 and 25 of 1/30 are both about 0.83 seconds: a tic's length is measured in
    // time, not in frames.
    EXPECT_EQ(framesToNextTic(1.f / 60), 50);
    EXPECT_EQ(framesToNextTic(1.f / 30), 25);
    GameLayer::instantMatchSpeedUp(2);
    GameLayer::instantMatchSpeedUp(0);
    EXPECT_EQ(framesToNextTic(0.03f), 15);

    GameLayer::instantMatchSpeedUp(1);
    EXPECT_EQ(framesToNextTic(100), 2) << "a long frame never plays two tics";
    // The long pass is now playing. Normally it flies for 1.35 of its 1.5 seconds; at this speed
    // both shrink to four fifths, which leaves 1.08 in flight and 0.12 at rest.
    EXPECT_FLOAT_EQ(viewing.layer()._ballMoveTime, 1.08f);
    EXPECT_NEAR(viewing.layer()._ballRestTime, 0.12f, 1e-5);
    EXPECT_EQ(framesToNextTic(0.07f), 19);
}

TEST(TicTimer, DrawsTheAttackersOverTheDefendersAndTheInvolvedOverBoth) {
    Viewing viewing;
    ASSERT_TRUE(viewing.kickOff());
    const int first = Viewing::stage({{ATTACT_DRIBBLE, AWAY}, {SHOOT_SPEED, AWAY}, {CONNECT_CROSS_BAR, AWAY}});
    ASSERT_TRUE(Viewing::playUntil(first + 1));

    const GameLayer& layer = viewing.layer();
    // Gives a token's place among the children of the pitch layer; a higher place is drawn later
    // and so on top.
    const auto place = [&](TeamType side, int index) {
        const auto& children = layer._pitchLayer->children();
        return std::ranges::find(children, layer.tokenOf(side, index)->ref()) - children.begin();
    };
    EXPECT_GT(place(AWAY, 1), place(HOME, 10));
    EXPECT_GT(place(AWAY, 9), place(AWAY, 10));
    EXPECT_GT(place(HOME, KEEPER_INDEX), place(AWAY, 10));
}

TEST(TicTimer, KeepsTheBallMovingThroughAChangeAndClearsSpentRingsAway) {
    Viewing viewing;
    ASSERT_TRUE(viewing.kickOff());
    const int first = Viewing::stage({{STOP_THROW_IN, HOME, {20, 0}},
                                      {ATTACT_SHORT_PASS, HOME, {20, 5}, 8},
                                      {INTERRUPT_PLAY, HOME, {26, 11}, 7},
                                      {ATTACT_DRIBBLE, HOME, {26, 11}, 7}});
    const GameLayer& layer = viewing.layer();
    ASSERT_TRUE(Viewing::playUntil(first));
    // At the stoppage the ring hangs on the ball. The layer holds it weakly, so expired() below
    // proves that the node is really gone and not just hidden.
    EXPECT_EQ(layer._ringParticle.lock()->parent(), layer._ballSprite.get());

    ASSERT_TRUE(Viewing::playUntil(first + 3));
    // The change interrupts play while the ball is on its way to {26, 11}; it must still arrive
    // there, within one point.
    EXPECT_LT((layer._ballSprite->position() - layer.pointOf({26, 11})).length(), 1);
    EXPECT_TRUE(layer._ringParticle.expired());
}

TEST(KickOff, WaitsForTheHostAndComplainsOnceAfterHalfAMinute) {
    Viewing viewing;
    MatchSettings::actualStart = false;
    ASSERT_TRUE(viewing.setUp());
    ASSERT_TRUE(eventually([] { return !closeGame; }));
    // Clears what the host noted during loading, so that the gauges below are counted from the
    // first attempt.
    viewing.host.forget();

    ASSERT_TRUE(Viewing::runUntil([&] { return viewing.layer().tryKickOff == 31; }));
    // 31 attempts give one gauge of 0.7 and thirty of 0.8, still without an error. The complaint
    // follows within the next 1.1 seconds.
    std::vector<float> loading(31, 0.8f);
    loading.front() = 0.7f;
    EXPECT_EQ(viewing.host.notes().gauges, loading);
    EXPECT_THAT(viewing.host.notes().errors, ElementsAre());
    Viewing::run(1.1f);
    EXPECT_THAT(viewing.host.notes().errors, ElementsAre("Connection Bad"));

    Viewing::run(3);
    ASSERT_TRUE(viewing.kickOff());
    ASSERT_TRUE(Viewing::playUntil(3));
    const HostNotes host = viewing.host.notes();
    EXPECT_EQ(host.kickOffs, 1);
    // Three more seconds of waiting and the kick-off itself must not add a second complaint.
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_EQ(host.gauges.back(), 1);
    EXPECT_EQ(viewing.audio.notes().music, sound::CROWD_LOOP);
}

TEST(Controls, TheGaugeOfAPendingChangeCreepsButNeverFills) {
    Viewing viewing;
    ASSERT_TRUE(viewing.kickOff());
    viewing.host.forget();
    // Eleven pending calls climb by 0.1 and stay at 0.9 from the ninth on. The call with nothing
    // pending reports nothing but starts the gauge over, hence the final 0.1.
    for (const auto& [pending, seconds] : {std::pair{true, 11}, {false, 1}, {true, 1}}) {
        interruptGaugeOn = pending;
        for (int second = 0; second < seconds; ++second)
            viewing.layer().interruptGauge(1);
    }
    EXPECT_THAT(viewing.host.notes().gauges,
                testing::Pointwise(FloatEq(), {.1f, .2f, .3f, .4f, .5f, .6f, .7f, .8f, .9f, .9f, .9f, .1f}));
}

TEST(Controls, TheBackgroundPausesTheCrowdOnlyOnceTheMatchHasStarted) {
    const Seams seams;
    MatchSettings::effectOn = MatchSettings::actualStart = true;
    sound::loop(sound::CROWD_LOOP);
    GameLayer::stopBGM();
    EXPECT_THAT(seams.audio.notes(), testing::FieldsAre(testing::_, sound::CROWD_LOOP, true, 0, 0, 1, 0));
    GameLayer::resumeBGM();
    EXPECT_THAT(seams.audio.notes(), testing::FieldsAre(testing::_, sound::CROWD_LOOP, false, 0.15f, 0.8f, 1, 1));

    // Before the start, the same call ends the crowd loop instead of leaving it paused.
    MatchSettings::actualStart = false;
    GameLayer::stopBGM();
    EXPECT_THAT(seams.audio.notes(), testing::FieldsAre(testing::_, "", false, 0.15f, 0.8f, 2, 1));
}

TEST(Hud, TheBarShowsTheNextTicsShareOfTeamSpirit) {
    Viewing viewing;
    ASSERT_TRUE(viewing.kickOff());
    GameLayer& layer = viewing.layer();
    // Otherwise a tic coming due during the loop could move the bar as well.
    layer.stopTicTimer();
    // Adding two of these overflows an int, yet equal shares must still give 50.
    constexpr int MOST = std::numeric_limits<int>::max();
    for (const auto& [home, away, percent] :
         {std::tuple{3, 1, 75}, {0, 0, 50}, {-2, 5, 0}, {1, 2, 33}, {MOST, MOST, 50}}) {
        Viewing::editTic(6, [spirit = std::pair(home, away)](tic& step) { std::tie(step.hts, step.ats) = spirit; });
        // Asking for tic 5 shows the values of tic 6. Negative spirit counts as none, so -2
        // against 5 gives 0; 1 against 2 gives a whole 33 percent, or 211.2 points at 6.4 each.
        layer.showTeamSprit(5);
        Viewing::run(0.85f);
        EXPECT_NEAR(layer._homePosBar->scaleX() * layer._homePosBar->contentSize().width, 6.4f * percent, 0.01);
    }
}

TEST(Hud, TheClockKeepsUpWithTheTicsAndAnnouncesAddedTimeOfAMinuteOrMore) {
    Viewing viewing;
    ASSERT_TRUE(viewing.kickOff());
    const struct {
        int index;
        float before;
        std::vector<int> periodEnds;
        std::array<int, 4> clock;
        std::size_t notices;
    } cases[] = {
        {100, 0, {190, 380}, {25, 0, 0, 0}, 0},
        {100, 1600, {190, 380}, {26, 41, 0, 0}, 0},
        {176, 2639, {190, 380}, {44, 0, 1, 20}, 1},
        {176, 2639, {186, 380}, {44, 0, 0, 40}, 0},
        {176, 2639, {178, 380}, {44, 0, 0, 0}, 0},
        {350, 5339, {190, 380}, {89, 0, 4, 0}, 1},
        {410, 6239, {190, 380, 430, 490}, {104, 0, 2, 20}, 0},
    };
    // A tic stands for 15 seconds. Index 100 means 25:00, so a clock at 0 jumps there, while one
    // already at 1600 seconds runs on to 26:41.
    for (const auto& [index, before, periodEnds, clock, notices] : cases) {
        TicList::currTicInt = index;
        TicList::_vecEndTimeTic = periodEnds;
        MatchCounters::_matchTime = before;
        viewing.host.forget();
        for (int frame = 0; frame < 3; ++frame)
            viewing.layer().addPlayTime(Viewing::FRAME);
        // Three frames must yield exactly one clock report, since the shown second changes only
        // once.
        EXPECT_THAT(viewing.host.notes().clocks, ElementsAre(clock));
        // Added time of 1:20 is announced and 0:40 is not; the last row, with four period ends,
        // stays silent even at 2:20.
        EXPECT_EQ(viewing.host.notes().lines.size(), notices);
    }
}

} // namespace
