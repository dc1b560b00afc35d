#pragma once

#include <memory>
#include <string>

namespace platform {

/// Plays sound files found under the search paths. Any thread may call it; a file that cannot be played is silence.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Once, at its natural pitch, centred, beside whatever else is playing.
    virtual void playEffect(const std::string& file) = 0;
    virtual void stopAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    /// In a loop, in place of the music that was playing.
    virtual void playMusic(const std::string& file) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// Falls silent and lets go of the hardware until the next sound; the director calls it when it ends.
    virtual void close() = 0;
};

/// The machine's own device, unless a test has put another in its place.
std::shared_ptr<AudioDevice> audio();
/// Null brings back the machine's own device.
void setAudioDevice(std::shared_ptr<AudioDevice> device);

} // namespace platform
