/*
 * Checks how a packet of tics becomes the list that playback runs on, and what a second, bad or
 * late packet may change. The first packet fills the list and places the viewer; a later one
 * replaces the tics but leaves a running playback where it is. Half time holds a packet back, on a
 * second thread in these tests, until the break or the match is over. Packets also carry the
 * serial of their match, and one from an earlier match is dropped.
 */
#include "model/ModelTest.h"
#include "model/TicPacketReader.h"
#include "startup/ErrorPopup.h"

#include <climits>
#include <future>

using namespace testing;
using namespace std::chrono_literals;
using standin::Status;

namespace {

class TicPacket : public ModelTest {
protected:
    std::string packet() const { return standin::ticPacket(match.tics); }
    static bool read(const std::string& text) { return TicPacketReader::parsingJSONDataRapid(text.c_str()); }

    /// The packet, with a mark on its first tic that tells it from the one before.
    std::string secondPacket() {
        match.tics[0].bi = MARK;
        return packet();
    }

    /// A second packet that is waiting for half time to end.
    std::future<bool> heldPacket() {
        // The first packet is read before half time is set, or this thread would be held as well.
        // The second is built here, before the new thread starts, so match is not shared between
        // the two. The future waits for its thread when destroyed, so the caller has to end the
        // break or the match.
        EXPECT_TRUE(read(packet()));
        m_bExecHalfTime = true;
        std::future<bool> result = std::async(std::launch::async, read, secondPacket());
        EXPECT_EQ(result.wait_for(300ms), std::future_status::timeout);
        return result;
    }

    static constexpr int MARK = 77;
};

void expectTic(const tic& read, const standin::Tic& sent) {
    // Enums are compared by number, and sides are cast between the two programs, so TeamType and
    // standin::Side have to keep the same values. A tic without an injury reads as -1 for both
    // team and index.
    const auto number = [](auto value) { return static_cast<int>(value); };
    EXPECT_THAT((std::array{number(read.prev), number(read.curr), number(read.next), number(read.attack), read.ballX,
                            read.ballY, read.bi, read.di, read.hts, read.ats}),
                ElementsAre(number(sent.prev), number(sent.curr), number(sent.next), number(sent.attack), sent.ball.x,
                            sent.ball.y, sent.bi, sent.di, sent.spirit.home, sent.spirit.away));
    for (const TeamType side : HOME_THEN_AWAY) {
        std::vector<teamPlayer> players;
        for (const standin::Placing& placing : sent.players[static_cast<standin::Side>(side)])
            players.push_back({placing.cell.x, placing.cell.y, placing.position});
        EXPECT_EQ(read.players(side), players);
    }
    EXPECT_EQ(std::pair(number(read.injuryTeam), read.injuryIpi),
              sent.injury ? std::pair(number(sent.injury->side), sent.injury->index) : std::pair(-1, -1));
}

} // namespace

TEST_F(TicPacket, AWholeMatchReadsIntoTicsAndPeriodEnds) {
    for (const standin::MatchOptions& options : standin::NAMED_MATCHES) {
        startAfresh();
        match = standin::generateMatch(options);
        ASSERT_TRUE(read(packet()));

        // TICSCOUNT is the index of the last tic, not the size of the list, hence the loop that
        // includes it.
        ASSERT_EQ(TICSCOUNT, sizeOf(match.tics) - 1);
        for (int index = 0; index <= TICSCOUNT; ++index)
            expectTic(*ticAt(index), match.tics[index]);
        EXPECT_FALSE(closeGame || startedGame);
        EXPECT_EQ(_vecAwayTeamPositions.at(10), match.tics[0].players.away[10].position);

        std::vector<int> ends{match.find(Status::END_FIRST_HALF), match.find(Status::END_SECOND_HALF)};
        if (options.extraTime)
            ends.insert(ends.end(),
                        {match.find(Status::END_EXTRA_FIRST_HALF), match.find(Status::END_EXTRA_SECOND_HALF)});
        EXPECT_EQ(_vecEndTimeTic, ends);
        // Without extra time its two ends stay at 420 and 480.
        EXPECT_THAT((std::array<int, 4>{end1stHalf, end2ndHalf, end1stExHalf, end2ndExHalf}),
                    ElementsAre(ends[0], ends[1], valueAt(ends, 2, 420), valueAt(ends, 3, 480)));
    }
}

TEST_F(TicPacket, AManagementChangeKeepsItsOrder) {
    const standin::Tactics tactics{2, 3, 4, 5, 6, 7};
    const standin::Roles roles{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    match.tics[5].change = {standin::Side::Away, {{.out = 4, .in = 13}, {5, 14}}, {{4, 8}}, tactics, roles};
    ASSERT_TRUE(read(packet()));

    const TicCopy changed = ticAt(5), plain = ticAt(4);
    // The packet names the player going out first, while icp holds the one coming in first: 4 out
    // and 13 in reads as 13, 4.
    EXPECT_THAT(changed->icp, ElementsAre(icp{TeamType::AWAY, 13, 4}, icp{TeamType::AWAY, 14, 5}));
    EXPECT_THAT(changed->icl, ElementsAre(icl{TeamType::AWAY, 4, 8}));
    EXPECT_EQ(std::tuple(changed->changeTacticsTeam, changed->changedTactics()), std::tuple(TeamType::AWAY, tactics));
    EXPECT_EQ(std::tuple(changed->changeKickerTeam, changed->changedRoles()), std::tuple(TeamType::AWAY, roles));
    EXPECT_THAT((std::array{plain->changeTacticsTeam, plain->changeKickerTeam}), Each(TeamType::NONE));
    EXPECT_THAT(plain->changedTactics(), Each(1));
    EXPECT_THAT(plain->changedRoles(), Each(NOBODY));
}

TEST_F(TicPacket, AnyIntegerAndAnyStatusNameIsTaken) {
    std::string text = edited(packet(), "/tics/0/bi", "-5000000000");
    text = edited(text, "/tics/0/curr", R"("PITCH_INVASION")");
    text = edited(text, "/tics/0/icl", R"([{"team": 9, "player": 4000, "position": 1}])");
    // Numbers too large for an int are held at its limits rather than refused, and the ball is
    // then kept within one margin of the pitch. The swapped order of x and y must not matter
    // either.
    text = edited(text, "/tics/0/ball", R"({"y": -2147483648, "x": 99999999999999999999999})");
    ASSERT_TRUE(read(text));
    EXPECT_EQ(ticAt(0)->ball(), (Cell{grid::RIGHT_GOAL_LINE + grid::MARGIN, -grid::MARGIN}));
    EXPECT_EQ(ticAt(0)->bi, INT_MIN);
    EXPECT_EQ(ticAt(0)->curr, TicStatus::UNKNOWN);
}

TEST_F(TicPacket, ALaterPacketChangesTheTicsAndNothingOfThePlayback) {
    ASSERT_TRUE(read(packet()));
    // The later packet is one tic longer and the wall clock says 100 seconds more have gone, yet
    // the viewer stays on tic 150. A changed position survives, and the period ends are not added
    // a second time.
    match.tics.push_back(match.tics.back());
    startTime -= 100'000;
    for (const bool paused : {false, true}) {
        currTicInt = 150;
        _vecHomeTeamPositions[3] = 8;
        interruptWaiting = true;
        // A paused playback must stay paused and a running one must keep running, while the packet
        // does count as the answer to a waiting interrupt.
        m_bScheduleTimerCallback = !paused;
        ASSERT_TRUE(read(secondPacket()));

        EXPECT_EQ(std::tuple(ticAt(0)->bi, TICSCOUNT + 1, currTicInt + 0), std::tuple(MARK, sizeOf(match.tics), 150));
        EXPECT_EQ(_vecHomeTeamPositions[3], 8);
        EXPECT_THAT(_vecEndTimeTic, SizeIs(2));
        EXPECT_EQ(m_bScheduleTimerCallback, !paused);
        EXPECT_FALSE(interruptWaiting);
    }
}

TEST_F(TicPacket, APacketSentAgainBeforeTheFirstTicIsPlayedJoinsTheMatchAtTheWallClock) {
    for (const std::int64_t later : {60'000LL, 3'600'000LL}) {
        SCOPED_TRACE(later);
        // A viewer on time, whose host keeps its pre-match view open, is sent the match again after a reconnect.
        startAfresh();
        startTime = clock.nowMs();
        ASSERT_TRUE(read(packet()));
        ASSERT_EQ(currTicInt, 0);
        clock.advance(later);
        interruptWaiting = true;
        host.duringScore = [] { EXPECT_EQ(closeGame, currTicInt == TICSCOUNT); };
        ASSERT_TRUE(read(secondPacket()));
        EXPECT_EQ(ticAt(0)->bi, MARK);
        // The line-up was already filled by the first packet and must not be appended again.
        EXPECT_EQ(_vecAwayTeamPositions.size(), match.tics[0].players.away.size());
        const auto playback = [this] {
            return std::tuple(currTicInt.load(), ticCount.load(), startedGame.load(), closeGame.load(),
                              interruptWaiting.load(), host.noted(&HostNotes::clocks), host.noted(&HostNotes::scores));
        };
        const auto repeated = playback();

        // He is where a viewer who opens the match as late would be.
        startAfresh();
        startTime = clock.nowMs() - later;
        ASSERT_TRUE(read(packet()));
        EXPECT_EQ(repeated, playback());
        EXPECT_GT(currTicInt, 0);
    }
}

TEST_F(TicPacket, APacketSentAgainDuringTheKickOffLetsItRun) {
    startTime = clock.nowMs();
    ASSERT_TRUE(read(packet()));
    // The kick-off is being played when the match comes again, half a second after the teams have walked out.
    ASSERT_TRUE(beginPlay());
    // The viewer is still on tic 0, as in the test above, but play has begun. The packet must
    // therefore not move him, although the wall clock is 8.5 seconds further on.
    ticCount = 1;
    clock.advance(8'500);
    ASSERT_TRUE(read(secondPacket()));
    EXPECT_EQ(std::pair(currTicInt.load(), ticCount.load()), std::pair(0, 1));
    EXPECT_FALSE(closeGame);
}

TEST_F(TicPacket, ABadPacketStopsTheMatchAndLeavesTheListWhole) {
    // The order matters: good is built before secondPacket() marks the match, so the mark tells
    // whether anything of a bad packet got into the list.
    const std::string good = packet(), marked = secondPacket(), failed = "FAILED TO LOAD GAME DATA";
    // The edits at tic 361 come after hundreds of valid tics, so a reader that changed the list as
    // it went along would be caught. The last packet is well formed but has only 40 tics, and is
    // reported as a bad connection.
    const std::pair<std::string, std::string> cases[] = {
        {"", failed},
        {DEEPLY_NESTED, failed},
        {marked.substr(0, marked.size() - 1), failed},
        {R"({"command": 5})", failed},
        {R"({"command": 100})", failed},
        {edited(marked, "/command", ""), failed},
        {edited(marked, "/tics/361/home/10/c/y", ""), failed},
        {edited(marked, "/tics/361/hts", "1.5"), failed},
        {edited(marked, "/tics/361/injury", "[]"), failed},
        {edited(marked, "/tics/361/ict", R"({"team": 0})"), failed},
        {standin::ticPacket({match.tics.begin(), match.tics.begin() + 40}), "Connection Bad"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(&bad - cases);
        startAfresh();
        ASSERT_TRUE(read(good));
        const std::vector<tic> held = _vecTics;
        currTicInt = 150;

        EXPECT_FALSE(read(bad.first));
        EXPECT_THAT(errors(), ElementsAre(bad.second));
        EXPECT_TRUE(closeGame);
        EXPECT_TRUE(_vecTics == held && TICSCOUNT == sizeOf(held) - 1);
    }
}

TEST_F(TicPacket, AMatchHasAtLeast362Tics) {
    match.tics.resize(362);
    EXPECT_TRUE(read(packet()));
    startAfresh();
    match.tics.pop_back();
    EXPECT_FALSE(read(packet()));
    EXPECT_EQ(TICSCOUNT, 360);
}

TEST_F(TicPacket, NoNewsAndAnErrorAtTheLastTicArePassedOver) {
    ASSERT_TRUE(read(packet()));
    interruptWaiting = true;
    EXPECT_FALSE(read(R"({"command": 999})"));
    // The same command 5 raises a popup in the middle of a match, as the test of bad packets
    // shows; one tic before the end it is ignored.
    currTicInt = TICSCOUNT - 1;
    EXPECT_FALSE(read(R"({"command": 5})"));
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_TRUE(interruptWaiting && !closeGame);
}

TEST_F(TicPacket, NoPacketReopensAClosedMatch) {
    ErrorPopup::reportBadConnection(NetworkErrorCode::STOP_MATCH);
    // The packet is read and accepted, but only the flag of the stopped match decides whether it
    // opens.
    EXPECT_TRUE(read(packet()));
    EXPECT_TRUE(closeGame);

    // The popup of a viewer who has waited long stops nothing.
    startAfresh();
    ErrorPopup::reportBadConnection(NetworkErrorCode::REPORT);
    read(packet());
    EXPECT_FALSE(closeGame);

    closeMatchForGood();
    read(packet());
    EXPECT_TRUE(closeGame);
}

TEST_F(TicPacket, APacketOfAnEarlierMatchChangesNothing) {
    const unsigned earlier = matchSerial;
    startAfresh();
    // Even text that is no packet raises no popup here, so the serial has to be looked at before
    // the contents.
    for (const std::string& text : {packet(), std::string("rubbish")})
        EXPECT_FALSE(TicPacketReader::parsingJSONDataRapid(text.c_str(), earlier));
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_FALSE(ticAt(0));
}

TEST_F(TicPacket, HalfTimeHoldsAPacketWhichThenKeepsTheResumption) {
    m_bScheduleTimerCallback = false;
    std::future<bool> held = heldPacket();
    EXPECT_NE(ticAt(0)->bi, MARK);

    // The resumption is switched on while the packet waits. A reader that put back the value it
    // saw before the wait would stop the playback again.
    m_bScheduleTimerCallback = true;
    m_bExecHalfTime = false;
    EXPECT_TRUE(held.get());
    EXPECT_EQ(ticAt(0)->bi, MARK);
    EXPECT_TRUE(m_bScheduleTimerCallback);
}

TEST_F(TicPacket, AHeldPacketGivesUpWithItsMatch) {
    // The plus turns the lambda into a function pointer, so that the list has one type with the
    // two functions.
    for (const auto endMatch : {+[] { closeGame = true; }, leaveMatch, resetMatchState}) {
        startAfresh();
        // The round before left its mark in match; without a new one the first packet would carry
        // it too.
        match = standin::generateMatch();
        std::future<bool> held = heldPacket();
        endMatch();
        EXPECT_FALSE(held.get());
        // A reset empties the list, where ticAt(0) has nothing to point to.
        EXPECT_NE(nearestTic(0)->bi, MARK);
    }
}
