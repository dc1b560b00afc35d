/*
 * Takes the viewer from launch to kick-off, live and as a replay, and checks its requests, what
 * the host is told and how failures end. A live match is set up by the web server and then played
 * over the game server, while a replay makes two web requests and opens no game connection. The
 * failure tests spoil one reply before calling setUp() and then share expectOnlyThePopup(). The
 * popup tells a broken connection from an answer that arrived but cannot be used.
 */
#include "net/Packet.h"
#include "platform/Engine.h"
#include "startup/Http.h"
#include "support/Viewing.h"

#include <gmock/gmock.h>

using namespace testing;
using standin::Mishap;
using standin::Step;

namespace {

constexpr const char* BAD_CONNECTION = "Connection Bad";

// Packs the text with the program's own Packet and takes only the first length bytes of its
// buffer, which are the ones that count.
std::string compressed(const std::string& text) {
    Packet packet;
    packet.SetPacket(text);
    return {packet.data.begin(), packet.data.begin() + packet.length};
}

/// The host sees this one popup, and no kick-off however long it waits.
void expectOnlyThePopup(Viewing& viewing, const std::string& message) {
    GameLayer::closePMV = true;
    Viewing::run(40);
    EXPECT_THAT(viewing.host.notes().errors, ElementsAre(message));
    EXPECT_EQ(viewing.host.notes().kickOffs, 0);
    // Set-up has failed before the game server was contacted, and closeGame is left set.
    EXPECT_EQ(viewing.servers.connections(), 0);
    EXPECT_TRUE(closeGame);
}

TEST(MatchSetup, AsksByLeagueType) {
    // The numbers sit at the edges of the accepted types. From 100 on the opponent is sent as
    // otherUserno instead of gameno, and 102 carries the retry flag in place of the league type.
    const struct {
        int leagueType;
        bool retry;
        const char* request;
    } cases[] = {
        {-1, false, "getServer?authKey=test-key&leagueType=-1&gameno=12"},
        {4, false, "getServer?authKey=test-key&leagueType=4&gameno=12"},
        {99, false, "getServer?authKey=test-key&leagueType=99&gameno=12"},
        {100, false, "getServerForPvp?authKey=test-key&leagueType=100&otherUserno=12"},
        {101, false, "getServerForPvp?authKey=test-key&leagueType=101&otherUserno=12"},
        {102, false, "getServerForMyTournament?authKey=test-key&gameno=12&retryYN=N"},
        {102, true, "getServerForMyTournament?authKey=test-key&gameno=12&retryYN=Y"},
    };
    for (const auto& [leagueType, retry, request] : cases) {
        SCOPED_TRACE(request);
        Viewing viewing;
        viewing.information.leagueType = leagueType;
        viewing.information.tournamentRetry = retry;
        ASSERT_TRUE(viewing.kickOff());
        EXPECT_THAT(viewing.servers.requests(), ElementsAre(std::string("/services/play/") + request));
    }
}

TEST(MatchSetup, FillsTheGaugeToTheWarmUpMusicAndLeavesTheServerWhenTheEngineEnds) {
    Viewing viewing;
    ASSERT_TRUE(viewing.setUp());
    EXPECT_THAT(viewing.host.notes().gauges, ElementsAre(0.2f, 0.4f, 0.5f));
    EXPECT_EQ(viewing.audio.notes().music, "match_warm.wav");
    EXPECT_FLOAT_EQ(viewing.audio.notes().musicVolume, 0.15f);
    ASSERT_TRUE(viewing.kickOff());

    viewing.end();
    EXPECT_TRUE(closeGame);
    // The server notices the closed connection on its own time, so the count is polled rather than
    // read once.
    EXPECT_TRUE(eventually([&] { return viewing.servers.openConnections() == 0; }));
    // Leaving in this way is not a failure, and the host must not be shown one.
    EXPECT_THAT(viewing.host.notes().errors, IsEmpty());
}

TEST(MatchSetup, TakesAReplayFromTheWebServerAlone) {
    Viewing viewing;
    viewing.information.replay = true;
    viewing.information.leagueType = 50;
    ASSERT_TRUE(viewing.kickOff());

    EXPECT_THAT(viewing.servers.requests(),
                ElementsAre("/services/replay/getServer?authKey=test-key&leagueType=50&gameno=12",
                            "/services/replay/getTics?authKey=test-key&leagueType=50&gameno=12"));
    // TICSCOUNT is the index of the last tic, not their number: for 460 tics it is 459.
    EXPECT_EQ(GameLayer::TICSCOUNT + 1, std::ssize(viewing.servers.match().tics));
    EXPECT_EQ(viewing.servers.connections(), 0);
}

TEST(MatchSetup, EncodesOnlyWhatWouldChangeTheRequestAndNeverLogsTheKey) {
    Viewing viewing;
    viewing.information.replay = true;
    // Characters that may stand in a query, and the ready-made escape %41, must arrive untouched.
    // The space, & and # would break the request, and é is sent as its two UTF-8 bytes, %C3%A9.
    viewing.information.loginKey = "secret+/=%41 &#é";
    // The server's message repeats the key, so masking the request alone would still let it into
    // the log.
    viewing.servers.overrideReplayTics(R"({"resultCode": 7, "resultMessage": "Who is secret+/=%41 &#é?"})");

    internal::CaptureStdout();
    internal::CaptureStderr();
    // The result is kept until both captures have been collected, because a failing ASSERT would
    // return with them still running.
    const bool setUp = viewing.setUp();
    const std::string log = internal::GetCapturedStdout() + internal::GetCapturedStderr();

    ASSERT_TRUE(setUp);
    EXPECT_THAT(viewing.servers.requests(), Each(HasSubstr("?authKey=secret+/=%41%20%26%23%C3%A9&leagueType=0&")));
    EXPECT_THAT(log, HasSubstr("/services/replay/getTics?authKey=***&leagueType=0&gameno=12"));
    EXPECT_THAT(log, HasSubstr("result code : 7, message : Who is ***?"));
    EXPECT_THAT(log, Not(HasSubstr("secret")));
}

TEST(MatchSetup, ShowsOnePopupWhenItFails) {
    // The first three spoil the transfer itself, the endless one with 9 MiB of spaces, and count
    // as a bad connection. An error page or a refusal arrives intact and is reported as a failure
    // to load.
    const struct {
        const char* what;
        std::function<void(standin::Servers&)> spoil;
        const char* popup;
    } cases[] = {
        {"hung up on",
         [](auto& servers) {
             servers.misbehave({Step::SetupRequest, Mishap::HangUp});
         },
         BAD_CONNECTION},
        {"cut short",
         [](auto& servers) {
             servers.misbehave({Step::SetupRequest, Mishap::Truncate});
         },
         BAD_CONNECTION},
        {"endless", [](auto& servers) { servers.overrideSetup(std::string(9 << 20, ' ')); }, BAD_CONNECTION},
        {"error page", [](auto& servers) { servers.overrideSetup("<h1>Busy</h1>", 503); }, FAILED_TO_LOAD},
        {"refused", [](auto& servers) { servers.overrideSetup(R"({"resultCode": 101})"); }, FAILED_TO_LOAD},
    };
    // Both modes run through the same five failures, since each begins with a set-up request.
    for (const bool replay : {false, true})
        for (const auto& [what, spoil, popup] : cases) {
            SCOPED_TRACE(std::string(what) + (replay ? ", replay" : ", live"));
            Viewing viewing;
            viewing.information.replay = replay;
            spoil(viewing.servers);
            ASSERT_TRUE(viewing.setUp());
            expectOnlyThePopup(viewing, popup);
        }
}

TEST(MatchSetup, RefusesALeagueTypeThatIsNotPlayedLive) {
    // These lie just beyond the accepted types 4, 99 and 102 and are turned down before anything
    // is sent.
    for (const int leagueType : {5, 98, 103}) {
        Viewing viewing;
        viewing.information.leagueType = leagueType;
        ASSERT_TRUE(viewing.setUp());
        expectOnlyThePopup(viewing, FAILED_TO_LOAD);
        EXPECT_THAT(viewing.servers.requests(), IsEmpty());
    }
}

TEST(MatchSetup, GivesUpWithoutItsPictures) {
    Viewing viewing;
    ASSERT_TRUE(viewing.launch());
    viewing.end();

    // The second start takes the tests' folder as its asset root, so the pictures are not found.
    // The launch before it has already handed over the host's information.
    ASSERT_TRUE(platform::engine::start(TESTS_ROOT, Viewing::WIDTH, Viewing::HEIGHT));
    Viewing::run(2);
    expectOnlyThePopup(viewing, FAILED_TO_LOAD);
}

TEST(MatchSetup, ReportsAReplayThatDoesNotCome) {
    // The server's own message is shown only when the code is a number and a message comes with
    // it; the other answers get the general text. The million brackets check that deep nesting is
    // refused without a crash, and the last case is a well-formed packet that holds no match.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"resultCode": 404, "resultMessage": "No such match"})", "No such match"},
        {R"({"resultCode": "404", "resultMessage": "No such match"})", FAILED_TO_LOAD},
        {R"({"resultCode": 404})", FAILED_TO_LOAD},
        {"42", FAILED_TO_LOAD},
        {"", FAILED_TO_LOAD},
        {std::string(1'000'000, '['), FAILED_TO_LOAD},
        {compressed(R"({"command": 999})"), FAILED_TO_LOAD},
    };
    for (const auto& [answer, popup] : cases) {
        SCOPED_TRACE(answer.substr(0, 60));
        Viewing viewing;
        viewing.information.replay = true;
        viewing.servers.overrideReplayTics(answer);
        ASSERT_TRUE(viewing.setUp());
        expectOnlyThePopup(viewing, popup);
    }
}

TEST(HttpRequest, ReadsNoLocalFiles) {
    // /dev/null can be opened and read as empty, so a client that accepted file addresses would
    // report success here.
    EXPECT_FALSE(HttpRequest("file:///dev/null", 1000).perform());
}

} // namespace
