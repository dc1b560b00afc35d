#include "model/PlayersData.h"
#include "standins/server/Wire.h"
#include "stats/Stamina.h"
#include "support/Viewing.h"

#include <gmock/gmock.h>

#include <ranges>

using enum TicStatus;

namespace {

constexpr TeamType HOME = TeamType::HOME, AWAY = TeamType::AWAY;

/// A match at its kick-off, seen from the home dugout.
class Books : public testing::Test, public Viewing {
protected:
    void SetUp() override {
        information.staminaPercent = 100;
        ASSERT_TRUE(kickOff());
    }

    // Finds the entry by way of the id that holds this squad place now, so after a substitution
    // the same index reaches another player. The subscript adds a zero entry for an unknown id,
    // which is why the test of missing stamina asks the map itself.
    static float& ratingOf(int index) { return Squads::_mapPlayersRate[Squads::_vecMyTeamPlayerID[index]]; }
    static float& staminaOf(int index) { return Squads::_mapPlayersHealth[Squads::_vecMyTeamPlayerID[index]]; }
    // More than a getter: reading the record pays the goal bonuses that have fallen due.
    static _record fullTime() { return MatchRecords::getGameRecordVector().at(0).home.at(0); }
};

TEST_F(Books, CountPossessionShotsPassesAndCorners) {
    const std::vector<Step> steps{
        {ATTACT_SHORT_PASS},
        {BREAK_CROSS},
        {SHOOT_HEADING},
        {CONNECT_GK_PUNCHING, HOME, {54, 14}}, // Going wide anyway.
        {STOP_CORNER_KICK},
        {ATTACT_LONG_PASS},
        {DEFENCE_TACKLE, AWAY},
        {SHOOT_MID_RANGE, AWAY},
        {CONNECT_GK_SHOOTING_BALL_CATCH, HOME, {0, 19}},
        {STOP_PENALTY_KICK},
        {CONNECT_PENALTY_KICK_NEXT1},
        {CONNECT_GOAL_POST},
    };
    const int first = stage(steps);
    // Starts at tic 0 rather than at the first staged one, so the tics that lead up to the stage
    // are booked too.
    for (int index = 0; index < first + sizeOf(steps); ++index)
        PlayersData::playData(index);

    const _gameRecord record = MatchRecords::getHalfTimeRecordVector().at(0);
    const auto line = [](const _record& r) {
        return std::array{r.shoots,     r.shootOnTarget, r.pass,        r.passAccuracy,
                          r.cornerKick, r.possession,    r.bestPlayerId};
    };
    // Of three passes (short, cross, long) the long one is followed by an away tackle, and 2 of 3
    // is cut down to 66. The header that was going wide and the penalty against the post are both
    // shots, but neither is on target.
    EXPECT_EQ(line(record.home.at(0)), (std::array{2, 0, 3, 66, 1, 77, NOBODY}));
    EXPECT_EQ(line(record.away.at(0)), (std::array{1, 1, 0, 0, 0, 23, NOBODY}));
    // The away counter holds 22 while the away record above says 23, the remainder of 100 - 77.
    // The two figures are not interchangeable.
    EXPECT_EQ(MatchCounters::_awayPosPercent, 22);
}

TEST_F(Books, RatingsHaveACeilingButNoFloor) {
    // The last tackle carries index 99, so that a rating change is also sent to a player outside
    // the squad.
    const int first = stage({{DEFENCE_TACKLE, HOME, CENTRE_SPOT, 3},
                             {SHOOT_PUSH, HOME, {54, 13}, 4},
                             {CONNECT_BESIDE_GOAL_POST, HOME, {55, 13}, NOBODY},
                             {DEFENCE_TACKLE, HOME, CENTRE_SPOT, 99}});
    // A won tackle is worth 0.3 and would take 9.85 to 10.15, so the rating stops at 9.9. The wide
    // shot costs 0.5 and takes 0.2 to -0.3, where it stays.
    ratingOf(3) = 9.85f;
    ratingOf(4) = 0.2f;
    for (int index = first; index < first + 4; ++index)
        PlayersData::calPlayerRating(index);
    EXPECT_EQ(ratingOf(3), 9.9f);
    EXPECT_FLOAT_EQ(ratingOf(4), -0.3f);
}

TEST(Stamina, TheCostOfATicDependsOnThePartPlayedInIt) {
    // A player outside the action pays 80, which halves with the drain, and a keeper outside it
    // pays 40, which halves to 20. The one who acts pays a flat 40 at either drain. Being named in
    // the tic is not enough: index 9 pays the full 80 for an offside and a kick-off, and index 3
    // pays the flat 40 for a block but not for a tackle.
    const struct {
        TicStatus status;
        TeamType side;
        int player;
        double atFullDrain, atHalfDrain;
    } cases[] = {
        {SHOOT_GENERAL, HOME, 5, 80, 40},  {SHOOT_GENERAL, HOME, 9, 40, 40},    {SHOOT_GENERAL, AWAY, 0, 40, 20},
        {ATTACK_OFFSIDE, HOME, 9, 80, 40}, {STOP_KICK_OFF, HOME, 9, 80, 40},    {STOP_THROW_IN, HOME, 9, 40, 40},
        {DEFENCE_TACKLE, AWAY, 3, 80, 40}, {DEFENCE_BLOCKING, AWAY, 3, 40, 40}, {CONNECT_GK_PUNCHING, AWAY, 0, 40, 40},
    };
    for (const auto& [status, side, player, atFullDrain, atHalfDrain] : cases) {
        const Effort effort =
            effortOf({.attack = HOME, .curr = status, .bi = 9, .di = 3}, side, player, player == KEEPER_INDEX);
        EXPECT_DOUBLE_EQ(staminaCost(effort, 60, 100), atFullDrain) << static_cast<int>(status);
        EXPECT_DOUBLE_EQ(staminaCost(effort, 60, 50), atHalfDrain) << static_cast<int>(status);
    }
}

TEST_F(Books, StaminaDrainsInPlayAndComesBackInTheBreaks) {
    const int sentOff = 5, substitute = 12;
    // Two yellow cards make a player count as sent off, so his stamina has to stay as it is, in
    // play and in the breaks.
    Squads::_mapPlayersYellowCard[Squads::_vecMyTeamPlayerID[sentOff]] = 2;
    // 30 is less than the cost of a single tic, so player 1 must land on 0 and not below it.
    staminaOf(1) = staminaOf(sentOff) = staminaOf(substitute) = 30;
    updateStamina(1);
    EXPECT_EQ(staminaOf(1), 0);

    // Set only after the tic in play, so the breaks start from exactly 9500 and the recovery runs
    // into the ceiling of 10000.
    staminaOf(2) = 9500;
    updateStamina(end1stHalf);
    updateStamina(end2ndHalf);
    updateStamina(end2ndHalf + 1);
    // The three updates together bring back 1500 from 0.
    EXPECT_EQ(staminaOf(1), 1500);
    EXPECT_EQ(staminaOf(2), 10000);
    EXPECT_EQ(staminaOf(sentOff), 30);
    EXPECT_EQ(staminaOf(substitute), 30);
}

TEST_F(Books, APlayerWithoutStaminaIsNotTakenForASpentOne) {
    const int unknown = 6, sentOff = 5;
    Squads::_mapPlayersYellowCard[Squads::_vecMyTeamPlayerID[sentOff]] = 2;
    // Erased, not set to 0: a spent player has an entry of 0, an unknown one has no entry.
    for (const int index : {unknown, sentOff})
        Squads::_mapPlayersHealth.erase(Squads::_vecMyTeamPlayerID[index]);
    updateStamina(1);
    // The update must not create the entry in passing. A zero made that way would put the player
    // among the tired ones.
    EXPECT_FALSE(Squads::_mapPlayersHealth.contains(Squads::_vecMyTeamPlayerID[unknown]));
    EXPECT_FALSE(Squads::_mapPlayersHealth.contains(Squads::_vecMyTeamPlayerID[sentOff]));
    EXPECT_THAT(myTiredPlayers(), testing::IsEmpty());
}

TEST_F(Books, ATiredPlayersMarkerBlinksOnceAndStays) {
    const platform::Node& marker = *layer().tokenOf(HOME, 4)->childByTag(4);
    const platform::Node& neighbours = *layer().tokenOf(HOME, 3)->childByTag(3);
    staminaOf(4) = 4001;
    // Player 6 is spent as well, but his token is given up before the playback starts, so his
    // marker has no token to appear on.
    staminaOf(6) = 0;
    staminaOf(3) = 10000;
    layer().giveUpToken(HOME, 6);

    ASSERT_TRUE(playUntil(0));
    EXPECT_TRUE(marker.isVisible());
    run(0.75f);
    EXPECT_FALSE(marker.isVisible());
    run(2.5f);
    EXPECT_TRUE(marker.isVisible());
    // At 3.25 s the marker is visible with no action left running, so the blinking is over and
    // this is not just one of its visible phases.
    EXPECT_EQ(marker.runningActions(), 0u);
    EXPECT_FALSE(neighbours.isVisible());
}

TEST_F(Books, AGoalsBonusesArePaidOnceToThoseWhoEarnedThem) {
    const int first = stage({{ATTACT_SHORT_PASS, HOME, {45, 17}, 7},
                             {SHOOT_PUSH, HOME, {54, 17}, 9},
                             {CONNECT_GOAL_IN, HOME, {55, 17}, 9},
                             {INTERRUPT_PLAY},
                             {ATTACT_DRIBBLE},
                             {SHOOT_PUSH, HOME, {54, 17}, 9},
                             {CONNECT_GOAL_IN, HOME, {55, 17}, 9},
                             {ATTACT_DRIBBLE}});
    // The change swaps squad places 9 and 14. From then on index 14 reaches the scorer who went
    // off, and index 9 the man who came on for him.
    editTic(first + 3, [](tic& echo) { echo.icp = {{.team = HOME, .in = 14, .out = 9}}; });
    ASSERT_TRUE(playUntil(first + 4));

    // The substitute has taken over index 9 by now.
    const auto ratings = [] { return std::array{ratingOf(7), ratingOf(14), ratingOf(9)}; };
    // Taken after the playback but before the first reading of the record, so the differences
    // below hold nothing but bonuses.
    const auto [assistant, scorer, substitute] = ratings();
    // Read twice on purpose: a bonus paid again would show as 2 and 4 instead of 1 and 2.
    fullTime();
    fullTime();
    EXPECT_EQ(ratings(), (std::array{assistant + 1, scorer + 2, substitute}));

    ASSERT_TRUE(playUntil(first + 7));
    const auto later = ratings();
    fullTime();
    // The second goal follows a dribble, so no assist is paid. Its 2 points go to the substitute,
    // who holds index 9 by then, and the first goal's bonuses are not paid again.
    EXPECT_EQ(ratings(), (std::array{later[0], later[1], later[2] + 2}));
}

TEST_F(Books, AGoalIsPaidOnceItHasBeenSeenAndOnlyForChangesThatWereMade) {
    const int first = stage({{ATTACT_DRIBBLE},
                             {ATTACT_SHORT_PASS, HOME, {45, 17}, 7},
                             {SHOOT_PUSH, HOME, {54, 17}, 9},
                             {CONNECT_GOAL_IN, HOME, {55, 17}, 9},
                             {ATTACT_DRIBBLE}});
    ASSERT_TRUE(playUntil(first));
    // An echo that lands behind the playback is never applied: the scorer is still on the pitch.
    editTic(first, [](tic& echo) {
        echo.curr = INTERRUPT_PLAY;
        echo.icp = {{.team = HOME, .in = 14, .out = 9}};
    });
    const auto ratings = [] { return std::array{ratingOf(7), ratingOf(9), ratingOf(14)}; };

    ASSERT_TRUE(playUntil(first + 3));
    const auto [assistant, scorer, substitute] = ratings();
    fullTime();
    // While the goal's own tic is still the one on show, only the assist has been paid. The
    // scorer's 2 points follow when the playback reaches first + 4, and the assist then stays at
    // 1.
    EXPECT_EQ(ratings(), (std::array{assistant + 1, scorer, substitute}));

    ASSERT_TRUE(playUntil(first + 4));
    fullTime();
    EXPECT_EQ(ratings(), (std::array{assistant + 1, scorer + 2, substitute}));
}

TEST(LateViewer, EarnsTheGoalBonusesOfTheTicsThatHeSkipped) {
    // Joining at the break skips both sides' goals of the first half.
    const auto paidRatings = [](bool late, int shown) {
        Viewing viewing;
        if (late)
            viewing.joinAt(viewing.servers.match().find(standin::Status::END_FIRST_HALF) + 5);
        EXPECT_TRUE(viewing.kickOff());
        GameLayer::instantMatchSpeedUp(8);
        // The late viewer reports the tic where he landed, and the other one is played up to that
        // same tic. Hence the late run has to come first.
        shown = late ? TicList::currTicInt.load() : shown;
        EXPECT_TRUE(Viewing::playUntil(shown));
        const std::map<int, float> unpaid = Squads::_mapPlayersRate;
        MatchRecords::getGameRecordVector();
        // Makes sure that a bonus was paid at all; without one, the two viewers could agree for no
        // good reason.
        EXPECT_NE(Squads::_mapPlayersRate, unpaid);
        return std::pair(shown, Squads::_mapPlayersRate);
    };
    const auto [shown, late] = paidRatings(true, 0);
    EXPECT_EQ(paidRatings(false, shown).second, late);
}

/// What a viewer's full-time record tells: both teams' lines, my players' ratings with the goal bonuses paid, the best
/// player where the rule makes him one of mine, and the shoot-out's last board. My side plays at home.
struct FullTime {
    // My line comes first, then theirs. Figure 1 of a line is its shots, by which the tests make
    // sure that a match had something to book.
    std::vector<std::array<int, 12>> teams;
    std::map<int, float> ratings;
    int best = NOBODY;
    std::optional<std::pair<Host::PenaltyRow, Host::PenaltyRow>> board;
    /// The final whistle's, with the shoot-out's tally.
    std::string lastLine;

    // Building this changes the match state, since reading the record pays the bonuses. It must
    // therefore be built while the viewing is still alive and at the tic that is to be compared.
    explicit FullTime(const Viewing& viewing) {
        const _gameRecord record = MatchRecords::getGameRecordVector().at(0);
        ratings = Squads::_mapPlayersRate;
        // The bonuses are paid once.
        MatchRecords::getGameRecordVector();
        EXPECT_EQ(Squads::_mapPlayersRate, ratings);
        const _record &mine = record.home.at(0), &theirs = record.away.at(0);
        teams = {figuresOf(mine), figuresOf(theirs)};
        // Level scores go to my side from equal possession upwards. In the other cases the best
        // player is an opponent who depends on a random draw, so two viewers may differ there and
        // he is left as NOBODY.
        if (mine.score > theirs.score || (mine.score == theirs.score && mine.possession >= theirs.possession))
            best = mine.bestPlayerId;
        const HostNotes notes = viewing.host.notes();
        if (!notes.penaltyBoards.empty())
            board = notes.penaltyBoards.back();
        if (!notes.lines.empty())
            lastLine = notes.lines.back().text;
    }
    // The ratings are compared as exact floats, so a viewer who skipped must arrive at the very
    // same values, not just close to them.
    bool operator==(const FullTime&) const = default;
};

// GoogleTest finds this by its name and parameter types and uses it to print a failed comparison
// in readable form.
void PrintTo(const FullTime& books, std::ostream* out) {
    *out << testing::PrintToString(books.teams) << ", best " << books.best << ", " << books.ratings.size()
         << " ratings, last line " << books.lastLine;
}

// Gives the measure for viewers who missed the match. The viewing ends on return, and the result
// outlives it because it holds copies.
FullTime watchedFullTime(const standin::MatchOptions& match) {
    Viewing viewing(match);
    EXPECT_TRUE(viewing.kickOff());
    GameLayer::instantMatchSpeedUp(8);
    EXPECT_TRUE(viewing.playToTheEnd());
    return FullTime(viewing);
}

TEST(ViewerWhoPlaysNoTic, SkippingHalfWayHasTheBooksOfTheMatchAsFarAsItHasGone) {
    // The clock puts the match a little after my side's first goal, and the host asks for its result at once.
    Viewing skipping;
    // A copy, so that the iterator below and the later checks do not depend on the viewing, which
    // is ended half-way through the test.
    const std::vector<standin::Tic> tics = skipping.servers.match().tics;
    const auto myFirstGoal = std::ranges::find_if(tics, [](const standin::Tic& step) {
        return step.curr == standin::Status::CONNECT_GOAL_IN && step.attack == standin::Side::Home;
    });
    ASSERT_NE(myFirstGoal, tics.end());
    skipping.information.speed = 20;
    const int landing = skipping.joinAt(static_cast<int>(myFirstGoal - tics.begin()) + 10);
    ASSERT_TRUE(skipping.setUp());
    // The result is asked for only after the opening packet has been read, since the books are
    // made from its tics.
    ASSERT_TRUE(eventually(TicList::isOpeningReadThrough));
    MatchSettings::closePMV = true;
    ASSERT_TRUE(Viewing::runUntil([&] { return skipping.host.noted(&HostNotes::ends) > 0; }, 5));
    // The playback still stands where it landed, so the figures cannot come from tics that were
    // played.
    ASSERT_EQ(TicList::currTicInt, landing);
    EXPECT_THAT(skipping.host.notes().lines, testing::IsEmpty());
    const FullTime skipped(skipping);
    // Playback position, counters and squads are static and shared by both viewings, so the first
    // one is ended before the second begins.
    skipping.end();

    // One who watched up to the tic before: tic `landing` − 1 earns no goal bonus that he would be paid later.
    ASSERT_NE(tics.at(landing - 1).curr, standin::Status::CONNECT_GOAL_IN);
    ASSERT_NE(tics.at(landing - 1).next, standin::Status::CONNECT_GOAL_IN);
    Viewing watching;
    ASSERT_TRUE(watching.kickOff());
    GameLayer::instantMatchSpeedUp(8);
    ASSERT_TRUE(Viewing::playUntil(landing - 1));
    const FullTime watched(watching);
    EXPECT_EQ(skipped.teams, watched.teams);
    EXPECT_EQ(skipped.ratings, watched.ratings);
    // Equal books would prove little if they were empty.
    EXPECT_GT(skipped.teams[0][1], 0) << "shots";
}

/// How a viewer comes after the end.
enum class AfterTheEnd { OPENS_IT, SKIPS_IT, IS_SENT_IT_AGAIN_DURING_THE_KICK_OFF };

class ViewerAfterTheEnd : public testing::TestWithParam<standin::MatchOptions> {};

TEST_P(ViewerAfterTheEnd, HasTheFullTimeRecordOfOneWhoWatchedTheWholeMatch) {
    const FullTime watched = watchedFullTime(GetParam());
    ASSERT_GT(watched.teams[0][1] + watched.teams[1][1], 0) << "a match with shots";
    for (const AfterTheEnd way :
         {AfterTheEnd::OPENS_IT, AfterTheEnd::SKIPS_IT, AfterTheEnd::IS_SENT_IT_AGAIN_DURING_THE_KICK_OFF}) {
        SCOPED_TRACE(static_cast<int>(way));
        Viewing viewing(GetParam());
        // One hour is 3,600,000 ms, which puts the start far enough back for the match to be over.
        const std::int64_t anHourAgo = viewing.clock.nowMs() - 3'600'000;
        std::size_t linesHeard = 0;
        if (way == AfterTheEnd::IS_SENT_IT_AGAIN_DURING_THE_KICK_OFF) {
            ASSERT_TRUE(viewing.kickOff() && Viewing::playUntil(0));
            // Counted after tic 0 has played, so the lines of the kick-off are not mistaken for
            // ones that the packet brought.
            linesHeard = viewing.host.notes().lines.size();
            // This viewer is already set up, so the start time is changed in the live settings.
            // The other two get it through the information that they are set up with.
            MatchSettings::startTime = anHourAgo;
            ASSERT_TRUE(
                TicPacketReader::parsingJSONDataRapid(standin::ticPacket(viewing.servers.match().tics).c_str()));
        } else {
            viewing.information.startTime = anHourAgo;
            viewing.information.speed = way == AfterTheEnd::SKIPS_IT ? 20 : 1;
            ASSERT_TRUE(viewing.setUp());
            ASSERT_TRUE(eventually(TicList::isOpeningReadThrough));
            MatchSettings::actualStart = MatchSettings::closePMV = true;
        }
        ASSERT_TRUE(Viewing::runUntil([&] { return viewing.host.noted(&HostNotes::ends) > 0; }, 5));
        EXPECT_EQ(FullTime(viewing), watched);
        // Of all that he missed he hears only the final whistle's line: the rest is long over.
        EXPECT_EQ(viewing.host.notes().lines.size(), linesHeard + 1);
        // Whatever the books put up on the way goes with the rest.
        EXPECT_EQ(viewing.layer().children().size(), 1);
    }
}

TEST(LateViewer, StillHearsOfTheSubstitutionsThatHeMissed) {
    // Unlike one who comes after the end: the match is still on, and they shape what he sees.
    Viewing viewing;
    const std::vector<standin::Tic> tics = viewing.servers.match().tics;
    const int joined = viewing.joinAt(sizeOf(tics) - 10);
    std::size_t missed = 0;
    // Counts the substitutions of the tics before the landing, from 0 to joined - 1. A tic without
    // a change adds nothing.
    for (const standin::Tic& step : tics | std::views::take(joined))
        missed += step.change ? step.change->substitutions.size() : 0;
    ASSERT_GT(missed, 0u);
    ASSERT_TRUE(viewing.kickOff() && Viewing::playUntil(joined));
    // A line counts as a substitution when its parameters hold a key that starts with In, opening
    // quote included.
    const auto toldOfASubstitution = [](const SpokenLine& line) {
        return line.parameters.find("\"In") != std::string::npos;
    };
    const std::vector<SpokenLine> lines = viewing.host.notes().lines;
    EXPECT_EQ(static_cast<std::size_t>(std::ranges::count_if(lines, toldOfASubstitution)), missed);
}

// The seed becomes part of the test's name. GoogleTest wants such names to be unique, so no two
// named matches may share a seed.
INSTANTIATE_TEST_SUITE_P(Of, ViewerAfterTheEnd, testing::ValuesIn(standin::NAMED_MATCHES),
                         [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

TEST(ViewerWhoPlaysNoTic, HearsOfTheEndOnlyOnceThePacketThatBringsItHasBeenReadThrough) {
    const FullTime watched = watchedFullTime(standin::LEAGUE_MATCH);
    const struct {
        const char* way;
        int speed;
        /// What keeps the packet from being read through: the host shows its clock slowly, or it comes late.
        bool slowClock, lateServer, released;
    } ways[] = {
        {"opens a finished match", 1, true, false, true},
        {"skips it, and the host is slow", 20, true, false, true},
        {"skips it, and the server is slow", 20, false, true, true},
        {"skips it, and the server never answers", 20, false, true, false},
    };
    for (const auto& [way, speed, slowClock, lateServer, released] : ways) {
        SCOPED_TRACE(way);
        // Declared before the viewing, so it is destroyed after it: the host's clock callback
        // refers to it for as long as the viewing lives.
        HeldCall busyHost;
        Viewing viewing;
        viewing.information.speed = speed;
        viewing.information.startTime = viewing.clock.nowMs() - 3'600'000;
        if (slowClock)
            viewing.host.duringClock = [&] { busyHost.enter(); };
        if (lateServer)
            viewing.servers.misbehave({standin::Step::Login, standin::Mishap::Hold});
        ASSERT_TRUE(viewing.setUp());
        // Asked for while the packet is still held up, unlike in the tests above, so the request
        // has to wait for the reading.
        MatchSettings::closePMV = true;
        // Without this wait the run below could pass before the host had begun to hold the reader,
        // and would then prove nothing.
        ASSERT_TRUE(!slowClock || eventually([&] { return busyHost.isHolding(); }));

        // The finished match's check runs once a second, and the skip's end is due after 3.2 s. A slow host is given
        // longer than a silent server would be.
        Viewing::run(slowClock ? 40 : 5);
        EXPECT_EQ(viewing.host.notes().ends, 0);
        if (!released) {
            // With the 5 seconds before, the server has been silent for 35. The viewer gets one
            // error and still no end, because there is no result to show.
            Viewing::run(30);
            EXPECT_EQ(viewing.host.notes().ends, 0);
            EXPECT_THAT(viewing.host.notes().errors, testing::ElementsAre("Connection Bad"));
            continue;
        }
        EXPECT_THAT(viewing.host.notes().errors, testing::IsEmpty());
        busyHost.release();
        viewing.servers.release();
        ASSERT_TRUE(eventually(TicList::isOpeningReadThrough));
        ASSERT_TRUE(Viewing::runUntil([&] { return viewing.host.noted(&HostNotes::ends) > 0; }, 5));
        EXPECT_EQ(TicList::currTicInt, TicList::TICSCOUNT);
        EXPECT_EQ(FullTime(viewing), watched);
    }
}

TEST_F(Books, TheBestPlayerFollowsTheResult) {
    // Two players share the top rating, and the expected index 4 shows that the lower index wins
    // the tie.
    ratingOf(4) = ratingOf(9) = 9.9f;
    const struct {
        int goalsFor, goalsAgainst, possession;
        TeamType side;
        int index;
    } cases[] = {{2, 1, 30, HOME, 4}, {1, 1, 50, HOME, 4}, {1, 1, 30, AWAY, 8}, {0, 2, 70, AWAY, 3}};
    for (const auto& [goalsFor, goalsAgainst, possession, side, index] : cases) {
        MatchCounters::_homeScore = goalsFor;
        MatchCounters::_awayScore = goalsAgainst;
        MatchCounters::_homePosPercent = possession;
        MatchCounters::_awayPosPercent = 100 - possession;
        // Scripted anew for each case, which also drops a draw that the last case left unused. The
        // same 8 leads to index 8 when the scores are level and to index 3 after a defeat.
        random.script({8});
        const _record record = fullTime();
        EXPECT_EQ(record.bestPlayerId, Squads::squadOf(side).id(index));
        EXPECT_EQ(record.bestPlayerName, Squads::squadOf(side).name(index));
    }
}

} // namespace
