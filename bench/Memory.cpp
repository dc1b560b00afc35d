#include "platform/Director.h"
#include "support/Viewing.h"

#include <benchmark/benchmark.h>

#include <fstream>

#include <malloc.h>

using namespace platform;

namespace {

constexpr double KIB = 1024, MIB = KIB * KIB;

/// A line of the kernel's account of this process, in MiB.
double processStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / KIB;
}

double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Live, with a frame drawn every five seconds of play.
bool watchAMatch(Viewing& viewing) {
    if (!viewing.kickOff())
        return false;
    for (int frame = 0; !Director::instance().isPaused(); ++frame) {
        Viewing::frame(0.05f);
        if (frame % 100 == 0)
            Viewing::draw();
    }
    return true;
}

/// How far a match raises the process's resident memory, pictures, surface and the stand-in servers' work included.
void peakMemory(benchmark::State& state) {
    // The GL driver is the machine's, so it is loaded and warmed first, by a match that is not counted.
    if (Viewing warmUp; !watchAMatch(warmUp))
        return state.SkipWithError("no kick-off");
    for ([[maybe_unused]] auto turn : state) {
        Viewing viewing(standin::CUP_TIE);
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5"; // Starts the high-water mark afresh.
        const double before = processStatus("VmRSS:");
        watchAMatch(viewing);
        state.counters["peak_MiB"] = processStatus("VmHWM:") - before;
    }
}
BENCHMARK(peakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void fiftyMatches(benchmark::State& state) {
    std::vector<double> heapAfter;
    heapAfter.reserve(state.max_iterations);
    for ([[maybe_unused]] auto turn : state) {
        if (Viewing viewing; !watchAMatch(viewing))
            return state.SkipWithError("no kick-off");
        heapAfter.push_back(heapInUse());
    }
    state.counters["heap_after_5th_MiB"] = heapAfter.at(4) / MIB;
    state.counters["growth_to_50th_KiB"] = (heapAfter.back() - heapAfter.at(4)) / KIB;
}
BENCHMARK(fiftyMatches)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
