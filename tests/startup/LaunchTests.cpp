/*
 * Starts the viewer against the test servers and checks what happens before and around kick-off:
 * screen and assets, the host's information, the wait for the start time and a spell in the
 * background. Two times are at work. Frames advance through Viewing::run(), while the wall clock
 * moves when a test calls clock.advance(), so each can be tested alone.
 */
#include "platform/Director.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "support/Viewing.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace testing;

namespace {

/// The seconds of frames until the set-up is asked for.
float secondsUntilSetUp(Viewing& viewing) {
    // The condition counts its own evaluations through the comma operator, and the count times the
    // frame length gives the seconds.
    int frames = 0;
    EXPECT_TRUE(Viewing::runUntil([&] { return ++frames, !viewing.servers.requests().empty(); }, 5));
    return frames * Viewing::FRAME;
}

TEST(Launch, FitsTheDesignHeightToTheScreenAndFindsAssetsByBareName) {
    Viewing viewing;
    ASSERT_TRUE(viewing.launch());
    viewing.end();

    // A second start, after the first has ended, would double the search paths if they were merely
    // appended. A height of 1400 is fitted to 700, a scale of 2, so the width of 1000 becomes 500.
    ASSERT_TRUE(engine::start(ASSET_ROOT, 1000, 1400));
    EXPECT_FLOAT_EQ(Director::instance().visibleSize().width, 500);
    EXPECT_FLOAT_EQ(Director::instance().visibleSize().height, 700);
    EXPECT_EQ(files::searchPaths().size(), 11u) << "the root and ten folders, however often the engine starts";
    for (const char* name : {"en_new.plist", "kickoff.png", "match_warm.wav", "pitch_1.jpg"})
        EXPECT_TRUE(files::find(name)) << name;
}

TEST(Launch, TakesTheHostsInformationOnlyWhenTheWaitingSceneStarts) {
    Viewing viewing;
    viewing.information.teamSide = "home";
    viewing.information.soundSwitch = -1;
    viewing.information.speed = -3;
    ASSERT_TRUE(viewing.launch());

    // The types are the reverse of the word: a teamSide of "home" makes the viewer's own team
    // AWAY.
    EXPECT_EQ(GameLayer::myTeamType, TeamType::AWAY);
    EXPECT_EQ(GameLayer::otherTeamType, TeamType::HOME);
    EXPECT_EQ(GameLayer::startTime, viewing.clock.nowMs());
    EXPECT_FALSE(GameLayer::effectOn);
    // A speed below 1 is raised to 1.
    EXPECT_EQ(GameLayer::s_var, 1);
    EXPECT_THAT(viewing.host.notes().scores, ElementsAre(Pair(0, 0)));

    // Information that arrives during a match leaves its login key alone, but isReplay is true at
    // once.
    XBridge::setGameStartInformationFromJava({.loginKey = "for the next match", .replay = true});
    EXPECT_EQ(GameLayer::loginKey, viewing.information.loginKey);
    EXPECT_TRUE(GameLayer::isReplay);
}

TEST(Launch, WaitsForTheStartTimeAndThenOneTicUnit) {
    for (const auto& [speed, ticUnit] : {std::pair(1, 0.8f), {4, 0.2f}}) {
        Viewing viewing;
        viewing.information.speed = speed;
        viewing.information.startTime = viewing.clock.nowMs() + 10'000;
        ASSERT_TRUE(viewing.launch());

        // One millisecond short of the start, frames alone must not set anything off.
        viewing.clock.advance(9'999);
        Viewing::run(4.75f);
        EXPECT_THAT(viewing.servers.requests(), IsEmpty());
        viewing.clock.advance(1);
        // The 0.25 completes the fifth second after 4.75 seconds of frames. One tic unit follows,
        // which makes about 1.05 seconds at speed 1 and 0.45 at speed 4.
        EXPECT_NEAR(secondsUntilSetUp(viewing), 0.25f + ticUnit, 0.12f);

        Viewing::run(3);
        EXPECT_THAT(viewing.servers.requests(), SizeIs(1));
    }
}

TEST(Launch, StandsStillAndSilentInTheBackground) {
    Viewing viewing;
    ASSERT_TRUE(viewing.kickOff());
    ASSERT_TRUE(Viewing::playUntil(3));

    engine::application()->didEnterBackground();
    // Ten seconds of frames would normally carry the match well beyond tic 3.
    Viewing::run(10);
    EXPECT_EQ(GameLayer::currTicInt, 3);
    EXPECT_TRUE(viewing.audio.notes().musicPaused);

    engine::application()->willEnterForeground();
    EXPECT_FALSE(viewing.audio.notes().musicPaused);
    EXPECT_TRUE(Viewing::playUntil(5));
}

} // namespace
