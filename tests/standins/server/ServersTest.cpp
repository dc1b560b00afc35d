/*
 * Talks to the test web server and game server over real loopback sockets and compares their
 * replies with what the wire functions produce for servers.match(). Client is the viewer's end of
 * one connection, and get() wraps it for a single web request. A web reply is read until the
 * server closes, whereas game replies are read frame by frame from a connection that stays open.
 * The last tests arm faults with misbehave() and check which step they strike and what the viewer
 * receives.
 */
#include "standins/server/Servers.h"

#include "Laws.h"
#include "standins/server/Wire.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace standin;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

const std::string LOGIN = R"({"command": 1, "authKey": "key", "gameno": 12, "leagueType": 0})";

// The text in lists goes in just before "ict", so it must be empty or end with a comma. The
// tactics are all 2, which the tests expect back as Tactics{2, 2, 2, 2, 2, 2}.
std::string management(int lastTic, const std::string& lists = "") {
    return R"({"command": 2, "lastTic": )" + std::to_string(lastTic) + ", " + lists +
           R"("ict": {"team": 0, "style": 2, "pass": 2, "penet": 2, "def": 2, "offside": 2, "dist": 2}})";
}

// Owns one blocking socket from construction to destruction. Failures do not throw: they are kept
// in error, so a test can tell a reset or refused connection from an orderly end.
class Client {
public:
    explicit Client(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        note(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    }
    ~Client() { close(_socket); }

    // With MSG_NOSIGNAL, writing to a connection that the server has closed is reported as an
    // error instead of killing the test process by SIGPIPE.
    void send(const std::string& bytes) { note(::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL)); }

    /// This many bytes, or as many as come before the connection ends.
    std::string receive(std::size_t limit = std::string::npos) {
        std::string bytes;
        char buffer[4096];
        while (bytes.size() < limit) {
            // Asking for no more than is still wanted leaves the bytes of a following frame in the
            // socket for the next call.
            const ssize_t got = note(recv(_socket, buffer, std::min(sizeof buffer, limit - bytes.size()), 0));
            if (got <= 0)
                break;
            bytes.append(buffer, got);
        }
        return bytes;
    }

    // Reads one frame: four length bytes, highest first, then the deflated body. Bytes 0, 0, 1, 2
    // mean 1 * 256 + 2 = 258. The loop takes them as unsigned, because a signed byte above 127
    // would count as negative. A body that cannot be inflated gives "not a frame", a text the
    // fault tests expect.
    std::string receiveText() {
        std::size_t length = 0;
        for (const unsigned char byte : receive(4))
            length = length * 256 + byte;
        return inflated(receive(length)).value_or("not a frame");
    }

    // Blocks until a frame arrives or the connection ends, so a command that the server leaves
    // unanswered has to go through send() instead.
    std::string ask(const std::string& text) {
        send(framed(text));
        return receiveText();
    }

    /// The first error that the socket reported.
    int error = 0;

private:
    // Keeps the first errno, since later calls on a broken socket may fail for other reasons. The
    // result is passed on so that calls can be wrapped in place.
    ssize_t note(ssize_t result) {
        if (result < 0 && error == 0)
            error = errno;
        return result;
    }

    int _socket;
};

int webPort(const Servers& servers) {
    return std::stoi(servers.webAddress().substr(std::string("127.0.0.1:").size()));
}

std::string request(const std::string& target) {
    return "GET " + target + " HTTP/1.1\r\nHost: test\r\n\r\n";
}

// Reads without a limit, and so relies on the server closing the connection after its reply.
std::string get(const Servers& servers, const std::string& target) {
    Client client(webPort(servers));
    client.send(request(target));
    return client.receive();
}

// The body has to follow the blank line directly and end the reply, so an empty body means that
// nothing comes after the headers.
auto isReply(int status, const std::string& body) {
    return testing::AllOf(StartsWith("HTTP/1.1 " + std::to_string(status)), EndsWith("\r\n\r\n" + body));
}

// Has no time limit of its own: a condition that stays false keeps the test waiting.
void await(const auto& condition) {
    while (!condition())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::vector<Change> homeChanges(const Match& match) {
    std::vector<Change> changes;
    for (const Tic& tic : match.tics)
        if (tic.change && tic.change->side == Side::Home)
            changes.push_back(*tic.change);
    return changes;
}

TEST(WebServer, AnswersTheFiveRequestsUntilTheirRepliesAreOverridden) {
    Servers servers;
    const std::vector<std::string> setups{"/services/play/getServer?authKey=k&leagueType=0&gameno=1",
                                          "/services/play/getServerForPvp?authKey=k&leagueType=100&otherUserno=1",
                                          "/services/play/getServerForMyTournament?authKey=k&gameno=1&retryYN=N",
                                          "/services/replay/getServer?authKey=k&leagueType=0&gameno=1"};
    const std::string tics = "/services/replay/getTics?authKey=k&leagueType=0&gameno=1";
    for (const std::string& target : setups)
        EXPECT_THAT(get(servers, target), isReply(200, setupReply(servers.match(), {.port = servers.gamePort()})));
    EXPECT_EQ(servers.requests(), setups);
    // A replay's tics come as the deflated packet without the length that precedes a game server
    // frame.
    EXPECT_THAT(get(servers, tics), isReply(200, deflated(ticPacket(servers.match().tics))));
    EXPECT_THAT(get(servers, "/services/play/other"), isReply(404, ""));

    servers.overrideSetup("down", 503);
    EXPECT_THAT(get(servers, setups[0]), isReply(503, "down"));
    // This text is still deflated on its way out, while overrideReplayTics() sends its bytes as
    // they are and takes precedence.
    servers.overridePacket("text");
    EXPECT_THAT(get(servers, tics), isReply(200, deflated("text")));
    servers.overrideReplayTics("bytes");
    EXPECT_THAT(get(servers, tics), isReply(200, "bytes"));
}

TEST(WebServer, HasAFaceThatFitsTheNeckForMostPlayers) {
    const std::string faces = testing::TempDir() + "faces-" + std::to_string(getpid());
    std::filesystem::create_directory(faces);
    // Writes four faces for each of the necks 01 to 06, each file holding its neck as text. Face
    // 13 becomes face_04_1.png with the content "04", so a reply reveals which neck was chosen.
    for (int face = 0; face < 24; ++face) {
        const std::string neck = "0" + std::to_string(1 + face / 4);
        std::ofstream(std::filesystem::path(faces) / ("face_" + neck + "_" + std::to_string(face % 4) + ".png"))
            << neck;
    }

    const Servers servers(LEAGUE_MATCH, {.facesFolder = faces});
    const Match match = servers.match();
    int photos = 0;
    for (const Player& player : match.squads.home.players) {
        const std::string& code = player.picture;
        photos += hasPhoto(code);
        // Characters 8 and 9 of a picture code are the neck: "001f01en0101" has neck 01. They are
        // taken only when there is a photo, as substr(8, 2) would throw for "youth".
        EXPECT_THAT(get(servers, "/images/player/face/" + code.substr(0, 3) + "/" + code + ".png"),
                    hasPhoto(code) ? isReply(200, code.substr(8, 2)) : isReply(404, ""));
    }
    EXPECT_GT(photos, SQUAD_SIZE / 2);
    EXPECT_LT(photos, SQUAD_SIZE);
    std::filesystem::remove_all(faces);
}

TEST(GameServer, KeepsAChangedMatchAcrossReconnectsUntilItIsSetUpAfresh) {
    Servers servers(LEAGUE_MATCH, {.margin = 20});
    const Match original = servers.match();
    const std::string command = management(30, R"("icp": [{"team": 0, "out": 4, "in": 13}], )");

    Client first(servers.gamePort());
    EXPECT_TRUE(first.ask(LOGIN) == ticPacket(original.tics));
    const std::string answer = first.ask(command);
    const Match changed = servers.match();
    EXPECT_TRUE(answer == ticPacket(changed.tics));
    // The viewer has seen tic 30 and the margin is 20, so tics 0 to 50, 51 in all, must stay as
    // they were.
    EXPECT_TRUE(std::equal(original.tics.begin(), original.tics.begin() + 51, changed.tics.begin()));
    EXPECT_THAT(homeChanges(changed), ElementsAre(Change{Side::Home, {{4, 13}}, {}, Tactics{2, 2, 2, 2, 2, 2}}));

    // A viewer that missed the answer logs in again and repeats itself.
    Client second(servers.gamePort());
    EXPECT_TRUE(second.ask(LOGIN) == answer);
    // Repeating the command does not apply it a second time: the answer is the same match.
    EXPECT_TRUE(second.ask(command) == answer);
    EXPECT_THAT(servers.commands(), ElementsAre(LOGIN, command, LOGIN, command));
    EXPECT_EQ(servers.connections(), 2);

    get(servers, "/services/play/getServer");
    // The set-up request above has brought back the original match. The same command then leads to
    // the same changed match again.
    EXPECT_TRUE(second.ask(LOGIN) == ticPacket(original.tics));
    EXPECT_TRUE(second.ask(command) == answer);
}

TEST(GameServer, KnowsASubstituteByHisBenchIndexUntilTheViewerHasSeenHimComeOn) {
    Servers servers;
    Client client(servers.gamePort());
    client.ask(management(30, R"("icp": [{"team": 0, "out": 4, "in": 13}], )"));
    // At tic 32 the viewer has not yet seen the substitution asked for at tic 30, so he still
    // calls the man 13. The match must record the move under index 4, the place he takes over.
    client.ask(management(32, R"("icl": [{"team": 0, "player": 13, "position": 2}], )"));

    const std::vector<Change> changes = homeChanges(servers.match());
    ASSERT_EQ(changes.size(), 2);
    EXPECT_THAT(changes[1].positions, ElementsAre(PositionChange{4, 2}));
}

TEST(GameServer, OutlivesBadCommands) {
    Servers servers;
    Client client(servers.gamePort());
    EXPECT_EQ(client.ask("{"), R"({"command":999})");
    // The extremes of int check that arithmetic on lastTic copes with either end of the range.
    for (const int lastTic : {INT_MIN, INT_MAX})
        client.ask(
            management(lastTic, R"("icp": [{"out": -1, "in": 2147483647}], "icl": [{"player": 3, "position": -9}], )"));
    EXPECT_THAT(breachesOfTheLaws(servers.match()), testing::IsEmpty());

    // One header announces 4,294,967,295 bytes, the other a three-byte body that does not inflate.
    // Both end the connection without a reply, unlike the unreadable JSON above, which gets an
    // answer.
    for (const std::string& bytes : {frameHeader(0xFFFFFFFF), frameHeader(3) + "abc"}) {
        Client stranger(servers.gamePort());
        stranger.send(bytes);
        EXPECT_EQ(stranger.receive(), "");
    }
    EXPECT_TRUE(client.ask(LOGIN) == ticPacket(servers.match().tics));
}

TEST(GameServer, PushesEndsAndRefusesOnDemand) {
    Servers servers;
    servers.overridePacket("match");
    EXPECT_FALSE(servers.pushFrame("nobody there"));
    for (const bool abruptly : {false, true}) {
        Client client(servers.gamePort());
        // connect() can succeed before the server has accepted. The answer to the login proves
        // that the server holds the connection, so the push has someone to go to.
        client.ask(LOGIN);
        EXPECT_TRUE(servers.pushFrame("extra"));
        EXPECT_EQ(client.receiveText(), "extra");
        abruptly ? servers.reset() : servers.hangUp();
        EXPECT_EQ(client.receive(), "");
        // An orderly end makes recv() return 0 and leaves no error; a reset makes it fail with
        // ECONNRESET.
        EXPECT_EQ(client.error, abruptly ? ECONNRESET : 0);
        EXPECT_EQ(servers.openConnections(), 0);
    }
    servers.refuseConnections();
    EXPECT_EQ(Client(servers.gamePort()).error, ECONNREFUSED);
}

TEST(Faults, DamageAWebReplyAsTheyAreNamed) {
    Servers servers;
    servers.overrideSetup("abcd");
    // Only the body is damaged. Corrupt flips every bit, so "a", 0x61, arrives as 0x9E, and
    // Truncate delivers the first half.
    const struct {
        Mishap mishap;
        testing::Matcher<std::string> received;
        int error = 0;
    } cases[] = {
        {Mishap::Delay, isReply(200, "abcd")},
        {Mishap::Split, isReply(200, "abcd")},
        {Mishap::Corrupt, isReply(200, "\x9E\x9D\x9C\x9B")},
        {Mishap::Truncate, isReply(200, "ab")},
        {Mishap::HangUp, ""},
        {Mishap::Reset, "", ECONNRESET},
    };
    for (const auto& [mishap, received, error] : cases) {
        // A fault strikes once unless told otherwise, so it is spent before the next case arms its
        // own on the same servers.
        servers.misbehave({Step::SetupRequest, mishap});
        Client client(webPort(servers));
        client.send(request("/services/play/getServer"));
        EXPECT_THAT(client.receive(), received) << static_cast<int>(mishap);
        EXPECT_EQ(client.error, error) << static_cast<int>(mishap);
    }
}

TEST(Faults, StrikeTheirOwnStepTheNthTimeOrAlways) {
    Servers servers;
    servers.overridePacket("match");
    servers.misbehave({Step::Accept, Mishap::HangUp});
    servers.misbehave({Step::Login, Mishap::Corrupt, 2});
    servers.misbehave({Step::Management, Mishap::Silence, Fault::ALWAYS});
    EXPECT_EQ(Client(servers.gamePort()).receive(), "");

    Client client(servers.gamePort());
    // The management command gets no answer, so the next frame belongs to the login. Of the three
    // logins, just the second is corrupted.
    for (const char* expected : {"match", "not a frame", "match"}) {
        client.send(framed(management(10)));
        EXPECT_EQ(client.ask(LOGIN), expected);
    }
    // A silenced command is not carried out either.
    EXPECT_THAT(homeChanges(servers.match()), testing::IsEmpty());
}

// The servers sit in an optional so that they can be destroyed while both clients are still
// connected.
TEST(Faults, HoldAnAnswerUntilReleasedButNeverHoldUpTheServersEnd) {
    std::optional<Servers> servers(std::in_place);
    servers->overridePacket("match");
    servers->misbehave({Step::Login, Mishap::Hold});
    Client client(servers->gamePort());
    client.send(framed(LOGIN));
    // The login has to be in the server's hands before the push; otherwise the order of the two
    // frames would prove nothing.
    await([&] { return servers->commands().size() == 1; });
    servers->pushFrame("first");
    servers->release();
    EXPECT_EQ(client.receiveText(), "first");
    EXPECT_EQ(client.receiveText(), "match");

    // The 1 counts from the moment the fault is armed: this strikes the second login of the test.
    // The end of the servers must cut the hour's wait short.
    servers->misbehave({Step::Login, Mishap::Delay, 1, std::chrono::hours(1)});
    servers->misbehave({Step::PictureRequest, Mishap::Silence});
    client.send(framed(LOGIN));
    Client browser(webPort(*servers));
    browser.send(request("/images/player/face/001/001f01en0101.png"));
    await([&] { return servers->commands().size() == 2 && servers->requests().size() == 1; });
    servers = std::nullopt;
    // Both reads return because the connections end, and neither viewer has been sent a single
    // byte.
    EXPECT_EQ(client.receive() + browser.receive(), "");
}

} // namespace
