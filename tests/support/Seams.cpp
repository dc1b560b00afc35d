/*
 * Supplies what the tests run against in place of the real services: a clock that can be set and
 * sped up, a random source that can be scripted, and an audio device and a host that note what
 * they are asked to do. Seams installs the four when it is built and takes them out when it goes.
 * Clock and random source lock their state, so several threads may use them at once.
 */
#include "support/Seams.h"

#include <filesystem>
#include <thread>

using namespace std::chrono;

// Measures 30 seconds of real time, whatever the test clock says. The condition is checked before
// the deadline, so one that already holds returns at once.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = steady_clock::now() + 30s;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(500us);
    }
    return true;
}

void HeldCall::enter() {
    // One thread is let through, so it can never be caught by its own hold.
    if (std::this_thread::get_id() == _free)
        return;
    // Raised before the wait, so a test can tell that a caller has arrived before it goes on. The
    // caller then stays here until the release.
    _holding = true;
    while (!_released)
        std::this_thread::sleep_for(1ms);
    _holding = false;
}

std::int64_t TestClock::nowMs() {
    const std::lock_guard lock(_mutex);
    // Only the time since the base was taken is scaled: at rate 20, 100 ms of real time add 2000
    // ms.
    return _base + duration_cast<milliseconds>((steady_clock::now() - _baseTakenAt) * _rate).count();
}

void TestClock::sleepMs(std::int64_t ms) {
    // Runs before the lock is taken, so the callback may itself read or set the clock.
    duringSleep(ms);
    std::unique_lock lock(_mutex);
    // At rate 20, a sleep of 1000 ms takes 50,000 microseconds, or 50 ms. A clock that stands
    // still would mean dividing by zero, so the caller rests briefly instead and does not spin.
    const microseconds real = _rate > 0 ? microseconds(ms * 1000 / _rate) : 500us;
    // Released before sleeping; otherwise other threads could not read the clock in the meantime.
    lock.unlock();
    std::this_thread::sleep_for(real);
}

void TestClock::set(std::int64_t ms) {
    const std::lock_guard lock(_mutex);
    _base = ms;
    _baseTakenAt = steady_clock::now();
}

// Takes the present time as the new base first, so the new rate applies only from now on.
// Otherwise 100 ms that had passed at rate 1 would turn into 2000 ms on a change to 20. The lock
// comes after, because setting the clock takes it too.
void TestClock::runAt(int rate) {
    set(nowMs());
    const std::lock_guard lock(_mutex);
    _rate = rate;
}

std::uint32_t TestRandom::draw() {
    const std::lock_guard lock(_mutex);
    // Scripted draws go first, in order; once they are used up, the seeded engine takes over.
    if (_script.empty())
        return _engine();
    const std::uint32_t next = _script.front();
    _script.pop_front();
    return next;
}

void TestRandom::seed(unsigned seed) {
    const std::lock_guard lock(_mutex);
    _engine.seed(seed);
}

void TestRandom::script(std::initializer_list<std::uint32_t> draws) {
    const std::lock_guard lock(_mutex);
    _script = draws;
}

void RecordingAudio::playEffect(const std::string& file) {
    note([&](AudioNotes& notes) { notes.effects.push_back(file); });
}

void RecordingAudio::stopAllEffects() {
    note([&](AudioNotes& notes) { ++notes.effectStops; });
}

void RecordingAudio::resumeAllEffects() {
    note([&](AudioNotes& notes) { ++notes.effectResumes; });
}

void RecordingAudio::setEffectsVolume(float volume) {
    note([&](AudioNotes& notes) { notes.effectsVolume = volume; });
}

void RecordingAudio::playMusic(const std::string& file) {
    note([&](AudioNotes& notes) {
        notes.music = file;
        notes.musicPaused = false;
    });
}

void RecordingAudio::pauseMusic() {
    note([&](AudioNotes& notes) { notes.musicPaused = true; });
}

void RecordingAudio::resumeMusic() {
    note([&](AudioNotes& notes) { notes.musicPaused = false; });
}

void RecordingAudio::setMusicVolume(float volume) {
    note([&](AudioNotes& notes) { notes.musicVolume = volume; });
}

RecordingHost::RecordingHost() = default;

RecordingHost::~RecordingHost() {
    std::error_code ignored;
    // The overload with an error code is used because an exception must not leave a destructor.
    // The path is empty if no folder was ever asked for.
    if (!_cacheFolder.empty())
        std::filesystem::remove_all(_cacheFolder, ignored);
}

std::string RecordingHost::getCachePath() {
    if (!hasCacheFolder)
        return "";
    // The folder is made on the first request, and threads that ask at the same time wait for the
    // same one. If making it throws, the next request tries again.
    std::call_once(_folderMade, [this] {
        std::string folder = std::filesystem::temp_directory_path() / "match-viewer-XXXXXX";
        // Replaces the six X in the string itself, so the folder's final name is known only after
        // this call.
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("cannot make " + folder);
        _cacheFolder = folder;
    });
    return _cacheFolder;
}

void RecordingHost::displaySimulatorError(const std::string& message) {
    note([&](HostNotes& notes) {
        notes.errors.push_back(message);
        // Errors, interrupt states and the end share this one list, so a test can check their
        // order among each other.
        notes.story.push_back("error");
    });
    // Called after the note is made, so a callback that holds the caller up leaves the entry there
    // to be read.
    duringError();
}

void RecordingHost::displaySimulatorStatus2(const std::string& text, int teamType, int side,
                                            const std::string& paramJson) {
    note([&](HostNotes& notes) { notes.lines.push_back({text, teamType, side, paramJson}); });
    duringLine();
}

void RecordingHost::displaySimulatorScore(int home, int away) {
    note([&](HostNotes& notes) { notes.scores.emplace_back(home, away); });
    duringScore();
}

void RecordingHost::displayPenaltyScore(const PenaltyRow& home, const PenaltyRow& away) {
    note([&](HostNotes& notes) { notes.penaltyBoards.emplace_back(home, away); });
}

void RecordingHost::displayPlayTimeMinute(int minute, int second, int addMinute, int addSecond) {
    note([&](HostNotes& notes) { notes.clocks.push_back({minute, second, addMinute, addSecond}); });
    duringClock();
}

void RecordingHost::displayShowTabGauge(float value) {
    note([&](HostNotes& notes) { notes.gauges.push_back(value); });
}

void RecordingHost::startedSimulator() {
    note([&](HostNotes& notes) { ++notes.kickOffs; });
}

void RecordingHost::showHalfTimePopup(int kind) {
    note([&](HostNotes& notes) { notes.halfTimes.push_back(kind); });
}

void RecordingHost::endSimulator() {
    note([&](HostNotes& notes) {
        ++notes.ends;
        notes.story.push_back("end");
    });
}

void RecordingHost::setInterruptStatus(int state) {
    note([&](HostNotes& notes) {
        notes.interruptStates.push_back(state);
        notes.story.push_back(std::to_string(state));
    });
    duringInterruptState();
}

void RecordingHost::setPvpGameno(int gameno) {
    note([&](HostNotes& notes) { notes.pvpGameNumbers.push_back(gameno); });
}

Seams::Seams() {
    platform::setWallClock(_clock);
    platform::setRandomSource(_random);
    platform::setAudioDevice(_audio);
    setHost(_host);
}

Seams::~Seams() {
    // Done in the destructor's body, while the members still exist, so that none of the services
    // is left pointing at a destroyed one.
    platform::setWallClock(nullptr);
    platform::setRandomSource(nullptr);
    platform::setAudioDevice(nullptr);
    setHost(nullptr);
}
