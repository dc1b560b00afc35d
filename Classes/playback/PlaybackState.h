#pragma once

/// What the playback remembers from frame to frame. It lives and dies with the match's layer. Main thread only.
struct PlaybackState {
    /// The seconds gathered towards the next tic, the next step of the clock and the next sparkle.
    float ticTimeAccumulator = 0, playTimeAccumulator = 0, sparkleTimeAccumulator = 0;
    /// How often the kick-off, or the end of a skipped match, has been tried; how far the gauge of a pending change
    /// has crept.
    int tryKickOff = 0, interruptGaugeStep = 0;
    /// The home side's tokens are drawn over the away side's.
    bool homeSpriteUp = true;
    bool m_bPlayClockRunning = false;
    /// The final whistle has gone, and nothing brings the tic timer back.
    bool m_bFullTime = false;
    int _homeSpiritPercent = 0, _awaySpiritPercent = 0;
    int _pkHomeGoals = 0, _pkAwayGoals = 0;
};
