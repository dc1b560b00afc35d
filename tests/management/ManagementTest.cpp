/*
 * Plays generated matches against a server of the tests' own and checks what becomes of a change
 * that the manager confirms. The sheet goes to Interrupts::setInterruptData on another thread,
 * which sends it and waits for the answer, while the test thread plays tics until the echo, an
 * INTERRUPT_PLAY tic, makes the change. The editable copies in LineUps show a change as soon as it
 * is sent, Squads holds what is on the pitch, and a failure puts the copies back. Test, sender and
 * network reader share global state, so the tests order them by polling, hooks and held calls.
 */
#include "management/ChangeCommand.h"
#include "model/MatchReset.h"
#include "net/ASyncSocketClient.h"
#include "net/SocketCreate.h"
#include "standins/server/Wire.h"
#include "support/Viewing.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <future>
#include <ranges>
#include <thread>

using enum TicStatus;
using standin::Mishap;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr TeamType HOME = TeamType::HOME, AWAY = TeamType::AWAY;
// Has to differ from the tactics in force, or confirming it would end in -1, as a sheet without
// changes does.
const std::vector<int> BOLD_TACTICS{2, 0, 2, 2, 0, 2};

/// A live match, seen from the home dugout.
struct Dugout : Viewing {
    using Viewing::Viewing;

    static int slotOf(int index) {
        const std::vector<int> formation = LineUps::getFormationVector();
        return static_cast<int>(std::ranges::find(formation, Squads::_vecMyTeamPlayerID[index]) - formation.begin());
    }
    /// The editable formation with these two team indexes in each other's slots.
    static std::vector<int> exchanging(int a, int b) {
        std::vector<int> formation = LineUps::getFormationVector();
        std::swap(formation.at(slotOf(a)), formation.at(slotOf(b)));
        return formation;
    }
    /// As the host does it: on a thread of its own.
    static std::future<void> confirm(const TeamSheet& sheet) {
        // The sheet is captured by value, so a temporary may be passed. A future from std::async
        // blocks in its destructor until the call returns: a test that must play on meanwhile has
        // to keep it in a variable.
        return std::async(std::launch::async,
                          [sheet] { Interrupts::setInterruptData(sheet.formation, sheet.tactics, sheet.roles); });
    }
    static bool isDone(const std::future<void>& call) {
        return call.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // The tests read 0 as a change on its way, 1 as made, 2 as refused or failed, and -1, after a
    // 0, as a sheet that changes nothing.
    std::vector<int> states() const { return host.noted(&HostNotes::interruptStates); }
    /// The states heard after the first `heard`: the other manager's echoes are heard as applied too.
    std::vector<int> statesSince(std::size_t heard) const {
        // Both iterators have to come from one copy, since states() returns a new vector at each
        // call. The minimum keeps the range valid when fewer states are noted than were heard.
        const std::vector<int> all = states();
        return {all.begin() + static_cast<long>(std::min(heard, all.size())), all.end()};
    }
    // The login counts as a command, so the first change is the second to arrive.
    bool commandsArrive(std::size_t count) const {
        return eventually([&] { return servers.commands().size() >= count; });
    }
    // The gauge is on from the sending of a change until it is made or has failed. confirm() can
    // be done before that: the server's answer ends its wait, but the echo has yet to be played.
    static bool playUntilSettled() {
        return runUntil([] { return !interruptGaugeOn; }, 60);
    }
    /// Makes the next tic an echo, and plays it.
    static bool playEcho(const std::function<void(tic&)>& edit) {
        // The tic is staged as a bare echo and filled in before it is played: its icp entries
        // bring players in and out, its icl entries move them to position codes.
        const int index = stage({{INTERRUPT_PLAY}});
        editTic(index, edit);
        return playUntil(index);
    }
};

// Each test gets a match of its own, already played up to tic 2. Tests that need another match, or
// have to act before the kick-off, make their own Dugout instead.
class Management : public testing::Test, public Dugout {
protected:
    void SetUp() override { ASSERT_TRUE(kickOff() && playUntil(2)); }
};

TEST(LineUps, AreEmptyAndChangesRefusedWhileThereIsNoMatch) {
    const Seams seams;
    // A match that has been left keeps its line-ups and record for a host that asks after the end, until the next one
    // is set up. An earlier test in this process may have left one.
    resetMatchState();
    EXPECT_THAT(LineUps::getPlayerListVector(), IsEmpty());
    EXPECT_THAT(LineUps::getFormationVector(), IsEmpty());
    EXPECT_EQ(LineUps::substituteLimit(), 3);
    EXPECT_EQ(MatchRecords::getGameRecordVector().at(0).away.at(0).bestPlayerId, NOBODY);
    Interrupts::setInterruptData({}, BOLD_TACTICS, {});
    EXPECT_THAT(seams.host.notes().interruptStates, ElementsAre(2));
}

TEST(LineUps, AreBuiltOnceWithTextsCutToWholeCharacters) {
    standin::Match match = standin::generateMatch();
    // Twelve syllables of three bytes each in UTF-8 make 36 bytes. Ten are kept, 30 bytes, and no
    // part of an eleventh.
    match.squads.home.players[0].name = "가나다라마바사아자차카타";
    match.squads.home.players[0].picture = std::string(200, 'x');
    Dugout dugout(match);
    ASSERT_TRUE(dugout.kickOff());
    // An echo as the very first tic, when the line-ups have only just been built: the list still
    // has to hold 18 records and no more.
    Viewing::editTic(0, [](tic& first) { first.curr = INTERRUPT_PLAY; });
    ASSERT_TRUE(dugout.playUntil(0));

    const std::vector<_lineInfoPositions> records = LineUps::getPlayerListVector();
    ASSERT_EQ(records.size(), 18u);
    EXPECT_STREQ(records[0].name, "가나다라마바사아자차");
    EXPECT_EQ(records[0].img, std::string(127, 'x'));
    EXPECT_LT(records[0].health, match.squads.home.players[0].health);
}

TEST_F(Management, ASubstitutionTravelsToTheServerAndBackToThePitch) {
    const Squad& squad = Squads::mySquad();
    Squads::_vecMyTeamPlayerTeamColor[13] = Squads::_vecLineUpPosition[13].teamColor = 77;
    const int substitute = squad.ids[13], shirt = squad.backNumber(13), place = slotOf(4);
    std::vector<int> roles = LineUps::getKickerVector();
    roles[0] = substitute;
    platform::Node& token = *layer().tokenOf(HOME, 4);
    token.addChild(std::make_shared<platform::Node>(), 102, tags::YELLOW_BADGE);
    // The substitute takes over this same node, so the badge and the visible child 4 must not be
    // left showing once the change is made.
    token.childByTag(4)->setOpacity(255);

    // The call returns with the server's answer, but the change is made only when its echo is
    // played: hence 0 alone here, and 1 after playUntilSettled.
    confirm({exchanging(4, 13), BOLD_TACTICS, roles}).wait();
    EXPECT_THAT(states(), ElementsAre(0));
    EXPECT_EQ(LineUps::substituteLimit(), 2) << "it counts as soon as it is sent";
    ASSERT_TRUE(playUntilSettled());

    EXPECT_THAT(states(), ElementsAre(0, 1));
    EXPECT_EQ(squad.ids[4], substitute);
    EXPECT_EQ(layer().tokenOf(HOME, 4), &token);
    EXPECT_EQ(token.childByTag<platform::Label>(tags::BACK_NUMBER)->text(), std::to_string(shirt));
    EXPECT_FALSE(token.childByTag(tags::YELLOW_BADGE));
    EXPECT_EQ(token.childByTag(4)->opacity(), 0);
    EXPECT_TRUE(layer().childByTag(tags::substitutionRow(0)));
    EXPECT_THAT(host.notes().lines.back().parameters, testing::HasSubstr(R"("InMyPlayerName":")" + squad.name(4)));

    EXPECT_EQ(Squads::_vecFormation[place], substitute);
    EXPECT_EQ(LineUps::getTacticsVector(), BOLD_TACTICS);
    EXPECT_EQ(LineUps::getKickerVector()[0], substitute);
    const _lineInfoPositions record = LineUps::getStartingListVector(substitute).at(0);
    EXPECT_EQ(record.rate, 5);
    EXPECT_EQ(record.teamColor, 77);
}

TEST_F(Management, AChangeAtHalfTimeWaitsOutTheBreakWithoutTheWatchdog) {
    ASSERT_TRUE(playUntil(end1stHalf));
    platform::Node *back = layer().tokenOf(HOME, 2), *forward = layer().tokenOf(HOME, 9);
    const int backTag = back->tag(), forwardTag = forward->tag();
    const std::vector<int> formation = exchanging(2, 9);

    const std::future<void> call = confirm({formation});
    ASSERT_TRUE(commandsArrive(2));
    // The clock runs fast until more than a minute of its time has gone by. In play sixteen
    // seconds without an answer are enough to bring the watchdog's new connection, so a count of
    // connections that stays at 1 shows that it held still during the break.
    clock.runAt(1000);
    const std::int64_t aMinuteOn = clock.nowMs() + 60'000;
    eventually([&] { return clock.nowMs() > aMinuteOn; });
    clock.runAt(0);
    EXPECT_FALSE(isDone(call));

    ASSERT_TRUE(runUntil([] { return !MatchFlags::m_bExecHalfTime; }));
    call.wait();
    ASSERT_TRUE(playUntilSettled());
    EXPECT_EQ(servers.connections(), 1);
    // A token's tag is its position code, so two men who change places exchange tags while each
    // keeps his node.
    EXPECT_EQ(back->tag(), forwardTag);
    EXPECT_EQ(forward->tag(), backTag);
    EXPECT_TRUE(std::equal(formation.begin(), formation.begin() + slot::FIRST_BENCH, Squads::_vecFormation.begin()));
}

TEST_F(Management, ATeamMateTakesOverTheCodeOfAPlayerSentOff) {
    // Both are read before the card, for he loses his place with it, and the second echo below
    // tries to bring another man in at his index.
    const int freedCode = *TicList::positionCodeOf(HOME, 3), sentOff = Squads::_vecMyTeamPlayerID[3];
    const int card = stage({{DEFENCE_RED_CARD, AWAY, {20, 10}, 9, 3}, {STOP_FREE_KICK, AWAY, {20, 10}}});
    ASSERT_TRUE(playUntil(card + 1));
    platform::Node& cover = *layer().tokenOf(HOME, 7);
    const std::string shirt = cover.childByTag<platform::Label>(tags::BACK_NUMBER)->text();

    // First a team mate moves into the freed code and keeps his own shirt. Then an echo asks for
    // index 15 to come on for index 3, which must not bring back a token for a man sent off.
    ASSERT_TRUE(playEcho([&](tic& echo) { echo.icl = {{HOME, 7, freedCode}}; }));
    ASSERT_TRUE(playEcho([](tic& echo) {
        echo.icp = {{.team = HOME, .in = 15, .out = 3}};
        echo.icl = {{HOME, 3, 6}};
    }));
    EXPECT_EQ(cover.tag(), freedCode);
    EXPECT_EQ(cover.childByTag<platform::Label>(tags::BACK_NUMBER)->text(), shirt);
    EXPECT_FALSE(layer().tokenOf(HOME, 3));
    EXPECT_TRUE(Squads::mySquad().isSentOff(sentOff));
}

TEST_F(Management, AnEchoRebuildsEveryFormationItTouchesAndPassesOverNonsense) {
    const int mine = Squads::_vecMyTeamPlayerID[12], theirs = Squads::_vecOtherTeamPlayerID[16];
    const int myPlace = slotOf(5), theirCode = *TicList::positionCodeOf(AWAY, 8);
    // The first two substitutions and the first move are sound. The rest name an index or a team
    // that does not exist, or the code INT_MIN, whose negation would overflow. The sound ones
    // still take effect, and away player 2 keeps his token.
    ASSERT_TRUE(playEcho([&](tic& echo) {
        echo.icp = {{HOME, 12, 5}, {AWAY, 16, 8}, {HOME, 99, 1}, {static_cast<TeamType>(7), 12, 1}};
        echo.icl = {{AWAY, 8, theirCode}, {AWAY, -3, 1}, {AWAY, 2, INT_MIN}};
    }));
    EXPECT_EQ(Squads::_vecFormation[myPlace], mine);
    EXPECT_EQ(LineUps::getOtherTeamFormationVector()[*slotOfCode(theirCode)], theirs);
    EXPECT_TRUE(layer().tokenOf(AWAY, 2));
    EXPECT_THAT(states(), ElementsAre(1));
}

TEST_F(Management, TheOpponentsChangeDoesNotSettleMine) {
    confirm({{}, BOLD_TACTICS}).wait();
    // This tic comes ahead of the echo that answers the home change. After it the 0 still stands
    // alone, and the tactics sent stay in the editable copy.
    ASSERT_TRUE(playEcho([](tic& echo) { echo.icp = {{AWAY, 16, 8}}; }));
    EXPECT_THAT(states(), ElementsAre(0));
    EXPECT_EQ(LineUps::getTacticsVector(), BOLD_TACTICS);
    EXPECT_TRUE(playUntilSettled());
}

TEST_F(Management, AChangeSentWhileAnEchoOfMineIsPlayedWaitsForItsOwnAnswer) {
    // The echo of a substitution that the host has already heard of is being played, and the manager confirms his
    // tactics in the middle of it: while its commentary is on the host's screen.
    servers.misbehave({standin::Step::Management, Mishap::Hold});
    const int echo = stage({{INTERRUPT_PLAY}});
    editTic(echo, [](tic& earlier) { earlier.icp = {{HOME, 12, 5}}; });
    std::future<void> call;
    // The hook runs within the tic being played. valid() lets it confirm once, and it waits for
    // the state 0, so that the change is sent before the echo goes on.
    host.duringLine = [&] {
        if (TicList::currTicInt != echo || call.valid())
            return;
        call = confirm({{}, BOLD_TACTICS});
        ASSERT_TRUE(eventually([&] { return !states().empty(); }));
    };
    ASSERT_TRUE(playUntil(echo));
    // The hook refers to locals of this test, which are gone before the fixture is.
    host.duringLine = [] {};

    // The earlier echo neither ends the wait nor puts older tactics over those just sent.
    EXPECT_THAT(states(), ElementsAre(0));
    EXPECT_TRUE(interruptWaiting);
    EXPECT_FALSE(isDone(call));
    EXPECT_EQ(LineUps::getTacticsVector(), BOLD_TACTICS);

    servers.release();
    call.wait();
    ASSERT_TRUE(playUntilSettled());
    EXPECT_GT(TicList::currTicInt, echo);
    EXPECT_THAT(states(), ElementsAre(0, 1));
    EXPECT_EQ(Squads::_vecCurTactics, BOLD_TACTICS);
}

TEST_F(Management, AChangeSentFromInsideTheStateCallBackIsRefusedOnceThatHasReturned) {
    const std::vector<int> formation = exchanging(4, 13);
    // The flag lives in the hook and lets it send a single time: the refusal calls the host again,
    // and without the flag that would send once more, and so on.
    host.duringInterruptState = [&, once = true]() mutable {
        if (std::exchange(once, false))
            Interrupts::setInterruptData(formation, {}, {});
    };
    const std::future<void> call = confirm({{}, BOLD_TACTICS});
    ASSERT_TRUE(eventually([&] { return isDone(call); }));
    EXPECT_THAT(states(), ElementsAre(0, 2));
    ASSERT_TRUE(playUntilSettled());
    EXPECT_THAT(states(), ElementsAre(0, 2, 1));
    EXPECT_EQ(Squads::_vecCurTactics, BOLD_TACTICS);
    EXPECT_NE(LineUps::getFormationVector(), formation);
    EXPECT_EQ(servers.commands().size(), 2u) << "the login and the one change";
}

TEST_F(Management, WhatCannotBeSentIsRefused) {
    confirm({LineUps::getFormationVector(), LineUps::getTacticsVector()}).wait();
    EXPECT_THAT(states(), ElementsAre(0, -1));

    host.forget();
    // Three tactics for six, then a replay, then a shoot-out: each is refused for one reason
    // alone, which is why isReplay is put back before the last.
    confirm({{}, {1, 2, 3}}).wait();
    MatchSettings::isReplay = true;
    confirm({{}, BOLD_TACTICS}).wait();
    MatchSettings::isReplay = false;
    editTic(TicList::currTicInt, [](tic& now) { now.curr = PENALTY_SHOOT_OUT_HOME; });
    confirm({{}, BOLD_TACTICS}).wait();

    EXPECT_THAT(states(), ElementsAre(2, 2, 2));
    EXPECT_THAT(host.notes().errors, IsEmpty());
    EXPECT_EQ(servers.commands().size(), 1u) << "the login alone";
}

TEST_F(Management, ARefusedChangeLeavesTheOneOnItsWayAlone) {
    servers.misbehave({standin::Step::Management, Mishap::Hold});
    const std::future<void> call = confirm({{}, BOLD_TACTICS});
    ASSERT_TRUE(commandsArrive(2));
    // Refusing the malformed sheet must not undo anything: the gauge and the editable tactics
    // belong to the change whose answer the server still holds.
    confirm({{}, {1, 2, 3}}).wait();
    EXPECT_THAT(states(), ElementsAre(0, 2));
    EXPECT_TRUE(interruptGaugeOn);
    EXPECT_EQ(LineUps::getTacticsVector(), BOLD_TACTICS);

    servers.release();
    call.wait();
    ASSERT_TRUE(playUntilSettled());
    EXPECT_THAT(states(), ElementsAre(0, 2, 1));
    EXPECT_EQ(Squads::_vecCurTactics, BOLD_TACTICS);
}

TEST_F(Management, AFailedSendRestoresTheCopiesAndKeepsTheKeyOutOfTheLog) {
    const std::vector<int> formation = LineUps::getFormationVector();
    // With the connection closed the send itself fails, so the call returns without an answer, and
    // the editable formation has to be as it was before the exchange.
    g_cSocketCreate.Close();
    testing::internal::CaptureStderr();
    confirm({exchanging(4, 13)}).wait();
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::AllOf(testing::HasSubstr("commandStr"), testing::Not(testing::HasSubstr(information.loginKey))));
    EXPECT_THAT(states(), ElementsAre(0, 2));
    EXPECT_THAT(host.notes().errors, ElementsAre("Connection Bad"));
    EXPECT_EQ(LineUps::getFormationVector(), formation);
}

TEST_F(Management, TheWatchdogSendsAnUnansweredCommandAgain) {
    servers.misbehave({standin::Step::Management, Mishap::Silence});
    const std::future<void> call = confirm({{}, BOLD_TACTICS});
    ASSERT_TRUE(commandsArrive(2));
    // The clock moves on only while the first connection is the one in use. Once the watchdog has
    // opened another it stands still, so that the second wait cannot run out before the server
    // answers.
    ASSERT_TRUE(eventually([&] {
        if (servers.connections() == 1 && GameServerLink::_conSocket)
            clock.advance(100);
        return isDone(call);
    }));

    EXPECT_THAT(states(), ElementsAre(0, 1));
    ASSERT_TRUE(commandsArrive(4));
    EXPECT_EQ(servers.commands()[3], servers.commands()[1]);
    EXPECT_THAT(host.notes().errors, IsEmpty());

    // The answer to the command sent again echoes it: the host has heard already that it is made.
    const auto echo = [from = TicList::currTicInt.load()] {
        // ticAt gives nothing past what has been read, which ends the search. The match sent again
        // may still be on its way, so -1 means not yet, and the caller asks again.
        for (int index = from + 1; TicCopy next = TicList::ticAt(index); ++index)
            if (next->curr == INTERRUPT_PLAY && next->changeTacticsTeam == HOME)
                return index;
        return -1;
    };
    ASSERT_TRUE(eventually([&] { return echo() > 0; }));
    ASSERT_TRUE(playUntil(echo()));
    run(1);
    EXPECT_THAT(states(), ElementsAre(0, 1));
    EXPECT_EQ(Squads::_vecCurTactics, BOLD_TACTICS);
}

TEST(LineUps, AnErrorThatEndsTheMatchEndsTheChangeOnItsWay) {
    // The server's answer has come, but its echo has not been played, when a frame that cannot be read stops the match;
    // or the server falls silent, and the watchdog gives up on it.
    for (const bool silentServer : {false, true}) {
        SCOPED_TRACE(silentServer);
        Dugout dugout;
        ASSERT_TRUE(dugout.kickOff() && Dugout::playUntil(2));
        const std::vector<int> tactics = LineUps::getTacticsVector();
        std::vector<int> heardAtThePopup;
        // The states are copied at the moment of the popup: the host has to hear that its change
        // failed before it hears of the error.
        dugout.host.duringError = [&] { heardAtThePopup = dugout.states(); };
        if (silentServer) {
            dugout.servers.misbehave({standin::Step::Management, Mishap::Silence});
            dugout.servers.misbehave({standin::Step::Login, Mishap::Silence});
            // The command and the login of the reconnect both go unanswered, so both waits have to
            // run out. The clock must run by itself, because this thread is blocked in wait()
            // meanwhile.
            dugout.clock.runAt(200);
        }
        Dugout::confirm({{}, BOLD_TACTICS}).wait();
        if (!silentServer)
            EXPECT_FALSE(TicPacketReader::parsingJSONDataRapid("{\"command\": 100, \"tics\": ["));

        EXPECT_THAT(heardAtThePopup, ElementsAre(0, 2));
        EXPECT_THAT(dugout.host.notes().errors, ElementsAre(silentServer ? "Connection Bad" : FAILED_TO_LOAD));
        EXPECT_FALSE(interruptGaugeOn);
        EXPECT_EQ(LineUps::getTacticsVector(), tactics);
        const std::size_t gauges = dugout.host.noted(&HostNotes::gauges).size();
        Dugout::run(3);
        EXPECT_EQ(dugout.host.noted(&HostNotes::gauges).size(), gauges) << "the gauge creeps on behind the popup";
        EXPECT_THAT(dugout.states(), ElementsAre(0, 2));
        EXPECT_EQ(Squads::_vecCurTactics, tactics);
        if (silentServer)
            EXPECT_FALSE(GameServerLink::_conSocket);
    }
}

TEST_F(Management, AnErrorWhileAnEchoIsBeingPlayedWaitsForItsVerdict) {
    // The frame that cannot be read comes while the echo's commentary is on the host's screen.
    const int off = 4, substitute = Squads::_vecMyTeamPlayerID[13];
    confirm({exchanging(off, 13)}).wait();
    std::thread reader;
    std::vector<int> heardAtThePopup;
    host.duringError = [&] { heardAtThePopup = states(); };
    host.duringLine = [&] {
        if (reader.joinable() || host.notes().lines.back().parameters.find("InMyPlayerName") == std::string::npos)
            return;
        // The error comes from a thread of its own: its popup has to wait for this tic, and the
        // tic cannot go on until the hook returns. Waiting for closeGame makes sure that the error
        // has struck while the echo is half played.
        reader = std::thread([] { TicPacketReader::parsingJSONDataRapid("not a match"); });
        ASSERT_TRUE(eventually([] { return closeGame.load(); }));
    };
    ASSERT_TRUE(runUntil([&] { return reader.joinable(); }, 60));
    // A std::thread that is still joinable when it is destroyed ends the process.
    reader.join();
    host.duringLine = [] {};

    EXPECT_THAT(heardAtThePopup, ElementsAre(0, 1));
    EXPECT_THAT(states(), ElementsAre(0, 1));
    EXPECT_EQ(Squads::_vecMyTeamPlayerID[off], substitute);
    EXPECT_EQ(LineUps::getFormationVector(), Squads::_vecFormation);
}

TEST_F(Management, TheMatchResentAfterAResetIsNotTheAnswerAndTheWaitEndsWithTheMatch) {
    servers.reset();
    ASSERT_TRUE(eventually([] { return !GameServerLink::socket->IsRunning(); }));
    servers.misbehave({standin::Step::Management, Mishap::Silence});
    const std::future<void> call = confirm({{}, BOLD_TACTICS});
    // The first login, the login of the new connection and the change make three. The match that
    // the new connection brings is not the answer, so the sender still waits.
    ASSERT_TRUE(commandsArrive(3));
    EXPECT_TRUE(interruptWaiting);
    EXPECT_FALSE(isDone(call));

    end();
    call.wait();
    EXPECT_THAT(states(), ElementsAre(0, 2));
    EXPECT_THAT(host.notes().errors, IsEmpty());
}

TEST(LineUps, AChangeWhoseEchoAJoinSkipsIsSettledAtTheKickOff) {
    // The host keeps its pre-match view open on a match under way, and the manager changes his tactics meanwhile.
    Dugout dugout;
    // The match starts now, and a minute then passes with the pre-match view still open, so play
    // is under way by the time he sends.
    dugout.information.startTime = dugout.clock.nowMs();
    ASSERT_TRUE(dugout.setUp());
    ASSERT_TRUE(eventually([] { return TicList::ticAt(0) != nullptr; }));
    dugout.clock.advance(60'000);
    const std::future<void> call = Dugout::confirm({{}, BOLD_TACTICS});
    ASSERT_TRUE(eventually([&] { return Dugout::isDone(call); }));

    // The answer has taken him to where the match stands, past the change.
    const auto isEcho = [](int index) { return TicList::nearestTic(index)->curr == INTERRUPT_PLAY; };
    // The echo lies before the tic that the answer joins at, so it will not be played in its turn:
    // the catch-up at the kick-off has to settle the change.
    ASSERT_TRUE(std::ranges::any_of(std::views::iota(0, TicList::currTicInt.load()), isEcho));
    MatchSettings::actualStart = MatchSettings::closePMV = true;
    EXPECT_TRUE(Dugout::playUntilSettled());
    EXPECT_THAT(dugout.states(), ElementsAre(0, 1));
    EXPECT_EQ(LineUps::getTacticsVector(), BOLD_TACTICS);
}

TEST(LineUps, ASkippedEchoOfAnEarlierChangeLeavesTheOnePendingToItsOwn) {
    // He opens the match late and changes his tactics before he closes the pre-match view. The tics that he skips
    // echo a change that he had made before.
    static constexpr int JOINED = 40, EARLIER = 20;
    Dugout dugout;
    dugout.joinAt(JOINED);
    ASSERT_TRUE(dugout.setUp());
    ASSERT_TRUE(eventually([] { return TicList::ticAt(0) != nullptr; }));
    ASSERT_EQ(TicList::currTicInt, JOINED);
    const std::future<void> call = Dugout::confirm({{}, BOLD_TACTICS});
    ASSERT_TRUE(eventually([&] { return Dugout::isDone(call); }));
    Dugout::editTic(EARLIER, [](tic& echo) {
        echo.curr = INTERRUPT_PLAY;
        echo.changeTacticsTeam = HOME;
        echo.changeTacticsStyle = 0;
    });

    MatchSettings::actualStart = MatchSettings::closePMV = true;
    ASSERT_TRUE(Dugout::playUntil(JOINED + 1));
    // The skipped echo has set the style to 0 in the editable copy, where the tactics sent had 2,
    // yet the change itself is still pending.
    EXPECT_THAT(dugout.states(), ElementsAre(0));
    EXPECT_EQ(LineUps::getTacticsVector().front(), 0);

    int answer = JOINED + 1;
    while (TicList::nearestTic(answer)->curr != INTERRUPT_PLAY)
        ++answer;
    ASSERT_TRUE(Dugout::playUntilSettled());
    EXPECT_EQ(TicList::currTicInt, answer);
    EXPECT_THAT(dugout.states(), ElementsAre(0, 1));
    EXPECT_EQ(LineUps::getTacticsVector(), BOLD_TACTICS);
}

TEST(LineUps, AChangeSentOnTheTicJoinedAtWaitsForItsOwnEcho) {
    // He opens the match late and changes his tactics before he closes the pre-match view. The server answers once
    // play has begun, after the catch-up.
    static constexpr int JOINED = 40;
    Dugout dugout;
    dugout.joinAt(JOINED);
    dugout.servers.misbehave({standin::Step::Management, Mishap::Hold});
    ASSERT_TRUE(dugout.setUp());
    ASSERT_TRUE(eventually(TicList::isOpeningReadThrough));
    ASSERT_EQ(TicList::currTicInt, JOINED);
    const std::future<void> call = Dugout::confirm({{}, BOLD_TACTICS});
    ASSERT_TRUE(dugout.commandsArrive(2));

    MatchSettings::actualStart = MatchSettings::closePMV = true;
    // The change was sent from the very tic that the catch-up ends on. None of the tics skipped
    // answers it, so the state stays at 0 until the held answer is released and its echo played.
    ASSERT_TRUE(Dugout::playUntil(JOINED));
    EXPECT_THAT(dugout.states(), ElementsAre(0));
    dugout.servers.release();
    call.wait();
    ASSERT_TRUE(Dugout::playUntilSettled());
    EXPECT_THAT(dugout.states(), ElementsAre(0, 1));
    EXPECT_EQ(Squads::_vecCurTactics, BOLD_TACTICS);
}

TEST(LineUps, AChangeThatNoEchoCanAnswerFailsBeforeTheEndIsTold) {
    // Either the server holds its answer until the match is sent again past its end, with no echo in it; or the change
    // comes three tics before the end, too late for the server to echo it.
    for (const bool sentAgainPastTheEnd : {true, false}) {
        SCOPED_TRACE(sentAgainPastTheEnd);
        Dugout dugout;
        ASSERT_TRUE(dugout.kickOff());
        GameLayer::instantMatchSpeedUp(8);
        ASSERT_TRUE(Dugout::playUntil(sentAgainPastTheEnd ? 0 : TicList::TICSCOUNT - 3));
        const std::vector<int> tactics = LineUps::getTacticsVector();
        const std::string unchanged = standin::ticPacket(dugout.servers.match().tics);
        // Counted only after playing up to here, as echoes in the match itself may have been heard
        // as applied.
        const std::size_t heard = dugout.states().size();
        if (sentAgainPastTheEnd)
            dugout.servers.misbehave({standin::Step::Management, Mishap::Hold});
        const std::future<void> call = Dugout::confirm({{}, BOLD_TACTICS});
        ASSERT_TRUE(dugout.commandsArrive(2));
        if (sentAgainPastTheEnd) {
            // A start an hour ago puts the join past the end of the match. Reading the packet,
            // made before the change was sent, ends the sender's wait with no echo to settle it.
            MatchSettings::startTime = dugout.clock.nowMs() - 3'600'000;
            ASSERT_TRUE(TicPacketReader::parsingJSONDataRapid(unchanged.c_str()));
        }
        ASSERT_TRUE(eventually([&] { return Dugout::isDone(call); }));

        ASSERT_TRUE(Dugout::runUntil([&] { return dugout.host.noted(&HostNotes::ends) > 0; }, 60));
        EXPECT_THAT(dugout.statesSince(heard), ElementsAre(0, 2));
        EXPECT_FALSE(interruptGaugeOn);
        EXPECT_EQ(LineUps::getTacticsVector(), tactics);
        dugout.servers.release();
    }
}

TEST(LineUps, AnAnswerThatJoinsAfterTheEndMakesTheChangeThatItEchoes) {
    // He keeps the pre-match view open past the end. He sends his change then, or its answer is held until then.
    for (const bool answerHeld : {false, true}) {
        SCOPED_TRACE(answerHeld);
        Dugout dugout;
        dugout.information.startTime = dugout.clock.nowMs();
        ASSERT_TRUE(dugout.setUp());
        ASSERT_TRUE(eventually(TicList::isOpeningReadThrough));
        // An hour takes the clock past the end. It goes by either before the change is sent or
        // between the sending and the release of the answer, so the answer joins after the end in
        // both cases.
        const auto passTheEnd = [&] { dugout.clock.advance(3'600'000); };
        if (answerHeld)
            dugout.servers.misbehave({standin::Step::Management, Mishap::Hold});
        else
            passTheEnd();
        const std::future<void> call = Dugout::confirm({{}, BOLD_TACTICS});
        ASSERT_TRUE(dugout.commandsArrive(2));
        if (answerHeld) {
            passTheEnd();
            dugout.servers.release();
        }
        ASSERT_TRUE(eventually([&] { return Dugout::isDone(call); }));

        MatchSettings::actualStart = MatchSettings::closePMV = true;
        ASSERT_TRUE(Dugout::runUntil([&] { return dugout.host.noted(&HostNotes::ends) > 0; }, 60));
        EXPECT_THAT(dugout.states(), ElementsAre(0, 1));
        EXPECT_EQ(LineUps::getTacticsVector(), BOLD_TACTICS);
        EXPECT_EQ(Squads::_vecCurTactics, BOLD_TACTICS);
    }
}

TEST(LineUps, AChangeWhoseHostIsSlowToHearThatItIsSentHasOneOutcome) {
    // The host takes its time over the news that the change is on its way, until the match is over.
    HeldCall slowHost;
    Dugout dugout;
    ASSERT_TRUE(dugout.kickOff());
    GameLayer::instantMatchSpeedUp(8);
    ASSERT_TRUE(Dugout::playUntil(TicList::TICSCOUNT - 3));
    dugout.host.duringInterruptState = [&, once = true]() mutable {
        // Only the first state, the 0, is held; the 2 that follows has to get through.
        if (std::exchange(once, false))
            slowHost.enter();
    };
    const std::size_t heard = dugout.states().size();
    const std::future<void> call = Dugout::confirm({{}, BOLD_TACTICS});
    ASSERT_TRUE(eventually([&] { return slowHost.isHolding(); }));
    ASSERT_TRUE(Dugout::runUntil([&] { return dugout.layer().m_bFullTime; }, 60));
    // The host lets go once the whistle has blown, and the squads are busy until the end of the match has begun to
    // settle the change: whatever the sender still does comes after that.
    std::promise<void> squadsHeld;
    const std::jthread busySquads([&] {
        const std::lock_guard lock(Squads::_playerStateMutex);
        // The promise tells that the lock is taken. Without it the host could be let go first, and
        // the sender could slip in ahead of the end of the match.
        squadsHeld.set_value();
        eventually([] { return !interruptGaugeOn; });
    });
    squadsHeld.get_future().wait();
    slowHost.release();
    ASSERT_TRUE(Dugout::runUntil([&] { return dugout.host.noted(&HostNotes::ends) > 0; }, 60));
    call.wait();
    EXPECT_THAT(dugout.statesSince(heard), ElementsAre(0, 2));
}

TEST(LineUps, ASenderThatWakesAfterTheEndTellsNothingMore) {
    // The sender sleeps in its wait for the answer, or in its watchdog's wait for the match sent again, while the match
    // ends, and the host leaves.
    for (const bool inTheWatchdog : {false, true}) {
        SCOPED_TRACE(inTheWatchdog);
        // Each thread has a flag of its own, so the hook, which runs in whichever thread sleeps on
        // the clock, holds the sender alone.
        static thread_local bool isSender = false;
        HeldCall sleepySender;
        std::atomic<bool> holds = false;
        Dugout dugout;
        dugout.clock.duringSleep = [&](std::int64_t) {
            if (isSender && holds)
                sleepySender.enter();
        };
        ASSERT_TRUE(dugout.kickOff());
        GameLayer::instantMatchSpeedUp(8);
        ASSERT_TRUE(Dugout::playUntil(TicList::TICSCOUNT - 5));
        dugout.servers.misbehave({standin::Step::Management, Mishap::Silence});
        dugout.servers.misbehave({standin::Step::Login, Mishap::Silence});
        const std::size_t heard = dugout.states().size();
        const std::future<void> call = std::async(std::launch::async, [] {
            isSender = true;
            Interrupts::setInterruptData({}, BOLD_TACTICS, {});
        });
        ASSERT_TRUE(dugout.commandsArrive(2));
        if (inTheWatchdog) {
            // Sixteen seconds without an answer bring the watchdog. Its new connection gets no
            // answer to the login either, so the sender is left sleeping there.
            dugout.clock.advance(16'000);
            ASSERT_TRUE(eventually([&] { return dugout.servers.connections() > 1; }));
        }
        // Set only now, so that the sender is caught in the wait under test and not in an earlier
        // sleep.
        holds = true;
        ASSERT_TRUE(eventually([&] { return sleepySender.isHolding(); }));

        ASSERT_TRUE(Dugout::runUntil([&] { return dugout.host.noted(&HostNotes::ends) > 0; }, 60));
        EXPECT_THAT(dugout.statesSince(heard), ElementsAre(0, 2));
        dugout.end();
        sleepySender.release();
        call.wait();
        EXPECT_THAT(dugout.statesSince(heard), ElementsAre(0, 2));
        EXPECT_THAT(dugout.host.notes().errors, IsEmpty());
    }
}

TEST(LineUps, AChangeSentWhileTheHostIsSlowToHearOfTheJoinWaitsForIt) {
    // The reader is held in the host's clock call of the join, and the server answers at once.
    static constexpr int JOINED = 40;
    HeldCall busyHost;
    Dugout dugout;
    dugout.joinAt(JOINED);
    dugout.host.duringClock = [&] { busyHost.enter(); };
    ASSERT_TRUE(dugout.setUp());
    ASSERT_TRUE(eventually([&] { return busyHost.isHolding(); }));
    const std::future<void> call = Dugout::confirm({{}, BOLD_TACTICS});
    ASSERT_TRUE(dugout.commandsArrive(2));
    // Forty seconds outlast both the wait for the answer and the wait for a match sent again.
    for (int second = 0; second < 40; ++second) {
        // Steps of a second with a short real pause let the sleeping threads wake and look at the
        // clock many times over; one jump of forty seconds would not.
        dugout.clock.advance(1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The answer cannot be read while the host holds the reader, so neither wait may give up on
    // the server for it.
    EXPECT_FALSE(Dugout::isDone(call));
    EXPECT_THAT(dugout.host.notes().errors, IsEmpty());

    busyHost.release();
    ASSERT_TRUE(eventually([&] { return Dugout::isDone(call); }));
    MatchSettings::actualStart = MatchSettings::closePMV = true;
    ASSERT_TRUE(Dugout::playUntil(JOINED));
    ASSERT_TRUE(Dugout::playUntilSettled());
    EXPECT_THAT(dugout.states(), ElementsAre(0, 1));
    EXPECT_EQ(Squads::_vecCurTactics, BOLD_TACTICS);
    EXPECT_THAT(dugout.host.notes().errors, IsEmpty());
}

TEST(HostThreads, MayAskForEverythingThroughoutAMatch) {
    Dugout dugout(standin::DERBY);
    dugout.information.speed = 4;
    // The values are not checked: the test is that asking neither crashes nor blocks while the
    // match changes the same state. Declared after dugout, the thread is stopped and joined before
    // the match goes away.
    const std::jthread asking([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const _lineInfoPositions& record : LineUps::getPlayerListVector())
                LineUps::getStartingListVector(record.id);
            LineUps::getOtherTeamPlayerListVector();
            LineUps::getFormationVector();
            LineUps::getOtherTeamFormationVector();
            LineUps::getTacticsVector();
            LineUps::getKickerVector();
            LineUps::substituteLimit();
            MatchRecords::getHalfTimeRecordVector();
            MatchRecords::getGameRecordVector();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    ASSERT_TRUE(dugout.kickOff() && dugout.playUntil(20));
    Dugout::confirm({Dugout::exchanging(4, 13), BOLD_TACTICS}).wait();
    EXPECT_TRUE(dugout.playToTheEnd());
}

} // namespace
