/*
 * Plays effects and music through SDL_mixer behind a device that can be replaced. Each public call
 * on the mixer device takes one mutex, which guards the state, the volumes and the loaded sounds.
 * Playing a sound opens the mixer when it is closed; the other calls act on it only if it is open
 * already. Closing frees the sounds and returns the device to its first state, from which a later
 * sound opens it again.
 */
#include "platform/Audio.h"

#include "platform/Files.h"
#include "platform/Forever.h"
#include "platform/Log.h"
#include "platform/Owned.h"
#include "platform/Seam.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace platform {
namespace {

// A buffer of 1024 samples at 44100 a second lasts about 23 milliseconds.
constexpr int SAMPLE_RATE = 44100, STEREO = 2, BUFFER_SAMPLES = 1024, EFFECTS_AT_ONCE = 32;
constexpr int ANY_FREE_CHANNEL = -1, ALL_CHANNELS = -1, ENDLESSLY = -1;

// Maps 0 to 1 onto SDL's 0 to 128, so 0.5 gives 64. Larger values are cut to 1; negative ones and
// NaN give silence.
int mixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME)) : 0;
}

/// SDL keeps an error text for each thread that calls it, and frees only those of the threads it has started itself.
void tidyUpWhenThreadEnds() {
    struct Tidier {
        ~Tidier() { SDL_TLSCleanup(); }
    };
    // Built the first time a thread comes through here, and destroyed when that thread ends.
    thread_local const Tidier tidier;
}

bool openMixer() {
    // The process is the host's, and so are its signals.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES) == 0) {
        Mix_AllocateChannels(EFFECTS_AT_ONCE);
        return true;
    }
    logLine("No sound: %s", SDL_GetError());
    // SDL counts the starts of a subsystem, so only a start that succeeded is undone.
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void closeMixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

/// Opens the hardware for the first sound, so a program that stays silent never touches it. Effects are decoded once
/// and kept; music is streamed.
class MixerDevice final : public AudioDevice {
public:
    ~MixerDevice() override { close(); }

    void playEffect(const std::string& file) override {
        const auto lock = enter();
        if (!openOnNeed())
            return;
        // The entry is made before the file is looked for, so a missing or unreadable one leaves a
        // null that keeps the effect silent, without another search, until close.
        const auto [effect, isNew] = _effects.try_emplace(file);
        if (const auto path = isNew ? files::find(file) : std::nullopt)
            effect->second.reset(Mix_LoadWAV(path->c_str()));
        // When all 32 channels are busy the mixer refuses, and this effect is not heard.
        if (effect->second)
            Mix_PlayChannel(ANY_FREE_CHANNEL, effect->second.get(), 0);
    }
    void stopAllEffects() override { whileOpen(Mix_HaltChannel, ALL_CHANNELS); }
    void resumeAllEffects() override { whileOpen(Mix_Resume, ALL_CHANNELS); }
    void setEffectsVolume(float volume) override { changeVolume(_effectsVolume, volume); }

    void playMusic(const std::string& file) override {
        const auto lock = enter();
        if (!openOnNeed())
            return;
        const auto path = files::find(file);
        // The former track goes even if the new file cannot be found or loaded, so a failure ends
        // in silence.
        _music.reset(path ? Mix_LoadMUS(path->c_str()) : nullptr);
        if (_music)
            Mix_PlayMusic(_music.get(), ENDLESSLY);
    }
    void stopMusic() override { whileOpen(Mix_HaltMusic); }
    void pauseMusic() override { whileOpen(Mix_PauseMusic); }
    void resumeMusic() override { whileOpen(Mix_ResumeMusic); }
    void setMusicVolume(float volume) override { changeVolume(_musicVolume, volume); }

    void close() override {
        const auto lock = enter();
        // Sounds must be freed while the mixer is still open.
        _effects.clear();
        _music.reset();
        // An absent device becomes closed as well, so the next sound looks for hardware again, but
        // only an open one has a mixer to shut down.
        if (std::exchange(_state, State::CLOSED) == State::OPEN)
            closeMixer();
    }

private:
    /// Looking for hardware is slow, so once it is found absent it stays so until the next `close`.
    enum class State { CLOSED, OPEN, ABSENT };

    // The caller holds the lock for as long as it keeps the result. The mutex is not recursive, so
    // openOnNeed and applyVolumes count on the lock being held and must not come through here.
    std::unique_lock<std::mutex> enter() {
        tidyUpWhenThreadEnds();
        return std::unique_lock(_mutex);
    }

    bool openOnNeed() {
        if (_state == State::CLOSED) {
            _state = openMixer() ? State::OPEN : State::ABSENT;
            // Volumes set while the mixer was closed have only been stored, and reach it here.
            applyVolumes();
        }
        return _state == State::OPEN;
    }

    void whileOpen(auto operation, auto... arguments) {
        const auto lock = enter();
        if (_state == State::OPEN)
            operation(arguments...);
    }

    void changeVolume(float& setting, float volume) {
        const auto lock = enter();
        // Stored in every state, so the setting outlasts a close and the next opening.
        setting = volume;
        applyVolumes();
    }

    void applyVolumes() const {
        if (_state != State::OPEN)
            return;
        Mix_Volume(ALL_CHANNELS, mixerVolume(_effectsVolume));
        Mix_VolumeMusic(mixerVolume(_musicVolume));
    }

    std::mutex _mutex;
    State _state = State::CLOSED;
    float _effectsVolume = 1, _musicVolume = 1;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> _effects;
    Owned<Mix_Music, Mix_FreeMusic> _music;
};

Seam<AudioDevice, MixerDevice>& seam = Forever();

} // namespace

std::shared_ptr<AudioDevice> audio() {
    return seam.get();
}

void setAudioDevice(std::shared_ptr<AudioDevice> device) {
    seam.set(std::move(device));
}

} // namespace platform
