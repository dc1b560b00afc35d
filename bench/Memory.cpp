#include "platform/Director.h"
#include "platform/Display.h"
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

/// How far the work raises the process's resident memory at its highest, in MiB.
double peakOf(const std::function<void()>& work) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // Starts the high-water mark afresh.
    const double before = processStatus("VmRSS:");
    work();
    return processStatus("VmHWM:") - before;
}

void drawOneBall() {
    Display display(View("", {{}, {Viewing::WIDTH, Viewing::HEIGHT}}, 1), {8, 8, 8, 8, 24, 8});
    std::vector<std::uint32_t> pixels(Viewing::WIDTH * Viewing::HEIGHT);
    display.present(*Sprite::create("soccerball_001.png"), pixels.data());
}

/// A software GL driver keeps in this process what a phone keeps in its GPU. Its share is what the least drawing takes.
void peakMemory(benchmark::State& state) {
    // The driver's code is loaded first, by a match that is not counted.
    if (Viewing warmUp; !watchAMatch(warmUp))
        return state.SkipWithError("no kick-off");
    for ([[maybe_unused]] auto turn : state) {
        Viewing viewing(standin::CUP_TIE);
        const double whole = peakOf([&] { watchAMatch(viewing); });
        viewing.end();
        viewing.launch();
        const double driver = peakOf(drawOneBall);
        state.counters["whole_MiB"] = whole;
        state.counters["gl_driver_MiB"] = driver;
        state.counters["own_MiB"] = whole - driver;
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
