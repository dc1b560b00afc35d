#pragma once

#include "standins/server/Wire.h"
#include "support/Viewing.h"

#include <span>

/// The running viewer that all inputs of a fuzz target share. It is fed directly: the network would only slow it down.
class FuzzedViewer {
public:
    /// For the target's main thread, once libFuzzer has begun.
    static FuzzedViewer& instance();

    /// Leaves the last match and begins one from this set-up reply, played at this speed. False when the reply is
    /// refused. A live match connects to the game server, which takes what it is sent and never answers.
    bool setUp(const std::string& reply, float speed = 4);
    /// A packet of these tics, as JSON objects with commas between them, made up to length with final whistles.
    std::string packetOf(std::string_view tics) const;
    /// Plays the match that has been read, calling `eachFrame` before every frame. Aborts unless it ends for the host
    /// exactly once, with every node in place.
    void playOut(const std::function<void()>& eachFrame = [] {});

    GameLayer& layer() { return *_layer; }
    RecordingHost& host() { return _viewing.host; }
    TestClock& clock() { return _viewing.clock; }
    standin::Servers& servers() { return _viewing.servers; }
    /// The set-up reply of a live match, which names the game server.
    std::string liveReply() const;

    const standin::Match match = standin::generateMatch(standin::DERBY);
    const std::string goodReply = standin::setupReply(match);
    /// The first few tics of the match.
    const std::string goodTics;

private:
    FuzzedViewer();

    Viewing _viewing;
    platform::Ref<GameLayer> _layer;
};

/// The bits of the packet target's first byte, which picks the way into the match: the opening in the two lowest, a
/// skip at speed 20, the packet sent again once play has begun, and then past the end rather than a few tics on. The
/// three highest count those tics, beyond two.
namespace packet_way {
constexpr std::uint8_t REPLAY = 0, NEAR_THE_KICK_OFF = 1, LONG_AFTER_THE_END = 2, ON_TIME = 3, OPENING = 3;
constexpr std::uint8_t SKIPS = 4, COMES_AGAIN = 8, PAST_THE_END = 16, TICS_ON = 32;
} // namespace packet_way

/// The bits of the management target's way byte: the host sends the change itself, sends it also from inside its state
/// call-back, and, for one that it sends: the answer lacks the echo; never comes; a bad frame stops the match while the
/// change is on its way; the server is silent until the watchdog reconnects, and then answers late, or never, so that
/// the watchdog gives up; the host sends it from the pre-match view and is answered with a match that is over. With a
/// late answer, the match that the server sends again may come before the answer's echo is played.
namespace management_way {
constexpr std::uint8_t HOST_SENDS = 1, FROM_THE_CALL_BACK = 2, ANSWER_LACKS_ECHO = 4, NO_ANSWER = 8, BAD_FRAME = 16,
                       SILENT_SERVER = 32, ANSWER_PAST_THE_END = 64, SENT_AGAIN_BEFORE_THE_ECHO = 128;
} // namespace management_way

/// These tics as `packetOf` takes them.
std::string ticObjects(std::span<const standin::Tic> tics);

/// Aborts, for libFuzzer to keep the input, unless the condition holds.
void require(bool condition, const char* what);
