#pragma once

#include "platform/Geometry.h"

/// What the ball is doing in the tic being shown. The tic timer clears the flags for every tic; the event handlers, the
/// player movement and the view update then talk through them. Main thread only.
struct BallState {
    /// The ball's scale shows its height; this is its scale on the ground.
    float _ballBaseScale = 1;
    /// The seconds of its flight in this tic, and those that remain after it.
    float _ballMoveTime = 0, _ballRestTime = 0;
    /// Where the view update last saw it.
    platform::Point _ballPosition;
    /// The direction of a shot that is going wide.
    float _shotDirCos = 0, _shotDirSin = 0;

    /// The view keeps the ball at the feet of this tic's ball player; of the last tic's.
    bool m_bBallWithCurPlayer = false, m_bBallWithPrePlayer = false;
    bool m_bShotInFlight = false, m_bBallIntoNet = false, m_bBesidePost = false;
    bool m_bShotCurveCw = false, m_bShotCurveCcw = false;
    /// The keepers go where the tic puts them, instead of covering the angle.
    bool m_bKeepersFollowTic = false;
};
