/*
 * Measures what it costs to read a packet that holds every tic of a match, and how long that keeps
 * the playback waiting. The first benchmark sets the program's own reading against bare zlib and
 * RapidJSON on the same bytes. The second reads on another thread while this one keeps asking for
 * the tic lock. Both report manual times, so the setting up is left out.
 */
#include "Measures.h"
#include "net/Packet.h"
#include "standins/server/Wire.h"
#include "support/Viewing.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <zlib.h>

#include <thread>

namespace {

void read(const std::string& body) {
    Packet packet;
    packet.SetPacket(static_cast<int>(body.size()), reinterpret_cast<const unsigned char*>(body.data()));
    GameLayer::parsingJSONDataRapid(packet.text.c_str());
}

void inflateAndParse(const std::string& body, std::vector<char>& text) {
    // The last byte is held back: the buffer starts out as zeros, so that byte ends the text for
    // the parser.
    uLongf length = text.size() - 1;
    uncompress(reinterpret_cast<Bytef*>(text.data()), &length, reinterpret_cast<const Bytef*>(body.data()),
               body.size());
    rapidjson::Document document;
    // Keeps the compiler from dropping a parse whose result nobody uses.
    benchmark::DoNotOptimize(document.Parse(text.data()).HasParseError());
}

void wholeMatchPacket(benchmark::State& state) {
    Viewing viewing;
    if (!viewing.kickOff())
        return state.SkipWithError("no kick-off");
    const std::string text = standin::ticPacket(viewing.servers.match().tics), body = standin::deflated(text);
    std::vector<char> buffer(text.size() + 1);

    std::vector<double> ours, bare;
    for ([[maybe_unused]] auto turn : state) {
        // The two readings alternate, so that a slow spell of the machine falls on both.
        ours.push_back(timed([&] { read(body); }));
        bare.push_back(timed([&] { inflateAndParse(body, buffer); }));
        state.SetIterationTime(ours.back() / 1000);
    }
    state.counters["median_ms"] = percentile(ours, 50);
    state.counters["bare_ms"] = percentile(bare, 50);
    state.counters["times_bare"] = percentile(ours, 50) / percentile(bare, 50);
}
BENCHMARK(wholeMatchPacket)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

/// The longest that the playback has to wait for `_ticMutex` while a packet is read.
void ticLockHeld(benchmark::State& state) {
    Viewing viewing;
    if (!viewing.kickOff())
        return state.SkipWithError("no kick-off");
    const std::string body = standin::deflated(standin::ticPacket(viewing.servers.match().tics));

    std::vector<double> longestWaits;
    for ([[maybe_unused]] auto turn : state) {
        std::atomic<bool> done = false;
        // Declared after `done`, so it is joined before the flag it writes to goes away at the end
        // of the turn.
        const std::jthread parser([&] {
            read(body);
            done = true;
        });
        double longest = 0;
        // Takes and releases the lock over and over until the packet is read, and keeps the worst
        // wait.
        while (!done)
            longest = std::max(longest, timed([] { const std::lock_guard lock(TicList::_ticMutex); }));
        longestWaits.push_back(longest);
        state.SetIterationTime(longest / 1000);
    }
    state.counters["median_ms"] = percentile(longestWaits, 50);
    state.counters["p99_ms"] = percentile(longestWaits, 99);
}
BENCHMARK(ticLockHeld)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

} // namespace
