// Whole matches, with everything that a host and a network may do to them.

#include "match/Spectator.h"
#include "platform/Director.h"
#include "platform/Engine.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace platform;
using standin::Mishap;
using testing::IsEmpty;

namespace {

/// A host whose every whim follows from a seed.
class RestlessHost {
public:
    // The draws in the braces are made from left to right, and those in the body follow. Adding,
    // removing or moving one changes what every seed stands for.
    explicit RestlessHost(unsigned seed)
        : _dice(seed), _viewing({.seed = seed,
                                 .extraTime = oneIn(3),
                                 .managedSide = oneIn(2) ? standin::Side::Home : standin::Side::Away,
                                 .koreanNames = oneIn(4)}) {
        _viewing.information.language = oneIn(2) ? "en" : "ko";
        _viewing.information.replay = oneIn(4);
        _viewing.information.staminaPercent = below(100);
    }

    void watchToTheEnd() {
        // The first sitting may be broken off, with the engine ended in mid-play.
        if (oneIn(3))
            sit(below(4000));
        // The limit is too high to be reached in practice, so this sitting lasts until watchFrame
        // returns false.
        sit(std::numeric_limits<int>::max());
    }

private:
    // The count must be above zero, and the result runs from 0 to count - 1.
    int below(int count) { return static_cast<int>(_dice() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    // Speed 1 is listed twice, so it comes up two times in five.
    int anySpeed() { return std::array{1, 1, 2, 4, 8}[below(5)]; }

    void sit(int frames) {
        _viewing.information.speed = anySpeed();
        // Half the sittings join a match that began up to 550 seconds ago; the others pass 0 as
        // the start time.
        _viewing.information.startTime = oneIn(2) ? _viewing.clock.nowMs() - below(550'000) : 0;
        // Its destructor ends the viewing, so the early return below breaks the match off in
        // mid-play.
        Spectator spectator(_viewing);
        spectator.takeSeat();
        ASSERT_TRUE(eventually([] { return TicList::ticAt(0) != nullptr; }));

        // At least one frame is watched even if frames is 0. Running out of frames skips the
        // checks below, which hold only for a match that was played out.
        for (; spectator.watchFrame(frameTime()); meddle(spectator))
            if (--frames <= 0)
                return;
        spectator.lingerAfterTheEnd();
        EXPECT_EQ(_viewing.host.noted(&HostNotes::ends), 1);
        EXPECT_THAT(_viewing.host.noted(&HostNotes::errors), IsEmpty());
    }

    /// From 200 to 20 frames a second, and now and then a stall of seconds.
    float frameTime() { return static_cast<float>(oneIn(500) ? below(3000) : 5 + below(45)) / 1000; }

    // Each frame rolls separately for each disturbance, so several can fall on the same frame. A
    // pause or a spell in the background is undone before play goes on.
    void meddle(Spectator& spectator) {
        if (oneIn(700))
            GameLayer::instantMatchSpeedUp(static_cast<float>(anySpeed()));
        if (oneIn(1000)) {
            Director::instance().pause();
            Viewing::run(1);
            Director::instance().resume();
        }
        if (oneIn(1000)) {
            engine::application()->didEnterBackground();
            Viewing::run(1);
            engine::application()->willEnterForeground();
        }
        if (oneIn(1200))
            spectator.manage(reshuffled(LineUps::getFormationVector()), {below(3), below(3), 1, 1, 1, 1});
    }

    /// Two outfield players swap, or one of them makes way for a substitute.
    std::vector<int> reshuffled(std::vector<int> formation) {
        // Draws until it hits a taken slot, so the range must hold at least one or the loop does
        // not end.
        const auto anyTaken = [&](int first, int count) {
            int place = first + below(count);
            while (formation[place] == NOBODY)
                place = first + below(count);
            return place;
        };
        // With no substitutes left, the second roll is not made.
        const bool substitute = LineUps::substituteLimit() > 0 && oneIn(2);
        const int leaving = anyTaken(0, slot::FIRST_SENT_OFF);
        // Six bench slots are drawn from, which leaves out the seventh and last. Without a
        // substitute the other slot may be empty, so the player just moves there, or may be the
        // same one, so nothing changes.
        std::swap(formation[leaving],
                  formation[substitute ? anyTaken(slot::FIRST_BENCH, 6) : below(slot::FIRST_SENT_OFF)]);
        return formation;
    }

    // Must stay declared before _viewing, whose initialiser already draws from it.
    std::mt19937 _dice;
    Viewing _viewing;
};

/// MATCH_SEEDS=1000 plays that many.
unsigned seedCount() {
    const char* count = std::getenv("MATCH_SEEDS");
    // std::stoi throws if the text does not start with a number.
    return count ? std::stoi(count) : 10;
}

class WholeMatch : public testing::TestWithParam<unsigned> {};

TEST_P(WholeMatch, HoldsUp) {
    RestlessHost(GetParam()).watchToTheEnd();
}

// Range leaves out its upper bound, hence the + 1: a count of 10 gives seeds 1 to 10.
INSTANTIATE_TEST_SUITE_P(Seed, WholeMatch, testing::Range(1u, seedCount() + 1), testing::PrintToStringParamName());

template <class T>
using Named = std::pair<T, const char*>;

// The names end up in the test names, so they may hold only letters, digits and underscores.
constexpr Named<standin::Step> STEPS[] = {
    {standin::Step::SetupRequest, "SetupRequest"},
    {standin::Step::ReplayTicsRequest, "ReplayTicsRequest"},
    {standin::Step::PictureRequest, "PictureRequest"},
    {standin::Step::Accept, "Accept"},
    {standin::Step::Login, "Login"},
    {standin::Step::Management, "Management"},
};
constexpr Named<Mishap> MISHAPS[] = {
    {Mishap::Corrupt, "Corrupt"}, {Mishap::Truncate, "Truncate"}, {Mishap::Silence, "Silence"},
    {Mishap::HangUp, "HangUp"},   {Mishap::Reset, "Reset"},
};

class BadConnection : public testing::TestWithParam<std::tuple<Named<standin::Step>, Named<Mishap>>> {};

TEST_P(BadConnection, EndsWithTheWholeMatchOrOnePopup) {
    const auto [step, mishap] = GetParam();
    Viewing viewing;
    viewing.information.speed = 8;
    viewing.information.replay = step.first == standin::Step::ReplayTicsRequest;
    // Set before takeSeat launches the viewer, so that even the first step can be hit.
    viewing.servers.misbehave({step.first, mishap.first});
    Spectator spectator(viewing);
    spectator.takeSeat();

    // The wall clock runs fast enough for the time-outs to strike, and the kick-off check's half minute keeps pace.
    viewing.clock.runAt(10);
    const std::int64_t patienceEnds = viewing.clock.nowMs() + 20'000;
    // The result is ignored on purpose: a first tic, a popup or the end of patience each let the
    // test go on to the frames.
    eventually([&] { return TicList::ticAt(0) || !MatchFlags::alertClose || viewing.clock.nowMs() > patienceEnds; });
    bool managed = false;
    // std::exchange lets manage be called just once, on the first frame past tic 40.
    while (spectator.watchFrame(0.05f))
        if (TicList::currTicInt > 40 && !std::exchange(managed, true))
            spectator.manage({}, {2, 2, 2, 2, 0, 2});
    spectator.lingerAfterTheEnd();

    const HostNotes notes = viewing.host.notes();
    // An end and an error together fail this, as do a second popup and a match that stops without
    // a word.
    EXPECT_EQ(notes.ends + notes.errors.size(), 1u);
    // With the sum above, this means that a match without its pictures must still be played to the
    // end.
    if (step.first == standin::Step::PictureRequest)
        EXPECT_THAT(notes.errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(At, BadConnection, testing::Combine(testing::ValuesIn(STEPS), testing::ValuesIn(MISHAPS)),
                         [](const auto& info) {
                             // Login with Reset becomes "LoginReset"; the 6 steps and 5 mishaps
                             // give 30 distinct names.
                             return std::string(std::get<0>(info.param).second) + std::get<1>(info.param).second;
                         });

} // namespace
