// The input is a set-up reply. A few tics are played with the squads that it gives.

#include "fuzz/FuzzedViewer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedViewer& viewer = FuzzedViewer::instance();
    if (viewer.setUp({data, data + size}))
        GameLayer::parsingJSONDataRapid(viewer.packetOf(viewer.goodTics).c_str());
    viewer.playOut();
    return 0;
}
