// The input's first byte picks the way into the match; the rest is the body of a frame or, when it starts with a brace,
// the opening tics of a packet: no fuzzer finds its way through zlib. Whatever is accepted is played, from the start,
// by a viewer who joins late or long after the end, or skipped at speed 20; and the same packet may be sent again once
// play has begun, to land further on in the match or past its end.

#include "fuzz/FuzzedViewer.h"
#include "net/Packet.h"
#include "platform/Clock.h"

namespace {

/// The wall clock's milliseconds between a match's start time and its first tic, and those of one tic.
constexpr std::int64_t WALK_OUT_MS = 8000, TIC_MS = 800;
/// Far longer ago than a whole match of whistles lasts.
constexpr std::int64_t AN_HOUR_MS = 3600 * 1000;

enum class Opening { REPLAY, NEAR_THE_KICK_OFF, LONG_AFTER_THE_END, ON_TIME };

struct Way {
    Way(std::uint8_t bits, std::size_t bodySize)
        : opening(static_cast<Opening>(bits & packet_way::OPENING)), skips((bits & packet_way::SKIPS) != 0),
          comesAgain((bits & packet_way::COMES_AGAIN) != 0), againPastTheEnd((bits & packet_way::PAST_THE_END) != 0),
          againAhead(2 + bits / packet_way::TICS_ON), halfSecondsLate(static_cast<int>(bodySize % 16)) {}

    Opening opening;
    bool skips, comesAgain, againPastTheEnd;
    int againAhead;
    /// For a viewer who joins near the kick-off.
    int halfSecondsLate;
};

std::int64_t startTimeFor(const Way& way) {
    const std::int64_t now = platform::wallClock()->nowMs();
    switch (way.opening) {
    case Opening::NEAR_THE_KICK_OFF: return now - WALK_OUT_MS - way.halfSecondsLate * 500;
    case Opening::LONG_AFTER_THE_END: return now - AN_HOUR_MS;
    case Opening::REPLAY:
    case Opening::ON_TIME: break;
    }
    return now;
}

/// Sends the packet again, as a reconnect would, so that its join lands some tics on from those played, or past the
/// end.
void sendAgain(const Way& way, const std::string& text) {
    const std::int64_t now = platform::wallClock()->nowMs();
    MatchSettings::isReplay = way.opening == Opening::REPLAY;
    MatchSettings::startTime =
        way.againPastTheEnd ? now - AN_HOUR_MS : now - WALK_OUT_MS - (TicList::ticCount + way.againAhead) * TIC_MS;
    GameLayer::parsingJSONDataRapid(text.c_str());
    MatchSettings::isReplay = true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const Way way(data[0], size - 1);
    ++data, --size;
    FuzzedViewer& viewer = FuzzedViewer::instance();
    require(viewer.setUp(viewer.goodReply, way.skips ? 20 : 4), "the squads are read");

    Packet packet;
    if (size > 0 && data[0] == '{')
        packet.text = viewer.packetOf(std::string(data, data + size));
    else
        packet.SetPacket(static_cast<int>(size), data);

    // A replay always starts at its kick-off.
    MatchSettings::isReplay = way.opening == Opening::REPLAY;
    MatchSettings::startTime = startTimeFor(way);
    GameLayer::parsingJSONDataRapid(packet.text.c_str());
    MatchSettings::isReplay = true;

    bool comesAgain = way.comesAgain;
    viewer.playOut([&] {
        if (comesAgain && TicList::ticCount > 0 && !MatchFlags::m_bScheduleFirstKickOff) {
            comesAgain = false;
            sendAgain(way, packet.text);
        }
    });
    return 0;
}
