/*
 * Forwards sound requests to the platform's audio object, testing effectOn anew on each call, so
 * clearing it drops later requests but stops nothing already playing.
 */
#include "presentation/Sounds.h"

#include "model/MatchSettings.h"
#include "platform/Audio.h"

void sound::play(const char* file) {
    if (MatchSettings::effectOn)
        platform::audio()->playEffect(file);
}

void sound::loop(const char* file) {
    if (MatchSettings::effectOn)
        platform::audio()->playMusic(file);
}

void sound::startCrowd() {
    if (!MatchSettings::effectOn)
        return;
    platform::audio()->playMusic(CROWD_LOOP);
    platform::audio()->setMusicVolume(MUSIC_VOLUME);
}
