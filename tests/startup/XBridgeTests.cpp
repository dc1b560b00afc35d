#include "model/MatchReset.h"
#include "platform/Director.h"
#include "support/Viewing.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>

using namespace testing;

namespace {

constexpr auto REPORT = NetworkErrorCode::REPORT, STOP_MATCH = NetworkErrorCode::STOP_MATCH;

// The tic numbers are set after the reset, so a case can show a popup again whatever the one
// before it did.
void showTic(int index, int last) {
    resetMatchState();
    closeGame = false;
    TicList::currTicInt = index;
    TicList::TICSCOUNT = last;
}

TEST(ErrorPopup, ShowsOnlyTheFirstErrorButStopsForALaterOne) {
    Seams seams;
    showTic(100, 380);

    ErrorPopup::displayErrorMessage(REPORT, "first");
    EXPECT_FALSE(closeGame);
    ErrorPopup::displayErrorMessage(STOP_MATCH, "second");
    EXPECT_TRUE(closeGame);
    EXPECT_THAT(seams.host.notes().errors, ElementsAre("first"));
    EXPECT_THAT(seams.host.notes().gauges, ElementsAre(0));
}

TEST(ErrorPopup, NeitherShowsNorStopsAtTheLastTic) {
    // With 380 as the last tic, 378 is still heard while 379 and 380 are not. A last tic of 0 does
    // not silence the error.
    const struct {
        int shown, last;
        bool heard;
    } cases[] = {{378, 380, true}, {379, 380, false}, {380, 380, false}, {0, 0, true}};
    for (const auto& [shown, last, heard] : cases) {
        SCOPED_TRACE(shown);
        Seams seams;
        showTic(shown, last);
        ErrorPopup::reportBadConnection(STOP_MATCH);
        EXPECT_EQ(seams.host.notes().errors.size(), heard ? 1u : 0u);
        EXPECT_EQ(closeGame, heard);
        EXPECT_EQ(MatchFlags::alertClose, !heard);
    }
}

TEST(ErrorPopup, LetsTheFinalWhistleComeAfterALateError) {
    Viewing viewing;
    const int last = sizeOf(viewing.servers.match().tics) - 1;
    viewing.joinAt(last - 12);
    ASSERT_TRUE(viewing.kickOff());
    ASSERT_TRUE(Viewing::playUntil(last - 1));

    ErrorPopup::reportBadConnection(STOP_MATCH);
    EXPECT_TRUE(viewing.playToTheEnd());
    EXPECT_TRUE(platform::Director::instance().isPaused());
}

TEST(ErrorPopup, ShowsOneBetweenThreadsThatReportAtOnce) {
    constexpr int MATCHES = 50, THREADS = 4;
    Seams seams;
    for (int match = 0; match < MATCHES; ++match) {
        showTic(100, 380);
        std::latch together(THREADS);
        // Declared after the latch, so the threads are joined before the latch goes, and before
        // the next round resets the state.
        std::array<std::jthread, THREADS> reporters;
        for (std::jthread& reporter : reporters)
            reporter = std::jthread([&] {
                together.arrive_and_wait();
                ErrorPopup::reportBadConnection(REPORT);
            });
    }
    // 200 reports leave 50 errors, one for each round.
    EXPECT_THAT(seams.host.notes().errors, SizeIs(MATCHES));
}

TEST(XBridge, SendsFiveKicksASide) {
    Seams seams;
    // Seven kicks are cut to the first five; two are filled up with -1.
    XBridge::penaltyScore({1, 0, 1, 1, 0, 1, 1}, {0, 1});
    EXPECT_THAT(seams.host.notes().penaltyBoards,
                ElementsAre(Pair(ElementsAre(1, 0, 1, 1, 0), ElementsAre(0, 1, -1, -1, -1))));
}

TEST(XBridge, SplitsPictureCodes) {
    const auto partsOf = [](const std::string& code) {
        return std::tuple(XBridge::playerClupNum(code), XBridge::playerPos(code), XBridge::playerCountry(code),
                          XBridge::playerNeck(code), XBridge::playerBackhair(code));
    };
    EXPECT_THAT(partsOf("007g99kr0512"), FieldsAre(7, true, "kr", 5, 12));
    // Text that is no number gives 0, as "x1" does here; missing parts do the same below.
    EXPECT_THAT(partsOf("12xG00brx109"), FieldsAre(12, false, "br", 0, 9));
    EXPECT_THAT(partsOf("345f00e"), FieldsAre(345, false, "e", 0, 0));
    EXPECT_THAT(partsOf(""), FieldsAre(0, false, "", 0, 0));
}

} // namespace
