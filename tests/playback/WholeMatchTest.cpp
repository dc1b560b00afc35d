// Matches from the kick-off, or from a late join, to whichever end they come to.

#include "platform/Director.h"
#include "presentation/Sounds.h"
#include "standins/server/Wire.h"
#include "support/Viewing.h"

#include <gmock/gmock.h>

#include <thread>

using enum TicStatus;
using standin::Status;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The ball, the assistants and the players that can be seen.
int figuresInSight(const GameLayer& layer) {
    // Figures are told from the pitch's other children by what they carry: a player has a glow and
    // an assistant a flag. Either counts even if that child itself is hidden.
    return static_cast<int>(std::ranges::count_if(layer._pitchLayer->children(), [](const auto& node) {
        return node->isVisible() &&
               (node->tag() == tags::BALL || node->childByTag(tags::GLOW) || node->childByTag(tags::OUT_FLAG_LEFT));
    }));
}

int figuresOf(const tic& step) {
    const auto playing = [](const teamPlayer& player) { return !player.isParked(); };
    // The 3 are the ball and the two assistants, so two full teams make 25. Parked players are not
    // on the pitch and do not count.
    return 3 + static_cast<int>(std::ranges::count_if(step.home, playing) + std::ranges::count_if(step.away, playing));
}

/// Plays on to the end, checking after each tic of open play that nobody is missing, lingering or out of this world.
void watchToTheEnd(Viewing& viewing) {
    const GameLayer& layer = viewing.layer();
    // A failed ASSERT leaves this function but not the test that called it. The tests therefore go
    // on to their own checks, which then fail as well.
    while (!closeGame) {
        const int next = TicList::ticCount;
        // The last tic has no successor, so the wait also ends when the game closes. Without that
        // it would run into its limit at the end of a good match.
        ASSERT_TRUE(Viewing::runUntil([next] { return TicList::ticCount > next || closeGame; }, 20)) << next;
        const TicCopy shown = TicList::shownTic();
        // Other tics are left out of the count, because players may be walking on or off or be
        // hidden there.
        if (isPass(shown->curr) || isShootOutKick(shown->curr) || shown->curr == STOP_KICK_OFF) {
            ASSERT_EQ(figuresInSight(layer), figuresOf(*shown)) << "tic " << next;
        }
        for (const auto& node : layer._pitchLayer->children())
            ASSERT_LT(node->position().length(), 2000) << "tic " << next << ", tag " << node->tag();
    }
    // The game may be closed before the host has been told, so the note is waited for.
    ASSERT_TRUE(Viewing::runUntil([&] { return viewing.host.noted(&HostNotes::ends) > 0; }, 5));
}

/// Nothing more may happen, even when the host lets the director run on and the server hangs up.
void expectEndedOnce(Viewing& viewing, int ends, std::size_t popups) {
    // Resuming, ten more seconds and a late error each give a second end or popup its chance. The
    // counts are totals for the match, so an error that a test reported earlier is included in
    // popups.
    platform::Director::instance().resume();
    Viewing::run(10);
    ErrorPopup::reportBadConnection(NetworkErrorCode::STOP_MATCH);
    EXPECT_EQ(viewing.host.notes().ends, ends);
    EXPECT_EQ(viewing.host.notes().errors.size(), popups);
    EXPECT_TRUE(closeGame);
}

// What two ways through the same match are compared by. It copies from static books and from the
// layer, so it must be made while that match's Viewing is still alive.
struct Books {
    std::vector<std::array<int, 12>> teams;
    std::map<int, float> ratings;
    std::pair<int, int> shootOut;

    explicit Books(const GameLayer& layer)
        : ratings(Squads::_mapPlayersRate), shootOut(layer._pkHomeGoals, layer._pkAwayGoals) {
        // Reads the first record, so at least one must have been booked: front() of an empty
        // vector is undefined.
        const _gameRecord record = MatchRecords::getHalfTimeRecordVector().front();
        teams = {figuresOf(record.home.front()), figuresOf(record.away.front())};
    }
};

TEST(WholeMatch, ALeagueMatchHasOneBreakAndEndsOnTheEmptyPitch) {
    Viewing viewing;
    ASSERT_TRUE(viewing.kickOff());
    watchToTheEnd(viewing);

    const HostNotes host = viewing.host.notes();
    const standin::Match match = viewing.servers.match();
    // The host is given the number of the break, counted from 0. A league match has just the one,
    // while a cup tie with extra time adds a 1.
    EXPECT_THAT(host.halfTimes, ElementsAre(0));
    EXPECT_EQ(host.scores.back(), std::pair(match.goals(standin::Side::Home), match.goals(standin::Side::Away)));
    EXPECT_EQ(host.clocks.back()[0], 90);
    EXPECT_EQ(host.gauges.back(), 0);
    expectEndedOnce(viewing, 1, 0);
    // Checked last, after the ten extra seconds, so that whatever still leaves the layer has had
    // time to go.
    EXPECT_EQ(viewing.layer().children().size(), 1);
}

TEST(WholeMatch, ACupTieGoesThroughExtraTimeToAShootOut) {
    Viewing viewing(standin::CUP_TIE);
    viewing.information.speed = 4;
    ASSERT_TRUE(viewing.kickOff());
    watchToTheEnd(viewing);

    // The expected score is counted from the server's own tics and not from the viewer's books. A
    // comparison that holds adds 1 to the side that took the kick.
    standin::PerSide<int> scored;
    for (const standin::Tic& step : viewing.servers.match().tics)
        scored[step.attack] += step.curr == Status::PENALTY_SHOOT_OUT_GOAL_IN;
    EXPECT_THAT(viewing.host.notes().halfTimes, ElementsAre(0, 1));
    EXPECT_THAT(viewing.host.notes().lines.back().text,
                HasSubstr("PK score is " + std::to_string(scored.home) + ":" + std::to_string(scored.away) + ", "));
    EXPECT_EQ(viewing.audio.notes().effects.back(), sound::FINAL_WHISTLE);
    expectEndedOnce(viewing, 1, 0);
}

TEST(WholeMatch, TheAssistantsComeBackOutForTheKickOffOrTheShootOut) {
    const struct {
        standin::MatchOptions match;
        Status periodEnd;
        /// Tics after the period's end: its restart shows them for a kick-off, and the shoot-out's first tic for that.
        int backAfter;
    } ends[] = {{standin::LEAGUE_MATCH, Status::END_FIRST_HALF, 0},
                {standin::CUP_TIE, Status::END_EXTRA_FIRST_HALF, 0},
                {standin::CUP_TIE, Status::END_EXTRA_SECOND_HALF, 1}};
    for (const auto& [match, periodEnd, backAfter] : ends) {
        SCOPED_TRACE(standin::nameOf(periodEnd));
        Viewing viewing(match);
        const int end = viewing.servers.match().find(periodEnd);
        // Joining three tics early saves playing the whole period and still shows the assistants
        // in their places before it ends.
        viewing.joinAt(end - 3);
        ASSERT_TRUE(viewing.kickOff() && Viewing::playUntil(end));
        const GameLayer& layer = viewing.layer();
        const auto inSight = [&] { return layer.topAssistant().isVisible() && layer.bottomAssistant().isVisible(); };
        // They must first be seen to leave. Otherwise the next wait would be over at once, with
        // the assistants still out from before the break.
        ASSERT_TRUE(Viewing::runUntil([&] { return !inSight(); }, 5));
        ASSERT_TRUE(Viewing::runUntil([&] { return inSight() || TicList::ticCount > end + 2; }, 20));
        // The counter is one ahead of the tic being played: after playing until tic 1 it stands at
        // 2. So end + 1 means that they are back during the period's last tic, and end + 2 during
        // the shoot-out's first. The wait above gives up beyond that, which shows a late return as
        // a wrong count.
        EXPECT_EQ(TicList::ticCount, end + 1 + backAfter);
    }
}

TEST(WholeMatch, AtSpeedTwentyItIsSkippedUnlessAnErrorEndsItFirst) {
    for (const bool fails : {false, true}) {
        Viewing viewing;
        viewing.information.speed = 20;
        ASSERT_TRUE(viewing.setUp());
        MatchSettings::closePMV = true;
        // The result that the end hands over is in the match's packet.
        ASSERT_TRUE(eventually(TicList::isOpeningReadThrough));
        if (fails)
            ErrorPopup::reportBadConnection(NetworkErrorCode::STOP_MATCH);
        // The end is due between 3.1 and 3.3 seconds, so the first look must find nothing and the
        // second must find it done.
        Viewing::run(3.1f);
        EXPECT_EQ(viewing.host.notes().ends, 0);
        Viewing::run(0.2f);
        // The flag serves as both counts: without the error there is 1 end and no popup, with it
        // no end and 1 popup.
        expectEndedOnce(viewing, !fails, fails);
        EXPECT_EQ(viewing.host.notes().kickOffs, 0);
    }
}

TEST(WholeMatch, EndsAfterTheLastTicWhateverThatIs) {
    for (const TicStatus last : {ATTACT_DRIBBLE, STOP_CORNER_KICK, DEFENCE_RED_CARD, END_FIRST_HALF,
                                 END_EXTRA_SECOND_HALF, PENALTY_SHOOT_OUT_GOAL_IN, CONNECT_GOAL_IN, INTERRUPT_PLAY}) {
        SCOPED_TRACE(static_cast<int>(last));
        Viewing viewing;
        ASSERT_TRUE(viewing.kickOff());
        // The staging returns the index of its first tic. If that is 5, the last one is at 6:
        // TICSCOUNT becomes 6 and the list is cut to 7 entries, so nothing follows the status
        // under test.
        TicList::TICSCOUNT = Viewing::stage({{ATTACT_DRIBBLE}, {last, TeamType::HOME, {54, 17}, 9, 3}}) + 1;
        TicList::_vecTics.resize(TicList::TICSCOUNT + 1);
        EXPECT_TRUE(viewing.playToTheEnd());
        expectEndedOnce(viewing, 1, 0);
    }
}

TEST(WholeMatch, AnErrorJustAfterTheKickOffIsNotTakenForTheEnd) {
    Viewing viewing;
    ASSERT_TRUE(viewing.kickOff());
    ASSERT_TRUE(Viewing::playUntil(1));
    ErrorPopup::reportBadConnection(NetworkErrorCode::STOP_MATCH);
    // The error has closed the game already, so the host hears of no end, and the second report in
    // here must not add a popup.
    expectEndedOnce(viewing, 0, 1);
    // Still the count that belongs to tic 1, although ten seconds have been run since.
    EXPECT_EQ(TicList::ticCount, 2);
}

TEST(WholeMatch, NonsenseFromTheServerDoesNotHoldUpPlay) {
    Viewing viewing;
    ASSERT_TRUE(viewing.kickOff());
    // A corner taken from inside the net that goes straight in, and a half-time that is announced but never comes.
    const int corner =
        Viewing::stage({{STOP_CORNER_KICK, TeamType::HOME, {57, 17}}, {CONNECT_GOAL_IN}, {ATTACT_DRIBBLE}});
    // The goal's tic announces a half-time, but the tic that really follows is the staged dribble.
    Viewing::editTic(corner + 1, [](tic& step) { step.next = END_FIRST_HALF; });
    // The flag must be seen up first, or finding it down later would prove nothing. If it stayed
    // up, play would be taken to be in an interval that never comes.
    ASSERT_TRUE(Viewing::runUntil([] { return MatchFlags::m_bExecHalfTime.load(); }, 10));
    ASSERT_TRUE(Viewing::playUntil(corner + 2));
    EXPECT_FALSE(MatchFlags::m_bExecHalfTime);
}

TEST(Interval, LastsEightSecondsAndRestartsTheClockAndTheCrowd) {
    Viewing viewing;
    const int halfTime = viewing.servers.match().find(Status::END_FIRST_HALF);
    viewing.joinAt(halfTime - 4);
    ASSERT_TRUE(viewing.kickOff());
    ASSERT_TRUE(Viewing::playUntil(halfTime));

    // The times add up: nothing is announced by 1.9 seconds, the interval is still on at 7.9, and
    // it must be over by 8.1.
    Viewing::run(1.9f);
    EXPECT_THAT(viewing.host.notes().halfTimes, ElementsAre());
    Viewing::run(6);
    EXPECT_THAT(viewing.host.notes().halfTimes, ElementsAre(0));
    EXPECT_EQ(figuresInSight(viewing.layer()), 0);
    EXPECT_TRUE(MatchFlags::m_bExecHalfTime);
    EXPECT_EQ(viewing.audio.notes().music, sound::INTERVAL_MUSIC);

    ASSERT_TRUE(Viewing::runUntil([] { return !MatchFlags::m_bExecHalfTime; }, 0.2f));
    // The clock goes on from 45 minutes, whatever it had reached before the break.
    EXPECT_NEAR(MatchCounters::_matchTime, 45 * 60, 1);
    // Everyone is back: 22 players, two assistants and the ball.
    EXPECT_EQ(figuresInSight(viewing.layer()), 25);
    ASSERT_TRUE(Viewing::playUntil(halfTime + 1));
    EXPECT_EQ(viewing.audio.notes().music, sound::CROWD_LOOP);
}

TEST(Interval, TheRestartCutsALongWalkOffShortAndLeavesASentOffPlayerGone) {
    Viewing viewing;
    ASSERT_TRUE(viewing.kickOff());
    // The card's tic belongs to HOME, and it is the opponent it names, AWAY's player 3, who is
    // sent off. The far corners {2, 2} and {52, 32} make for a long way between two tics.
    const int card = Viewing::stage({{DEFENCE_RED_CARD, TeamType::HOME, {2, 2}, 9, 3},
                                     {STOP_FREE_KICK, TeamType::HOME, {2, 2}},
                                     {END_EXTRA_FIRST_HALF, TeamType::HOME, {52, 32}},
                                     {STOP_KICK_OFF}});
    ASSERT_TRUE(Viewing::playUntil(card + 2));
    // Makes sure that the walk is a long one, since a short one would be over before the restart
    // and test nothing.
    ASSERT_GT(longlongPassType, 2);
    EXPECT_EQ(viewing.layer().eyesOf(TeamType::AWAY, 3), nullptr);
    ASSERT_TRUE(Viewing::playUntil(card + 4));
    Viewing::run(2);
    // One fewer than the full 25: the restart brings back everybody but the player who was sent
    // off.
    EXPECT_EQ(figuresInSight(viewing.layer()), 24);
}

struct Join {
    const char* name;
    standin::MatchOptions match;
    /// He joins so many tics after the first one of this status.
    Status after;
    // May be negative: -1 after GAME_END is the last tic before it.
    int tics;
};

class LateJoin : public testing::TestWithParam<Join> {};

TEST_P(LateJoin, SeesTheSamePlayersAndEndsWithTheSameBooks) {
    // Plays a whole match in a Viewing of its own, which is gone on return. What is compared has
    // to be copied out before that, because the second run fills the same static books.
    const auto booksAfterJoining = [](bool late) {
        Viewing viewing(GetParam().match);
        const int index = viewing.servers.match().find(GetParam().after) + GetParam().tics;
        if (late)
            viewing.joinAt(index);
        EXPECT_TRUE(viewing.kickOff());
        EXPECT_EQ(TicList::currTicInt, late ? index : 0);
        // Checked before the speed is raised, while the tic he joined at is still the one shown.
        EXPECT_EQ(figuresInSight(viewing.layer()), figuresOf(*TicList::shownTic()));
        GameLayer::instantMatchSpeedUp(8);
        watchToTheEnd(viewing);
        expectEndedOnce(viewing, 1, 0);
        return std::pair(Books(viewing.layer()), Squads::_playerSkill);
    };
    const auto [punctual, punctualSkills] = booksAfterJoining(false);
    const auto [late, lateSkills] = booksAfterJoining(true);
    EXPECT_EQ(late.teams, punctual.teams);
    EXPECT_EQ(late.ratings, punctual.ratings);
    EXPECT_EQ(late.shootOut, punctual.shootOut);
    EXPECT_EQ(lateSkills, punctualSkills);
}

// The joins fall where catching up could book something twice or not at all: on a card, just after
// it, on a period's end, and in the shoot-out. The names become part of the test's name, so they
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(At, LateJoin,
                         testing::Values(Join{"OpenPlay", standin::LEAGUE_MATCH, Status::END_FIRST_HALF, 150},
                                         Join{"AStoppage", standin::DERBY, Status::DEFENCE_RED_CARD, 1},
                                         Join{"ACard", standin::DERBY, Status::DEFENCE_RED_CARD, 0},
                                         Join{"APeriodEnd", standin::DERBY, Status::END_FIRST_HALF, 0},
                                         Join{"TheLastPlay", standin::DERBY, Status::GAME_END, -1},
                                         Join{"TheShootOut", standin::CUP_TIE, Status::PENALTY_SHOOT_OUT_START, 7}),
                         [](const auto& info) { return info.param.name; });

TEST(LateViewer, TheInjuryOfTheLastSkippedTicCountsOnce) {
    standin::Match match = standin::generateMatch();
    // Tic 19 is the last that a viewer who joins at 20 does not see played.
    match.tics[19].injury = standin::Who{standin::Side::Home, 5};
    Viewing viewing(match);
    viewing.joinAt(20);
    ASSERT_TRUE(viewing.kickOff());
    ASSERT_EQ(TicList::currTicInt, 20);
    const std::vector<int>& skills = Squads::_playerSkill.at(Squads::mySquad().ids[5]);
    // Copied as a number, because skills refers to the entry that the injury is about to lower. A
    // 75 must become 52; counted twice, it would be 36.
    const int fit = skills.front();
    ASSERT_TRUE(Viewing::playUntil(21));
    EXPECT_EQ(Squads::_playerSkill.at(Squads::mySquad().ids[5]).front(), static_cast<int>(fit * 0.7));
}

/// How a viewer comes to tic 40: by opening the match there, or on time and sent the match again by a reconnect.
enum class Arrival { JOINED, RESENT_AFTER_THE_KICK_OFF, RESENT_WHILE_IT_IS_PLAYED };

TEST(LateViewer, SentTheMatchAgainDuringTheKickOffKeepsTheBooksOfOneWhoJoinedThere) {
    static constexpr int JOINED = 40;
    const auto booksAfterJoining = [](const standin::Match& match, Arrival arrival) {
        Viewing viewing(match);
        viewing.joinAt(JOINED);
        // The start that puts him at tic 40 is kept here, because the viewer who arrives on time
        // has it overwritten below.
        const std::int64_t late = viewing.information.startTime;
        const std::string packet = standin::ticPacket(viewing.servers.match().tics);
        // Once play has begun, the tic timer alone moves the play on: the packet only leaves it the join.
        const auto readAgain = [&] {
            MatchSettings::startTime = late;
            const auto playback = [] {
                // All that the tic timer moves. It is read before and after the packet, and any
                // difference means that the packet has moved play as well.
                return std::tuple(TicList::currTicInt.load(), TicList::ticCount.load(), startedGame.load(),
                                  MatchCounters::_matchTime.load());
            };
            const auto before = playback();
            EXPECT_TRUE(TicPacketReader::parsingJSONDataRapid(packet.c_str()));
            EXPECT_EQ(playback(), before);
        };
        if (arrival == Arrival::JOINED) {
            EXPECT_TRUE(viewing.kickOff());
        } else {
            viewing.information.startTime = viewing.clock.nowMs();
            EXPECT_TRUE(viewing.kickOff());
            if (arrival == Arrival::RESENT_AFTER_THE_KICK_OFF) {
                EXPECT_TRUE(Viewing::playUntil(0));
                readAgain();
            } else {
                // Between the kick-off's books and its end, from inside the host's first line of it.
                viewing.host.duringLine = [&, once = true]() mutable {
                    // The host is called for later lines too, so the flag is dropped before the
                    // packet is read: a line that the reading itself brings cannot start it again.
                    if (std::exchange(once, false))
                        readAgain();
                };
                EXPECT_TRUE(Viewing::playUntil(0));
                // Without a line the packet would never have been read again, and this case would
                // pass untested.
                EXPECT_FALSE(viewing.host.notes().lines.empty());
            }
        }
        // However he came, tic 40 is the first that he is shown after the kick-off.
        EXPECT_TRUE(Viewing::runUntil([] { return TicList::currTicInt > 0; }));
        EXPECT_EQ(TicList::currTicInt, JOINED);
        EXPECT_TRUE(Viewing::playUntil(JOINED + 2));
        const std::array<int, 4> clock = viewing.host.notes().clocks.back();
        // At 16.6 seconds a tic, tic 40 stands at 664 seconds, which is 11:04. A clock that had
        // gone on from the kick-off would be far below it.
        EXPECT_GE(clock[0] * 60 + clock[1], static_cast<int>(JOINED * 16.6f));
        return std::tuple(Books(viewing.layer()), Squads::_playerSkill, Squads::_mapPlayersHealth,
                          Squads::_vecMyTeamPlayerID);
    };
    // The kick-off is booked once, and so is a change that its tic carries: a substitution made twice is undone.
    standin::Match echoedAtKickOff = standin::generateMatch();
    echoedAtKickOff.tics[0].curr = Status::INTERRUPT_PLAY;
    // Player 13 comes on for player 4. Made a second time, the exchange would put 4 back, and the
    // order of ids compared below would show it.
    echoedAtKickOff.tics[0].change = standin::Change{.substitutions = {{.out = 4, .in = 13}}};
    for (const standin::Match& match : {standin::generateMatch(), echoedAtKickOff}) {
        SCOPED_TRACE(match.tics[0].change ? "a substitution at the kick-off" : "a plain kick-off");
        const auto [joined, joinedSkills, joinedStamina, joinedIds] = booksAfterJoining(match, Arrival::JOINED);
        for (const Arrival arrival : {Arrival::RESENT_AFTER_THE_KICK_OFF, Arrival::RESENT_WHILE_IT_IS_PLAYED}) {
            SCOPED_TRACE(arrival == Arrival::RESENT_AFTER_THE_KICK_OFF ? "after" : "while it is played");
            const auto [resent, resentSkills, resentStamina, resentIds] = booksAfterJoining(match, arrival);
            EXPECT_EQ(resent.teams, joined.teams);
            EXPECT_EQ(resent.ratings, joined.ratings);
            EXPECT_EQ(resentSkills, joinedSkills);
            EXPECT_EQ(resentIds, joinedIds);
            // An echo that is played comes after the books of its tic, one that is caught up on before them. The two
            // men exchanged at the kick-off share out its stamina differently either way.
            if (!match.tics[0].change)
                EXPECT_EQ(resentStamina, joinedStamina);
        }
    }
}

TEST(LateViewer, TheHostIsLeftWithTheScoreOfAGoalThatCameWhileItShowedTheClock) {
    for (const bool resent : {true, false}) {
        SCOPED_TRACE(resent ? "sent again after the kick-off" : "a first packet after the pre-match view is closed");
        // Declared before the Viewing, so it is destroyed after it: the host's callback holds a
        // reference to it.
        HeldCall busyHost;
        Viewing viewing;
        const std::vector<standin::Tic> tics = viewing.servers.match().tics;
        int goal = 0;
        // Looks for the first goal that can be joined exactly. joinAt returns the tic it really
        // reaches and also sets the start time, so the search stops at once and leaves the start
        // of the goal it chose.
        for (int index = 1; index < sizeOf(tics) && goal == 0; ++index)
            if (tics[index].curr == Status::CONNECT_GOAL_IN && viewing.joinAt(index) == index)
                goal = index;
        ASSERT_GT(goal, 0);
        // The clock that a packet brings is shown on the reader's thread, slowly; the main thread plays on meanwhile.
        viewing.host.duringClock = [&] { busyHost.enter(); };
        std::atomic<bool> read = false;
        std::thread reader;
        if (resent) {
            const std::int64_t late = std::exchange(viewing.information.startTime, viewing.clock.nowMs());
            ASSERT_TRUE(viewing.kickOff() && Viewing::playUntil(0));
            MatchSettings::startTime = late;
            // The packet and the match's serial are copied here, while this match is certainly the
            // current one. The flag is shared by reference, so the thread has to be joined before
            // it goes out of scope.
            reader = std::thread([packet = standin::ticPacket(tics), serial = matchSerial.load(), &read] {
                TicPacketReader::parsingJSONDataRapid(packet.c_str(), serial);
                read = true;
            });
        } else {
            ASSERT_TRUE(viewing.setUp());
            MatchSettings::actualStart = MatchSettings::closePMV = true;
        }
        // A reader that finishes without being held must end the wait as well, or the test would
        // hang on it until the limit.
        ASSERT_TRUE(eventually([&] { return busyHost.isHolding() || read; }));
        // The main thread plays on while the older call is still held, so that call returns after
        // the host may have had a newer score.
        Viewing::run(5);
        busyHost.release();
        if (reader.joinable())
            reader.join();

        ASSERT_TRUE(Viewing::playUntil(goal + 2));
        Viewing::run(1);
        const auto goalsBy = [&](standin::Side side) {
            // Counts up to and including the goal's own tic, hence the + 1 on the excluded end.
            return static_cast<int>(std::count_if(tics.begin(), tics.begin() + goal + 1, [side](const standin::Tic& t) {
                return t.curr == Status::CONNECT_GOAL_IN && t.attack == side;
            }));
        };
        EXPECT_EQ(viewing.host.notes().scores.back(),
                  std::pair(goalsBy(standin::Side::Home), goalsBy(standin::Side::Away)));
    }
}

TEST(LateViewer, WaitsForAHostThatIsSlowToShowWhereHeJoinedWithoutCallingItABadConnection) {
    HeldCall busyHost;
    Viewing viewing;
    const int joined = viewing.joinAt(40);
    viewing.host.duringClock = [&] { busyHost.enter(); };
    ASSERT_TRUE(viewing.setUp());
    MatchSettings::actualStart = MatchSettings::closePMV = true;
    ASSERT_TRUE(eventually([&] { return busyHost.isHolding(); }));
    // Longer than a kick-off waits for a server that sends nothing.
    Viewing::run(40);
    EXPECT_EQ(viewing.host.notes().kickOffs, 0);
    EXPECT_THAT(viewing.host.notes().errors, ElementsAre());

    busyHost.release();
    ASSERT_TRUE(eventually(TicList::isOpeningReadThrough));
    // The kick-off that was held back must come once the host has answered: waiting has not spoilt
    // the match.
    ASSERT_TRUE(Viewing::runUntil([&] { return viewing.host.noted(&HostNotes::kickOffs) > 0; }, 5));
    ASSERT_TRUE(Viewing::playUntil(joined + 1));
    // Whatever goes wrong later still gets its popup.
    ErrorPopup::reportBadConnection(NetworkErrorCode::STOP_MATCH);
    EXPECT_THAT(viewing.host.notes().errors, ElementsAre("Connection Bad"));
}

TEST(LateViewer, WhoLeavesAFinishedMatchWhileItsClockIsShownHearsNothingMoreOfIt) {
    HeldCall busyHost;
    Viewing viewing;
    const std::vector<standin::Tic> tics = viewing.servers.match().tics;
    // Without a goal the old match would also stand at 0:0, and a score that leaked from it could
    // not be told from the new one.
    ASSERT_GT(std::ranges::count(tics, Status::CONNECT_GOAL_IN, &standin::Tic::curr), 0);
    // An hour ago in milliseconds, by which time the match is over.
    viewing.information.startTime = viewing.clock.nowMs() - 3'600'000;
    viewing.host.duringClock = [&] { busyHost.enter(); };
    // Its packet is read on a thread of the test's, which the held call keeps in the middle of the join.
    viewing.servers.misbehave({standin::Step::Login, standin::Mishap::Hold});
    ASSERT_TRUE(viewing.setUp());
    std::thread reader([packet = standin::ticPacket(tics), serial = matchSerial.load()] {
        TicPacketReader::parsingJSONDataRapid(packet.c_str(), serial);
    });
    ASSERT_TRUE(eventually([&] { return busyHost.isHolding(); }));

    // He leaves it for the next match, which starts now.
    viewing.end();
    viewing.information.startTime = viewing.clock.nowMs();
    // Notes that the old match has already left would otherwise be taken for the new one's.
    viewing.host.forget();
    ASSERT_TRUE(viewing.kickOff());
    // Released only now, so that the old reader wakes up in the middle of the next match, still
    // carrying the serial of the one he left.
    busyHost.release();
    reader.join();
    ASSERT_TRUE(Viewing::playUntil(1));
    EXPECT_THAT(viewing.host.notes().scores, testing::Each(std::pair(0, 0)));
}

TEST(LateViewer, AfterTheEndHeIsToldSoWithoutAKickOff) {
    Viewing viewing;
    viewing.information.startTime = viewing.clock.nowMs() - 3'600'000;
    // The match is over before he comes, so the kick-off fails, but the host is still told of one
    // end and sees no popup.
    EXPECT_FALSE(viewing.kickOff());
    expectEndedOnce(viewing, 1, 0);
    EXPECT_EQ(viewing.host.notes().kickOffs, 0);
}

} // namespace
