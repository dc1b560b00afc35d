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

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100, STEREO = 2, BUFFER_SAMPLES = 1024;
constexpr int ANY_FREE_CHANNEL = -1, ENDLESSLY = -1;

/// A range of the mixer's channels. The music has a channel like any sound, where it loops without a gap.
struct Channels {
    int first, end;
};
constexpr Channels MUSIC{0, 1}, EFFECTS{1, 32};

int mixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME)) : 0;
}

void setVolume(Channels channels, float volume) {
    for (int channel = channels.first; channel < channels.end; ++channel)
        Mix_Volume(channel, mixerVolume(volume));
}

/// Opens the hardware for the first sound, so a program that stays silent never touches it.
class MixerDevice final : public AudioDevice {
public:
    ~MixerDevice() override { close(); }

    void playEffect(const std::string& file) override {
        const std::lock_guard lock(_mutex);
        if (Mix_Chunk* effect = sound(file))
            Mix_PlayChannel(ANY_FREE_CHANNEL, effect, 0);
    }
    void stopAllEffects() override { forEach(EFFECTS, Mix_HaltChannel); }
    void resumeAllEffects() override { forEach(EFFECTS, Mix_Resume); }
    void setEffectsVolume(float volume) override { changeVolume(_effectsVolume, volume); }

    void playMusic(const std::string& file) override {
        const std::lock_guard lock(_mutex);
        if (Mix_Chunk* music = sound(file))
            Mix_PlayChannel(MUSIC.first, music, ENDLESSLY);
        else if (_state == State::OPEN)
            Mix_HaltChannel(MUSIC.first);
    }
    void stopMusic() override { forEach(MUSIC, Mix_HaltChannel); }
    void pauseMusic() override { forEach(MUSIC, Mix_Pause); }
    void resumeMusic() override { forEach(MUSIC, Mix_Resume); }
    void setMusicVolume(float volume) override { changeVolume(_musicVolume, volume); }

    void close() override {
        const std::lock_guard lock(_mutex);
        if (_state == State::OPEN) {
            _sounds.clear();
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        _state = State::CLOSED;
    }

private:
    /// Looking for hardware is slow, so once it is found absent it stays so until the next `close`.
    enum class State { CLOSED, OPEN, ABSENT };

    State open() {
        // The process is the host's, and so are its signals.
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
        const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!hasDriver || Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES) != 0) {
            logLine("No sound: %s", SDL_GetError());
            if (hasDriver)
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return State::ABSENT;
        }
        Mix_AllocateChannels(EFFECTS.end);
        Mix_ReserveChannels(MUSIC.end);
        applyVolumes();
        return State::OPEN;
    }

    /// Null when there is no hardware or the file cannot be played.
    Mix_Chunk* sound(const std::string& file) {
        if (_state == State::CLOSED)
            _state = open();
        if (_state != State::OPEN)
            return nullptr;
        const auto [entry, isNew] = _sounds.try_emplace(file);
        if (const auto path = isNew ? files::find(file) : std::nullopt)
            entry->second.reset(Mix_LoadWAV(path->c_str()));
        return entry->second.get();
    }

    void forEach(Channels channels, auto operation) {
        const std::lock_guard lock(_mutex);
        for (int channel = channels.first; _state == State::OPEN && channel < channels.end; ++channel)
            operation(channel);
    }

    void changeVolume(float& setting, float volume) {
        const std::lock_guard lock(_mutex);
        setting = volume;
        if (_state == State::OPEN)
            applyVolumes();
    }

    void applyVolumes() const {
        setVolume(MUSIC, _musicVolume);
        setVolume(EFFECTS, _effectsVolume);
    }

    std::mutex _mutex;
    State _state = State::CLOSED;
    float _effectsVolume = 1, _musicVolume = 1;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> _sounds;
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
