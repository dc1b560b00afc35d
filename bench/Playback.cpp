/*
 * Measures the playback three ways: a whole match without drawing, single drawn frames, and the
 * frame that catches up on a finished match. Each benchmark builds a `Viewing`, brings it to the
 * state in question with the clock stopped or outside the timed calls, and gives its findings as
 * counters. A run that cannot reach that state is skipped with an error instead of reporting a
 * number.
 */
#include "Measures.h"
#include "platform/Director.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "support/Viewing.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

/// From the kick-off to the end, at 60 frames a second.
void wholeMatchUndrawn(benchmark::State& state) {
    // Summed over all turns, since the rate counter divides it by the time of the whole run.
    double secondsPlayed = 0;
    for ([[maybe_unused]] auto turn : state) {
        state.PauseTiming();
        {
            Viewing viewing;
            if (!viewing.kickOff())
                return state.SkipWithError("no kick-off");
            state.ResumeTiming();
            for (; !Director::instance().isPaused(); secondsPlayed += Viewing::FRAME)
                Viewing::frame();
            // Stopped before the brace, so that taking the viewing down is not timed.
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["times_real_time"] = {secondsPlayed, benchmark::Counter::kIsRate};
}
BENCHMARK(wholeMatchUndrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

/// The least that any frame costs: two full-screen layers and the read-back.
Ref<Scene> bareScene() {
    const auto scene = std::make_shared<Scene>();
    for (const char* picture : {"pitch_3.jpg", "pitch_goal_2.png"}) {
        const Ref<Sprite> layer = Sprite::create(picture);
        layer->setPosition(Director::instance().visibleSize().centre());
        scene->addChild(layer);
    }
    return scene;
}

/// Each frame of play is followed by a bare one, so that both meet the machine in the same mood.
void drawnFrame(benchmark::State& state) {
    Viewing viewing;
    if (!viewing.kickOff() || !viewing.playUntil(4))
        return state.SkipWithError("no kick-off");
    const Director& director = Director::instance();
    // This first draw also gives the buffer its size and the display a count of draw calls to
    // check.
    std::vector<std::uint32_t> pixels = Viewing::draw();
    if (director.display()->drawCalls() == 0)
        return state.SkipWithError("no GL context");
    Display bareDisplay(*Director::instance().view(), {8, 8, 8, 8, 24, 8});
    const Ref<Scene> bare = bareScene();

    std::vector<double> play, least;
    int drawCalls = 0;
    for ([[maybe_unused]] auto turn : state) {
        // Plays on, untimed, past fouls and stoppages, so that only frames of open play are
        // sampled.
        Viewing::runUntil([] { return TicList::shownTic()->curr < TicStatus::ATTACK_FOUL; });
        play.push_back(timed([&] { engine::frame(Viewing::FRAME, pixels.data(), pixels.size()); }));
        least.push_back(timed([&] { bareDisplay.present(*bare, pixels.data()); }));
        drawCalls = std::max(drawCalls, director.display()->drawCalls());
        // Google Benchmark wants seconds and `timed` gives milliseconds: 8 becomes 0.008.
        state.SetIterationTime(play.back() / 1000);
    }
    state.counters["median_ms"] = percentile(play, 50);
    state.counters["p99_ms"] = percentile(play, 99);
    state.counters["bare_ms"] = percentile(least, 50);
    state.counters["times_bare"] = percentile(play, 50) / percentile(least, 50);
    state.counters["most_draw_calls"] = drawCalls;
}
BENCHMARK(drawnFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2000);

/// The one frame in which a viewer who opens a cup final after its end has every tic booked, and hears of the end.
void finishedFinalOpened(benchmark::State& state) {
    std::vector<double> frames;
    for ([[maybe_unused]] auto turn : state) {
        state.PauseTiming();
        Viewing viewing(standin::CUP_TIE);
        // An hour before the viewing's clock, and set before `setUp` so that the match is met as
        // one long under way.
        viewing.information.startTime = viewing.clock.nowMs() - 3'600'000;
        // Waiting here keeps the reading of the opening out of the frames timed below.
        if (!viewing.setUp() || !eventually(TicList::isOpeningReadThrough))
            return state.SkipWithError("no match");
        MatchSettings::actualStart = MatchSettings::closePMV = true;
        double longest = 0;
        // The count of ends is looked at after each frame, so the frame that brings the end is
        // still among those timed. The limit of 120 keeps a match that never ends from hanging the
        // run.
        for (int frame = 0; frame < 120 && viewing.host.noted(&HostNotes::ends) == 0; ++frame)
            longest = std::max(longest, timed([] { Viewing::frame(); }));
        if (viewing.host.noted(&HostNotes::ends) == 0)
            return state.SkipWithError("no end");
        // One sample a turn, its slowest frame. The benchmark's own clock is stopped meanwhile, so
        // the result is in the counters.
        frames.push_back(longest);
        state.ResumeTiming();
    }
    state.counters["median_ms"] = percentile(frames, 50);
    state.counters["longest_ms"] = percentile(frames, 100);
}
BENCHMARK(finishedFinalOpened)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
