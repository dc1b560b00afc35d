#include "model/MatchFlags.h"
#include "model/MatchReset.h"
#include "model/MatchSettings.h"
#include "model/TicList.h"
#include "net/ASyncSocketClient.h"
#include "net/GameServerLink.h"
#include "net/PacketQueue.h"
#include "net/ParserThread.h"
#include "net/Patience.h"
#include "net/SocketCreate.h"
#include "standins/server/Servers.h"
#include "standins/server/Wire.h"
#include "support/Seams.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <future>
#include <latch>

using namespace testing;
using namespace std::chrono_literals;
using standin::Mishap;
using standin::Step;

namespace {

const std::string LOGIN = R"({"command": 1, "authKey": "k3y", "gameno": 12, "leagueType": 0})";
const std::string CHANGE =
    R"({"command": 2, "lastTic": 20, )"
    R"("ict": {"team": 0, "style": 2, "pass": 1, "penet": 1, "def": 1, "offside": 1, "dist": 1}})";

/// The session on the stand-in game server, without a scene. Frames stay queued until a test starts the parser.
class Connection : public Test, public Seams, public MatchFlags, public GameServerLink {
protected:
    Connection() {
        MatchSettings::loginKey = "k3y";
        MatchSettings::matchNo = 12;
        // Kick-off lies 1,000,000,000 ms ahead, a million steps of passTimeUntil, so time pushed
        // forward to end a wait does not start the match.
        MatchSettings::startTime = clock.nowMs() + 1'000'000'000;
        getServerIp = "127.0.0.1";
        getServerPort = servers.gamePort();
    }
    // Runs before the members are destroyed, so the session ends while the server is still there.
    ~Connection() override { endMatch(); }

    static void beginMatch() {
        resetMatchState();
        g_cSocketCreate.setSocket();
        // True only means that the attempt has begun: a port that cannot work gets true here as
        // well, and its popup follows later.
        EXPECT_TRUE(g_cSocketCreate.Connect());
    }

    static void endMatch() {
        leaveMatch();
        g_cSocketCreate.EndSession();
    }

    /// Logs in to a server that then says only what the test has it say.
    bool beginQuietMatch() {
        servers.misbehave({Step::Login, Mishap::Silence});
        // The server keeps the commands of earlier matches, so the login is awaited as one more
        // than before.
        const std::size_t before = servers.commands().size();
        beginMatch();
        return hasCommands(before + 1);
    }

    static bool kickOff() {
        beginMatch();
        ParserThread::startParserThread();
        return eventually([] { return !closeGame.load(); });
    }

    bool hasCommands(std::size_t count) {
        return eventually([&] { return servers.commands().size() == count; });
    }

    static bool stopsReceiving() {
        return eventually([] { return !socket->IsRunning(); });
    }

    /// Each look of a waiting thread finds at least a second gone.
    bool passTimeUntil(const std::function<bool()>& condition) {
        return eventually([&] {
            clock.advance(1000);
            return condition();
        });
    }

    template <class Result>
    Result passTimeFor(std::future<Result>& result) {
        EXPECT_TRUE(passTimeUntil([&] { return result.wait_for(0s) == std::future_status::ready; }));
        return result.get();
    }

    /// The parser thread, once a test has started it, empties the queue for good, for every later test of the process.
    static bool queueIsUntouched() { return !ParserThread::threadParsingJSONData.joinable(); }

    static std::size_t queued() {
        const std::lock_guard lock(g_mutexPacket);
        return g_deqPacket.size();
    }

    // Gives an empty text if no packet comes in time. Only the first length bytes of the data
    // belong to the body.
    static std::string nextBody() {
        std::optional<PacketInfo> packet;
        if (!eventually([&] { return (packet = takePacket()).has_value(); }))
            return "";
        return {packet->data.begin(), packet->data.begin() + packet->length};
    }

    // Sending may have to reconnect and wait for the match, so it gets a thread of its own while
    // the test plays the server.
    static std::future<bool> sendChange() {
        return std::async(std::launch::async, [] { return g_cSocketCreate.ReqInterrupt(CHANGE); });
    }

    void expectOnePopupAndAClosedClient(const std::string& message = "Connection Bad") {
        EXPECT_TRUE(eventually([&] { return !errors().empty() && !_conSocket; }));
        EXPECT_THAT(errors(), ElementsAre(message));
        EXPECT_TRUE(closeGame && !socket->IsConnected());
    }

    std::vector<std::string> errors() const { return host.noted(&HostNotes::errors); }

    standin::Servers servers;
};

/// A port whose backlog is full, so that a connect to it stays pending.
class JammedPort {
public:
    JammedPort() {
        // The port is left at zero, so the system picks a free one, which getsockname then reads
        // back. With a backlog of 0, the first connection, which nobody accepts, takes up the
        // room.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(_listener, generic, size) + listen(_listener, 0) + getsockname(_listener, generic, &size), 0);
        EXPECT_EQ(connect(_first, generic, size), 0);
        number = ntohs(address.sin_port);
    }
    ~JammedPort() {
        close(_first);
        close(_listener);
    }

    int number;

private:
    int _listener = socket(AF_INET, SOCK_STREAM, 0), _first = socket(AF_INET, SOCK_STREAM, 0);
};

} // namespace

// ---- Receiving. These come first, since the parser thread, once started, empties the queue for good; in a shuffled
// run, those that read the queue stand aside once it has.

TEST_F(Connection, FramesAreCutOutOfTheStreamInOrder) {
    if (!queueIsUntouched())
        GTEST_SKIP() << "an earlier test has started the parser thread";
    ASSERT_TRUE(beginQuietMatch());
    // A body of exactly BUFFER_SIZE is still allowed; one byte more breaks the stream in the next
    // test.
    const std::string longest(ASyncSocketClient::BUFFER_SIZE, 'x');
    const std::string stream =
        standin::frameHeader(1) + "a" + standin::frameHeader(2) + "bc" + standin::frameHeader(longest.size()) + longest;
    // Both short frames have arrived whole with these 13 bytes and must come out without waiting
    // for the rest of the long one.
    servers.pushBytes(stream.substr(0, 13));
    EXPECT_EQ(nextBody(), "a");
    EXPECT_EQ(nextBody(), "bc");
    servers.pushBytes(stream.substr(13));
    EXPECT_TRUE(nextBody() == longest);
}

TEST_F(Connection, ABrokenStreamEndsTheReceivingWithoutAPopup) {
    // Lengths of 0, -1 and one above the buffer end the receiving, as does a connection lost
    // between or within frames. A body that merely stalls ends it only once enough time has
    // passed, so that case moves the clock.
    const std::function<void()> mishaps[] = {
        [&] { servers.pushBytes(standin::frameHeader(0)); },
        [&] { servers.pushBytes(standin::frameHeader(-1)); },
        [&] { servers.pushBytes(standin::frameHeader(ASyncSocketClient::BUFFER_SIZE + 1)); },
        [&] { servers.hangUp(); },
        [&] { servers.reset(); },
        [&] {
            servers.pushBytes(standin::frameHeader(10) + "short");
            servers.hangUp();
        },
        [&] {
            servers.pushBytes(standin::frameHeader(10) + "stalled");
            passTimeUntil([] { return !socket->IsRunning(); });
        },
    };
    for (const auto& mishap : mishaps) {
        SCOPED_TRACE(&mishap - mishaps);
        ASSERT_TRUE(beginQuietMatch());
        mishap();
        EXPECT_TRUE(stopsReceiving());
        // The session still counts as open, which lets the next send reconnect.
        EXPECT_TRUE(_conSocket && !takePacket());
        EXPECT_THAT(errors(), IsEmpty());
    }
}

TEST_F(Connection, AFloodOfFramesWaitsInTheNetwork) {
    if (!queueIsUntouched())
        GTEST_SKIP() << "an earlier test has started the parser thread";
    ASSERT_TRUE(beginQuietMatch());
    for (int number = 0; number < 100; ++number)
        servers.pushFrame(std::to_string(number));
    ASSERT_TRUE(eventually(isPacketQueueFull));
    std::this_thread::sleep_for(50ms);
    // A full queue stops the client from reading on. The other frames stay in the network and
    // arrive in order as the queue is emptied, none of them lost.
    EXPECT_LT(queued(), 100);
    for (int number = 0; number < 100; ++number)
        EXPECT_EQ(standin::inflated(nextBody()), std::to_string(number));
}

TEST_F(Connection, ACorruptFrameEndsTheMatch) {
    servers.misbehave({Step::Login, Mishap::Corrupt});
    beginMatch();
    ParserThread::startParserThread();
    expectOnePopupAndAClosedClient("FAILED TO LOAD GAME DATA");
}

// ---- Connecting

TEST_F(Connection, LogsInAndReadsTheMatch) {
    getServerIp = "localhost";
    servers.misbehave({Step::Login, Mishap::Split});
    ASSERT_TRUE(kickOff());
    // A second Connect is turned down while the session is running, and sends no second login.
    EXPECT_FALSE(g_cSocketCreate.Connect());
    EXPECT_THAT(servers.commands(), ElementsAre(LOGIN));
    EXPECT_EQ(TicList::TICSCOUNT + 1, servers.match().tics.size());
    EXPECT_TRUE(_conSocket);
}

TEST_F(Connection, TheLoginKeyIsEscapedAndNeverLogged) {
    MatchSettings::loginKey = "se\"cr\\et\n%s";
    internal::CaptureStdout();
    internal::CaptureStderr();
    EXPECT_TRUE(beginQuietMatch());
    endMatch();
    // Escaping leaves the end of the key as it is, so the search finds the key in either form. The
    // match is ended first so that the output of closing is covered too.
    EXPECT_THAT(internal::GetCapturedStdout() + internal::GetCapturedStderr(), Not(HasSubstr("%s")));
    EXPECT_THAT(servers.commands(), ElementsAre(HasSubstr(R"("authKey": "se\"cr\\et\u000a%s", )")));
}

TEST_F(Connection, ARefusalOrAnImpossiblePortIsFinal) {
    beginQuietMatch();
    // Cut to 16 bits, the first port would be the server's own, which still accepts connections in
    // that round.
    for (const int port : {servers.gamePort() + 65536, servers.gamePort()}) {
        if (port == servers.gamePort())
            servers.refuseConnections();
        host.forget();
        getServerPort = port;
        beginMatch();
        expectOnePopupAndAClosedClient();
    }
}

TEST_F(Connection, ANameThatDoesNotResolveIsTriedElevenTimes) {
    getServerIp = "";
    internal::CaptureStdout();
    beginMatch();
    EXPECT_TRUE(passTimeUntil([] { return !_conSocket; }));
    const std::string log = internal::GetCapturedStdout();

    int attempts = 0;
    for (std::size_t at = 0; (at = log.find("Failedz", at + 1)) != std::string::npos;)
        ++attempts;
    EXPECT_EQ(attempts, 11);
    expectOnePopupAndAClosedClient();
}

// ---- Sending

TEST_F(Connection, ASendAfterTheServerHasGoneReconnectsFirst) {
    ASSERT_TRUE(kickOff());
    const std::function<void()> mishaps[] = {
        [&] { servers.hangUp(); },
        [&] {
            servers.reset();
            EXPECT_TRUE(stopsReceiving());
        },
        [&] { EXPECT_TRUE(servers.pushBytes(standin::frameHeader(0)) && stopsReceiving()); },
    };
    std::vector<std::string> expected{LOGIN};
    for (const auto& mishap : mishaps) {
        // The server must not answer the change, or the answer would clear interruptWaiting. It
        // has to stay set although the reconnect brings the match again. Each round adds a login
        // and a change, so three rounds make seven commands.
        servers.misbehave({Step::Management, Mishap::Silence});
        mishap();
        interruptWaiting = true;
        EXPECT_TRUE(g_cSocketCreate.ReqInterrupt(CHANGE));
        EXPECT_TRUE(interruptWaiting) << "the match that was sent again is not the answer";
        expected.insert(expected.end(), {LOGIN, CHANGE});
        ASSERT_TRUE(hasCommands(expected.size()));
    }
    EXPECT_EQ(servers.commands(), expected);
    EXPECT_TRUE(_conSocket && errors().empty());
}

TEST_F(Connection, ASendFailsWhenNoMatchFollowsTheReconnect) {
    ASSERT_TRUE(kickOff());
    servers.misbehave({Step::Login, Mishap::Silence});
    servers.hangUp();
    std::future<bool> sent = sendChange();
    ASSERT_TRUE(hasCommands(2));
    // A frame that is no match must not release the sender. The clock stands still during the 100
    // ms, so the wait cannot run out by itself.
    servers.pushFrame(R"({"command": 999})");
    EXPECT_EQ(sent.wait_for(100ms), std::future_status::timeout);

    EXPECT_FALSE(passTimeFor(sent));
    EXPECT_THAT(servers.commands(), ElementsAre(LOGIN, LOGIN));
    expectOnePopupAndAClosedClient();
}

TEST_F(Connection, AReconnectOutlastsHalfTime) {
    ASSERT_TRUE(kickOff());
    // The parser holds the match that follows the reconnect until the break is over, and the
    // sender's time must not run out meanwhile.
    m_bExecHalfTime = true;
    servers.hangUp();
    std::future<bool> sent = sendChange();
    ASSERT_TRUE(hasCommands(2));
    clock.advance(60'000);
    EXPECT_EQ(sent.wait_for(100ms), std::future_status::timeout);

    m_bExecHalfTime = false;
    EXPECT_TRUE(sent.get());
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Connection, AClosedClientNeitherSendsNorReconnects) {
    ASSERT_TRUE(kickOff());
    g_cSocketCreate.Close();
    EXPECT_FALSE(socket->SendPacket(CHANGE) || g_cSocketCreate.ReqInterrupt(CHANGE));
    EXPECT_FALSE(g_cSocketCreate.ReconnectAndAwaitMatch() || _conSocket);
    EXPECT_EQ(servers.connections(), 1);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Connection, TheWaitForAnAnswerEndsWithItOrTheTimeOrTheMatch) {
    ASSERT_TRUE(kickOff());
    const auto wait = [] { return std::async(std::launch::async, waitForReader, std::ref(interruptWaiting), 15'000); };
    interruptWaiting = true;
    std::future<WaitResult> unanswered = wait();
    const std::int64_t before = clock.nowMs();
    EXPECT_EQ(passTimeFor(unanswered), WaitResult::TIMED_OUT);
    EXPECT_GE(clock.nowMs() - before, 15'000);

    EXPECT_TRUE(g_cSocketCreate.ReqInterrupt(CHANGE));
    EXPECT_EQ(wait().get(), WaitResult::CLEARED);

    interruptWaiting = true;
    std::future<WaitResult> abandoned = wait();
    resetMatchState();
    EXPECT_EQ(abandoned.get(), WaitResult::MATCH_OVER);
}

// ---- Closing

TEST_F(Connection, APendingConnectIsClosedWithoutAPopup) {
    const JammedPort port;
    getServerPort = port.number;
    beginMatch();
    // IsConnected is already true while the connect is pending, so this does not wait for a
    // connection.
    ASSERT_TRUE(eventually([] { return socket->IsConnected(); }));
    g_cSocketCreate.Close();
    EXPECT_FALSE(socket->IsConnected() || _conSocket);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Connection, AHostThatSitsOnItsPopupHoldsNothingUp) {
    std::latch dismissed(1);
    host.duringError = [&] {
        g_cSocketCreate.Close();
        dismissed.wait();
    };
    getServerPort = -1;
    beginMatch();
    // A weak pointer does not keep the old client alive. It has to stay until the popup returns,
    // and be gone after that; waiting for this also keeps the latch alive as long as the callback
    // uses it.
    const std::weak_ptr first = socket;
    ASSERT_TRUE(eventually([] { return !_conSocket; }));
    endMatch();

    getServerPort = servers.gamePort();
    EXPECT_TRUE(kickOff());
    dismissed.count_down();
    EXPECT_TRUE(eventually([&] { return first.expired(); }));
    EXPECT_TRUE(_conSocket && !closeGame && g_cSocketCreate.ReqInterrupt(CHANGE));
}

TEST_F(Connection, AClientThatClosedItselfCanBeReconnected) {
    ASSERT_TRUE(beginQuietMatch());
    servers.refuseConnections();
    for (int round = 0; round < 20; ++round) {
        socket->Reconnect();
        EXPECT_TRUE(stopsReceiving());
    }
    expectOnePopupAndAClosedClient();
}

TEST_F(Connection, NothingOfOneMatchReachesTheNext) {
    ASSERT_TRUE(kickOff());
    // The parser is held by one packet, more are queued behind it, and a sender is waiting for it.
    m_bExecHalfTime = true;
    servers.hangUp();
    std::future<bool> sent = sendChange();
    ASSERT_TRUE(hasCommands(2) && servers.pushFrame(standin::ticPacket(servers.match().tics)));
    // The match from the reconnect is with the parser, so the two still queued are the match
    // pushed above and the rubbish.
    ASSERT_TRUE(servers.pushFrame("rubbish") && eventually([] { return queued() == 2; }));

    endMatch();
    EXPECT_FALSE(takePacket() || _conSocket);
    ASSERT_TRUE(beginQuietMatch());
    EXPECT_FALSE(sent.get() || TicList::ticAt(0));
    ASSERT_TRUE(eventually([&] { return servers.openConnections() == 1; }));

    servers.pushFrame(standin::ticPacket(servers.match().tics));
    EXPECT_TRUE(eventually([] { return !closeGame; }));
    EXPECT_THAT(servers.commands(), ElementsAre(LOGIN, LOGIN, LOGIN));
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Connection, HostThreadsMayUseTheSessionWhileMatchesComeAndGo) {
    std::vector<std::jthread> hostThreads;
    for (const auto use :
         {+[] { g_cSocketCreate.Close(); }, +[] { g_cSocketCreate.Close(); },
          +[] { g_cSocketCreate.ReqInterrupt("{}"); }, +[] { g_cSocketCreate.ReconnectAndAwaitMatch(); }})
        hostThreads.emplace_back([use](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(3ms))
                use();
        });
    for (int round = 0; round < 50; ++round) {
        resetMatchState();
        g_cSocketCreate.setSocket();
        g_cSocketCreate.Connect();
        // Pauses of 0 to 4 ms let the end of the match fall into different stages of connecting.
        std::this_thread::sleep_for(round % 5 * 1ms);
        endMatch();
    }
    // Asks the threads to stop and joins them. Before that, one of them could still open a
    // connection and spoil the count.
    hostThreads.clear();
    EXPECT_TRUE(eventually([&] { return servers.openConnections() == 0; }));
}

TEST(ParserThread, DoesNotKeepTheProcessFromExiting) {
    // In this style the child runs the test program anew, so it does not inherit threads of
    // earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileItIsWithTheHost = [] {
        Seams seams;
        // pause() returns only on a signal, so the parser thread is still inside the host's
        // callback when the process exits.
        seams.host.duringError = pause;
        resetMatchState();
        queuePacket({{'?'}, 1, matchSerial});
        ParserThread::startParserThread();
        const bool called = eventually([&] { return !seams.host.noted(&HostNotes::errors).empty(); });
        // std::exit does not destroy local objects, so the cache file has to be removed by hand.
        std::filesystem::remove(seams.host.getCachePath());
        std::exit(called ? 0 : 1);
    };
    EXPECT_EXIT(exitWhileItIsWithTheHost(), ExitedWithCode(0), "");
}
