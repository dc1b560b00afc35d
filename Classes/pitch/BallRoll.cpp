/*
 * Replaces the ball's rolling animation; the shared tag ensures that the old roll stops before a
 * new one runs.
 */
#include "playback/GameLayer.h"

using namespace platform;

void GameLayer::ballAnimation(Roll kind) {
    _ballSprite->stopAction(tags::ROLL_ACTION);
    const auto spin = [this](const std::vector<SpriteFrame>& frames, float duration) {
        _ballSprite->run(animate(frames, duration / sizeOf(frames)), tags::ROLL_ACTION);
    };

    // The opening tic has no predecessor from which to tell a direction.
    if (currTicInt == 0) {
        spin(_ballRollFrames[static_cast<int>(Roll::ONE_AND_A_HALF_TURNS)], 0.9f * ticUnit());
        return;
    }
    const int list = static_cast<int>(kind);
    if (list < 0 || list >= ROLL_KINDS)
        return;
    const bool leftwards = shownTic()->ballX < shownTic(-1)->ballX;
    // The leftward lists come first, the rightward ones `ROLL_KINDS` later; an unchanged column
    // counts as rightward.
    spin(_ballRollFrames[leftwards ? list : ROLL_KINDS + list], std::max(ticLength(), ticUnit()));
}
