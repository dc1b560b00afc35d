/*
 * Plays generated sounds through the platform's audio and checks what reaches the output. SDL's
 * disk driver writes the mixed samples to a recording in the asset folder, and hears polls that
 * file for an expected level. Since the sounds have constant levels, volumes and mixing come down
 * to simple sums. Playback runs in its own time, so the tests wait for a level instead of counting
 * samples.
 */
#include "AssetFolder.h"

#include "platform/Audio.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

using namespace platform;
using namespace std::literals;

namespace {

constexpr int RATE = 44100;

std::string littleEndian(int value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>(value >> 8 * i);
    return text;
}

/// A sound that stays at one level, so that a single sample tells what is playing and how loud.
std::string wavOf(int level, int samples) {
    const auto word = [](int value) { return littleEndian(value, 4); };
    const auto half = [](int value) { return littleEndian(value, 2); };
    // The header describes one channel of 16-bit PCM. For 300 samples the data size is 600 and the
    // RIFF size 636, because 36 header bytes follow that field.
    std::string wav = "RIFF" + word(36 + 2 * samples) + "WAVEfmt " + word(16) + half(1) + half(1) + word(RATE) +
                      word(2 * RATE) + half(2) + half(16) + "data" + word(2 * samples);
    for (int i = 0; i < samples; ++i)
        wav += half(level);
    return wav;
}

/// Listens through SDL's disk driver, which writes what a loudspeaker would get into a file.
class Audio : public testing::Test {
protected:
    Audio() {
        // The driver reads these when the device is opened, so they must be set before the first
        // sound.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _recording.c_str(), 1);
        // 300 samples last under 7 milliseconds, so this one is heard for longer only if it loops.
        // The whistle lasts a tenth of a second.
        folder.write("crowd.wav", wavOf(8000, 300));
        folder.write("whistle.wav", wavOf(1000, RATE / 10));
    }
    // The body runs before the members are destroyed, so the folder and the recording still exist
    // at this point.
    ~Audio() override { setAudioDevice(nullptr); }

    /// Waits for this level to come out, later than all that was heard before.
    testing::AssertionResult hears(int level) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(5ms)) {
            // The file is opened afresh in each round because it grows meanwhile. A sample only
            // half written fails to read, is not counted as heard, and is read again in the next
            // round.
            std::ifstream recording(_recording, std::ios::binary);
            recording.seekg(_heard);
            for (std::int16_t sample = 0; recording.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
                _heard += sizeof sample;
                if (std::abs(sample - level) <= 4)
                    return testing::AssertionSuccess();
            }
        }
        return testing::AssertionFailure();
    }

    AssetFolder folder;

private:
    // The initialiser writes into the folder, so folder must be declared before this member.
    std::string _recording = folder.write("recording", "");
    std::streamoff _heard = 0;
};

TEST_F(Audio, EffectsAndLoopingMusicReachTheDeviceAtTheirOwnVolumes) {
    audio()->setMusicVolume(0.25f);
    audio()->playMusic("crowd.wav");
    // 8000 at a quarter volume is 2000; the whistle at half volume adds 500, which makes 2500.
    ASSERT_TRUE(hears(2000));
    audio()->setEffectsVolume(0.5f);
    audio()->playEffect("whistle.wav");
    ASSERT_TRUE(hears(2500));
    ASSERT_TRUE(hears(2000)) << "the effect ends and the music goes on";

    audio()->pauseMusic();
    ASSERT_TRUE(hears(0));
    audio()->resumeMusic();
    ASSERT_TRUE(hears(2000));
    audio()->pauseMusic();
    audio()->playMusic("whistle.wav");
    // 1000 at the music's quarter volume is 250, so the effects' volume plays no part.
    ASSERT_TRUE(hears(250)) << "new music plays even when the old was paused";
    audio()->stopMusic();
    ASSERT_TRUE(hears(0));

    // signal returns the handler that was set before, so this shows that playing installed none
    // for SIGTERM.
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL) << "signals are the host's";
}

TEST_F(Audio, ABadFileIsSilenceAndDoesNotSpoilTheNext) {
    folder.write("junk.mp3", "no sound at all");
    // Thirty bytes end inside the 44-byte header, while empty.wav has a whole header and no
    // samples.
    folder.write("cut.wav", wavOf(1, 100).substr(0, 30));
    folder.write("empty.wav", wavOf(1, 0));
    for (const char* file : {"absent.wav", "junk.mp3", "cut.wav", "empty.wav"}) {
        audio()->playEffect(file);
        audio()->playMusic(file);
    }
    ASSERT_TRUE(hears(0));
    audio()->playEffect("whistle.wav");
    EXPECT_TRUE(hears(1000));
}

TEST_F(Audio, AnyThreadMayPlayWhileAnotherCloses) {
    const auto play = [] {
        for (int i = 0; i < 10; ++i) {
            audio()->playEffect("whistle.wav");
            audio()->playMusic("crowd.wav");
            audio()->setEffectsVolume(0.1f * i);
            audio()->stopAllEffects();
            audio()->close();
        }
    };
    // Leaving the scope joins both threads before the fixture goes; the test passes if they finish
    // without a crash or a hang.
    const std::jthread first(play), second(play);
}

TEST_F(Audio, AnAbsentDeviceIsLookedForOnce) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    testing::internal::CaptureStderr();
    audio()->playMusic("crowd.wav");
    audio()->playEffect("whistle.wav");
    audio()->pauseMusic();
    // The pattern must match the whole output and allows one line, so three calls may complain
    // only once.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("log: No sound: [^\n]*\n"));
}

} // namespace
