#pragma once

#include "playback/GameLayer.h"

/// Plays no tic for so many seconds; the next one follows a tic length after that.
///
/// The wait runs on the layer, like every chain that has to give the timer back: the view stops all of the ball's
/// actions when it finds it in the net or against a post, and the match would stop with them.
inline void holdPlay(GameLayer& layer, float seconds) {
    layer.stopTicTimer();
    layer.run(platform::sequence(platform::delay(seconds), layer.then(&GameLayer::kickAfterCallback)));
}
