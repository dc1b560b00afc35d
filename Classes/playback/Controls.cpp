// What the host and the application's life cycle can do to a match in progress.

#include "platform/Audio.h"
#include "playback/GameLayer.h"
#include "presentation/Sounds.h"

using namespace platform;

void GameLayer::interruptGauge(float) {
    creepGauge(interruptGaugeStep);
}

// Once play has started the music is only paused, so that resumeBGM can take it up again. The
// volumes go to zero as well, which also mutes effects that start later.
void GameLayer::stopBGM() {
    const std::shared_ptr<AudioDevice> device = audio();
    if (!actualStart) {
        device->stopMusic();
        device->stopAllEffects();
        return;
    }
    device->pauseMusic();
    device->setMusicVolume(0);
    device->stopAllEffects();
    device->setEffectsVolume(0);
}

void GameLayer::resumeBGM() {
    if (!effectOn)
        return;
    const std::shared_ptr<AudioDevice> device = audio();
    device->resumeMusic();
    device->setMusicVolume(sound::MUSIC_VOLUME);
    device->resumeAllEffects();
    device->setEffectsVolume(sound::EFFECTS_VOLUME);
}

// A speed below 1 is ignored and the present one stays.
void GameLayer::instantMatchSpeedUp(float speed) {
    if (speed >= 1)
        s_var = speed;
}
