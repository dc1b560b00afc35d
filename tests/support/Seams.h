#pragma once

// Doubles for the four things that a test may replace. All of them may be used from any thread.

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "startup/Host.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

/// Waits, in real time, for another thread to make `condition` true. False when it has not within half a minute.
bool eventually(const std::function<bool()>& condition);

/// A wall clock that stands still, so that no time-out can strike on a busy machine, until the test moves it or lets it
/// run. Sleeps are over in a moment either way.
class TestClock final : public platform::WallClock {
public:
    std::int64_t nowMs() override;
    void sleepMs(std::int64_t ms) override;

    void set(std::int64_t ms);
    void advance(std::int64_t ms) { set(nowMs() + ms); }
    /// So many times as fast as real time; 0 stops it again.
    void runAt(int rate);

    /// What a sleep does first, on the thread that sleeps, with its length. Set it before the viewer's threads start.
    std::function<void(std::int64_t)> duringSleep = [](std::int64_t) {};

private:
    std::mutex _mutex;
    std::int64_t _base = 1'778'850'000'000; // An afternoon in May.
    std::chrono::steady_clock::time_point _baseTakenAt;
    int _rate = 0;
};

/// A host that is busy elsewhere: whichever thread but the one that made it comes in waits until it is let go.
///
///     HeldCall slowClock;               // made before the viewer, so that it outlives his threads
///     viewing.host.duringClock = [&] { slowClock.enter(); };
class HeldCall {
public:
    ~HeldCall() { release(); }

    void enter();
    /// Some thread waits in it now.
    bool isHolding() const { return _holding; }
    void release() { _released = true; }

private:
    const std::thread::id _free = std::this_thread::get_id();
    std::atomic<bool> _holding = false, _released = false;
};

/// Repeatable draws, of which the next few can be dictated.
class TestRandom final : public platform::RandomSource {
public:
    std::uint32_t draw() override;

    void seed(unsigned seed);
    void script(std::initializer_list<std::uint32_t> draws);

private:
    std::mutex _mutex;
    std::mt19937 _engine{1};
    std::deque<std::uint32_t> _script;
};

/// Something written down under a lock, and read as a copy.
template <class Notes>
class Recorder {
public:
    Notes notes() const {
        const std::lock_guard lock(_mutex);
        return _notes;
    }

    /// One field alone, as in `host.noted(&HostNotes::ends)`: cheap enough to ask every frame.
    template <class Field>
    Field noted(Field Notes::*field) const {
        const std::lock_guard lock(_mutex);
        return _notes.*field;
    }

    void forget() {
        note([](Notes& notes) { notes = {}; });
    }

protected:
    template <class Write>
    void note(Write write) {
        const std::lock_guard lock(_mutex);
        write(_notes);
    }

private:
    mutable std::mutex _mutex;
    Notes _notes;
};

struct AudioNotes {
    std::vector<std::string> effects;
    /// The loop that is playing or paused; empty for none.
    std::string music;
    bool musicPaused = false;
    float musicVolume = 1, effectsVolume = 1;
    int effectStops = 0, effectResumes = 0;
};

class RecordingAudio final : public platform::AudioDevice, public Recorder<AudioNotes> {
public:
    void playEffect(const std::string& file) override;
    void stopAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    void playMusic(const std::string& file) override;
    void stopMusic() override { playMusic(""); }
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    void close() override { stopMusic(); }
};

struct SpokenLine {
    std::string text;
    int team = 0, side = 0;
    std::string parameters;

    bool operator==(const SpokenLine&) const = default;
};

struct HostNotes {
    std::vector<std::string> errors;
    std::vector<SpokenLine> lines;
    /// Home, then away.
    std::vector<std::pair<int, int>> scores;
    std::vector<std::pair<Host::PenaltyRow, Host::PenaltyRow>> penaltyBoards;
    /// Minute, second, added minute and added second.
    std::vector<std::array<int, 4>> clocks;
    std::vector<float> gauges;
    std::vector<int> halfTimes, interruptStates, pvpGameNumbers;
    int kickOffs = 0, ends = 0;
    /// The changes' states, the end and the error popups, in the order heard: "0", "end", "error".
    std::vector<std::string> story;
};

/// A host that writes down what it is told, and has a cache folder of its own for as long as it lives. The folder is
/// made when it is first asked for, so that a host that is never destroyed, or never asked, leaves none behind.
class RecordingHost final : public Host, public Recorder<HostNotes> {
public:
    RecordingHost();
    ~RecordingHost() override;

    void displaySimulatorError(const std::string& message) override;
    void displaySimulatorStatus2(const std::string& text, int teamType, int side,
                                 const std::string& paramJson) override;
    void displaySimulatorScore(int home, int away) override;
    void displayPenaltyScore(const PenaltyRow& home, const PenaltyRow& away) override;
    void displayPlayTimeMinute(int minute, int second, int addMinute, int addSecond) override;
    void displayShowTabGauge(float value) override;
    void startedSimulator() override;
    void showHalfTimePopup(int kind) override;
    void endSimulator() override;
    void setInterruptStatus(int state) override;
    void setPvpGameno(int gameno) override;
    std::string getCachePath() override;

    bool hasCacheFolder = true;
    /// What the host does while it shows an error, a score, the clock, a line of commentary or a change's state, on
    /// the thread that called it.
    std::function<void()> duringError = [] {}, duringScore = [] {}, duringClock = [] {}, duringLine = [] {},
                          duringInterruptState = [] {};

private:
    std::once_flag _folderMade;
    std::string _cacheFolder;
};

/// Puts the four doubles in place for as long as it lives.
class Seams {
    std::shared_ptr<TestClock> _clock = std::make_shared<TestClock>();
    std::shared_ptr<TestRandom> _random = std::make_shared<TestRandom>();
    std::shared_ptr<RecordingAudio> _audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<RecordingHost> _host = std::make_shared<RecordingHost>();

public:
    Seams();
    Seams(const Seams&) = delete;
    ~Seams();

    TestClock& clock = *_clock;
    TestRandom& random = *_random;
    RecordingAudio& audio = *_audio;
    RecordingHost& host = *_host;
};
