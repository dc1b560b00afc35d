// The input is the body of a frame or, when it starts with a brace, the opening tics of a packet: no fuzzer finds its
// way through zlib. Whatever is accepted is played, from the start or by a viewer who joins late.

#include "fuzz/FuzzedViewer.h"
#include "net/Packet.h"
#include "platform/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedViewer& viewer = FuzzedViewer::instance();
    require(viewer.setUp(viewer.goodReply), "the squads are read");

    Packet packet;
    if (size > 0 && data[0] == '{')
        packet.text = viewer.packetOf(std::string(data, data + size));
    else
        packet.SetPacket(static_cast<int>(size), data);

    // A replay always starts at its kick-off.
    MatchSettings::isReplay = size % 2 == 0;
    MatchSettings::startTime = platform::wallClock()->nowMs() - 8000 - static_cast<std::int64_t>(size % 16) * 500;
    GameLayer::parsingJSONDataRapid(packet.text.c_str());
    MatchSettings::isReplay = true;
    viewer.playOut();
    return 0;
}
