/*
 * Checks which tic, game clock and score a viewer gets when he opens a match some time after it
 * began. The fixture builds a plain match, overwrites single tics, sets startTime back by the
 * lateness and has the packet reader place the viewer. The tests then look at currTicInt, the open
 * and closed flags and what the host was told. The last test hands calPlayTime its period ends
 * directly.
 */
#include "model/ModelTest.h"
#include "model/PlayersData.h"
#include "model/TicPacketReader.h"

using namespace testing;
using standin::Status;

namespace {

using Shown = std::array<int, 4>;

/// A match without a stoppage but those that the test puts in, whose halves end on tics 190 and 380.
class LateViewer : public ModelTest {
protected:
    // Events are written over the plain match, so one at 190 or 380 would replace the end of a
    // half. The reader works out the tic from startTime, which therefore has to be set first. A
    // failed assertion here leaves only this helper, and the calling test runs on.
    void join(std::int64_t lateMs, const std::map<int, Status>& events = {}) {
        std::vector<standin::Tic> tics(382, {.curr = Status::ATTACT_SHORT_PASS});
        tics[0].curr = Status::STOP_KICK_OFF;
        tics[190].curr = Status::END_FIRST_HALF;
        tics[380].curr = Status::END_SECOND_HALF;
        tics[381].curr = Status::GAME_END;
        for (const auto& [index, status] : events) {
            tics[index].curr = status;
            tics[index].attack = index % 2 == 0 ? standin::Side::Home : standin::Side::Away;
        }
        startAfresh();
        startTime = clock.nowMs() - lateMs;
        ASSERT_TRUE(TicPacketReader::parsingJSONDataRapid(standin::ticPacket(tics).c_str()));
    }
};

} // namespace

TEST_F(LateViewer, GetsTheClockAndTheScoreOfTheTicHeJoins) {
    // A host may answer by asking for something that needs the tics.
    host.duringScore = [] { EXPECT_TRUE(shownTic()); };
    constexpr Status GOAL = Status::CONNECT_GOAL_IN;
    join(60'000, {{10, GOAL}, {21, GOAL}, {62, GOAL}, {63, GOAL}});

    EXPECT_EQ(std::pair(currTicInt.load(), ticCount.load()), std::pair(63, 63));
    EXPECT_TRUE(startedGame && !closeGame);
    EXPECT_THAT(host.noted(&HostNotes::clocks), ElementsAre(Shown{17, 25, 0, 0}));
    // Even tics belong to the home side, so 10 and 62 are its two goals and 21 is the away goal.
    // The goal at 63 is on the tic being joined and does not count yet.
    EXPECT_THAT(host.noted(&HostNotes::scores), ElementsAre(Pair(2, 1)));
    EXPECT_EQ(std::pair(_homeScore.load(), _awayScore.load()), std::pair(2, 1));
}

TEST_F(LateViewer, StoppagesHoldTheMatchBack) {
    // With nothing in the way, 60 seconds late means tic 63. A throw-in makes it 62 and a red card
    // 60, and at speed 4 the card no longer shows in the result. The card at 70 still lies ahead
    // of the viewer and costs nothing.
    const struct {
        std::int64_t lateMs;
        std::map<int, Status> events;
        float speed;
        int tic;
    } joins[] = {
        {60'000, {{5, Status::STOP_THROW_IN}}, 1, 62},
        {60'000, {{5, Status::STOP_KICK_OFF}}, 1, 63},
        {59'900, {{5, Status::STOP_KICK_OFF}}, 1, 62},
        {59'500, {{5, Status::STOP_FREE_KICK}}, 1, 63},
        {59'500, {{5, Status::STOP_FREE_KICK}, {6, Status::SHOOT_SPEED}}, 1, 62},
        {60'000, {{5, Status::DEFENCE_RED_CARD}}, 1, 60},
        {60'000, {{5, Status::DEFENCE_RED_CARD}}, 4, 63},
        {60'000, {{70, Status::DEFENCE_RED_CARD}}, 1, 63},
        // The break takes its 11 seconds at any speed.
        {208'000, {}, 1, 235},
        {208'000, {}, 4, 235},
    };
    for (const auto& late : joins) {
        s_var = late.speed;
        join(late.lateMs, late.events);
        EXPECT_EQ(currTicInt, late.tic) << &late - joins;
    }
}

TEST_F(LateViewer, OnlyAMatchOnTheWallClockIsJoinedLate) {
    for (const auto& [kind, tic] :
         {std::pair(league::CLUB_CUP, 13), {league::OWN_TOURNAMENT, 58}, {league::PVP_A, 0}}) {
        leagueType = kind;
        join(20'000);
        EXPECT_EQ(currTicInt, tic) << kind;
    }
    leagueType = league::LEAGUE;
    isReplay = true;
    join(20'000);
    EXPECT_EQ(currTicInt, 0);
}

TEST_F(LateViewer, AMatchAboutToStartSendsNothing) {
    for (const std::int64_t lateMs : {8000LL, -60'000LL, -(1LL << 62)}) {
        join(lateMs);
        EXPECT_FALSE(currTicInt || startedGame || closeGame);
        EXPECT_THAT(host.noted(&HostNotes::clocks), IsEmpty());
    }
}

TEST_F(LateViewer, AMatchThatStartedLongAgoIsOverAndNeverOpen) {
    host.duringScore = [] { EXPECT_TRUE(closeGame); };
    // Thirty days are 2,592,000,000 ms, more than a 32-bit int can hold.
    for (const std::int64_t lateMs : {400'000LL, 30 * 24 * 3'600'000LL, 1LL << 62}) {
        join(lateMs);
        EXPECT_EQ(currTicInt, TICSCOUNT);
        EXPECT_TRUE(closeGame && !startedGame);
        EXPECT_THAT(host.noted(&HostNotes::clocks), ElementsAre(Shown{90, 0, 0, 0}));
    }
}

TEST_F(LateViewer, AddedTimeIsNeverNegative) {
    join(145'000);
    EXPECT_THAT(host.noted(&HostNotes::clocks), ElementsAre(Shown{45, 0, 2, 20}));
    join(159'000);
    EXPECT_EQ(currTicInt, 187);
    EXPECT_THAT(host.noted(&HostNotes::clocks), ElementsAre(Shown{45, 0, 0, 0}));
}

TEST_F(ModelTest, TheClockStopsAtTheEndOfEachPeriod) {
    const std::vector<int> normal{180, 365}, extra{180, 365, 430, 495};
    // The 100 passed to calPlayTime shows as 1:40 of added time, but not before the last minute of
    // a period: 2639 seconds read 43:59 without it, 2699.9 read 44:59 with it. Past an end the
    // clock runs on only if another period follows: at tic 366, 5500 seconds read 91:40 with extra
    // time and 90:00 without.
    const struct {
        std::vector<int> ends;
        int tic;
        float seconds;
        Shown shown;
    } readings[] = {
        {normal, 170, 2639, {43, 59, 0, 0}}, {normal, 170, 2699.9f, {44, 59, 1, 40}},
        {normal, 179, 2800, {45, 0, 1, 40}}, {normal, 180, 2800, {45, 0, 1, 0}},
        {normal, 181, 2715, {45, 15, 0, 0}}, {normal, 360, 5400, {90, 0, 1, 40}},
        {normal, 366, 5500, {90, 0, 0, 0}},  {extra, 366, 5500, {91, 40, 0, 0}},
        {extra, 420, 6240, {104, 0, 1, 40}}, {extra, 490, 7300, {120, 0, 1, 40}},
        {extra, 496, 7300, {120, 0, 0, 0}},  {{}, 200, 3000, {50, 0, 0, 0}},
    };
    for (const auto& [ends, index, seconds, shown] : readings) {
        _vecEndTimeTic = ends;
        const ClockFace face = PlayersData::calPlayTime(index, seconds, 100);
        EXPECT_EQ((Shown{face.minute, face.second, face.addMinute, face.addSecond}), shown) << index;
    }
}
