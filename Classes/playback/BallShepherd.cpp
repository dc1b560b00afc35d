// The ball's actions know nothing of nets, posts and lines. Each frame looks at where they have taken it.

#include "platform/Log.h"
#include "playback/GameLayer.h"
#include "playback/Shake.h"
#include "presentation/Sounds.h"

using namespace platform;

namespace {

// Only the distance from halfway counts here, so a ball over a touchline is left alone. Clearing
// dribbleStatus makes this happen once; otherwise each later frame would restart the move. The
// target has been pulled inside the lines by convertGridToPointForDribble.
void bringBackRunawayDribble(GameLayer& layer) {
    if (std::abs(layer._ballPosition.x) <= layer.pitchGrid().corner().x)
        return;
    logLine("ball is out");
    dribbleStatus = false;
    layer._ballSprite->stopAllActions();
    layer._ballSprite->run(moveTo(layer._ballMoveTime, layer.convertGridToPointForDribble(TicList::currTicInt)));
}

// The ball's scale stands for its height, so shrinking it to the base scale over half a tic lands
// it. Call this after stopAllActions, which would cancel the fall.
void dropToTheGround(GameLayer& layer) {
    layer.ballAnimation(Roll::THREE_TURNS);
    layer._ballSprite->run(scaleTo(0.5f * ticUnit(), layer._ballBaseScale));
}

// Waits, frame after frame, until the ball is more than 2 units past a goal line. Between the
// posts it then flies on to the depth of the net; level with a post or beyond, it is stopped at
// once. Clearing m_bBallIntoNet keeps the sounds and the shake from repeating.
void catchInTheNet(GameLayer& layer) {
    const PitchGrid pitch = layer.pitchGrid();
    const Point ball = layer._ballPosition;
    const bool right = ball.x > pitch.x(grid::RIGHT_GOAL_LINE) + 2;
    if (!right && ball.x >= pitch.x(grid::LEFT_GOAL_LINE) - 2)
        return;

    const float net = right ? pitch.x(grid::RIGHT_GOAL_LINE + 1) + 5 : pitch.x(grid::LEFT_GOAL_LINE - 1) - 5;
    const bool offTopPost = ball.y >= pitch.y(grid::TOP_POST);
    const bool offAPost = offTopPost || ball.y <= pitch.y(grid::BOTTOM_POST);
    if (!offAPost && std::abs(ball.x) < std::abs(net))
        return;

    layer._ballSprite->stopAllActions();
    layer.m_bBallIntoNet = false;
    if (offAPost) {
        sound::play(sound::POST);
        // Row numbers grow downwards, so one more than the top post's row lies inside the goal, as
        // does one less than the bottom post's.
        const int insideThePost = offTopPost ? grid::TOP_POST + 1 : grid::BOTTOM_POST - 1;
        layer._ballSprite->run(moveTo(ticUnit(), {net, pitch.y(insideThePost)}));
    }
    sound::play(sound::GOAL_ROAR);
    dropToTheGround(layer);
    // A shake that began during another would leave the goals out of place for good.
    layer._goalNetSprite->stopAllActions();
    layer._goalNetSprite->run(Shake::actionWithDuration(ticUnit(), 2, 2));
}

/// Four columns on, mirrored in the side netting. A shot along the goal line comes straight back.
Point glanceOff(const GameLayer& layer) {
    const float cos = layer._shotDirCos, sin = layer._shotDirSin;
    // Dividing by the cosine makes the step one column wide: cos 0.8 and sin 0.6 give (1, -0.75),
    // and so 4 columns across and 3 column widths down. Near a cosine of zero the division would
    // throw the ball far away.
    const Point perColumn = std::abs(cos) < 0.01f ? Point{0, -sin} : Point{cos, -sin} / std::abs(cos);
    return perColumn * (4 * layer._fOneGridWidth);
}

void bounceOffThePost(GameLayer& layer) {
    const PitchGrid pitch = layer.pitchGrid();
    const Point ball = layer._ballPosition;
    const bool overTheLine = ball.x >= pitch.x(grid::RIGHT_GOAL_LINE) || ball.x <= pitch.x(grid::LEFT_GOAL_LINE);
    const bool betweenThePosts = ball.y > pitch.y(grid::BOTTOM_POST) && ball.y < pitch.y(grid::TOP_POST);
    if (!overTheLine || !betweenThePosts)
        return;

    layer._ballSprite->stopAllActions();
    layer.m_bBesidePost = false;
    sound::play(sound::POST);
    layer._ballSprite->run(moveBy(0.5f * ticUnit(), glanceOff(layer)));
    dropToTheGround(layer);
}

} // namespace

// The ball is first put at a player's feet, and this tic's player wins if both flags are set. The
// checks after that read _ballPosition, which is not updated here.
void GameLayer::shepherdBall() {
    if (m_bBallWithPrePlayer)
        _ballSprite->setPosition(getPreBallPlayerPoint(currTicInt));
    if (m_bBallWithCurPlayer)
        _ballSprite->setPosition(getCurBallPlayerPoint(currTicInt));
    if (_ballSprite->scale() < _ballBaseScale)
        logLine("ball is too small");
    if (dribbleStatus)
        bringBackRunawayDribble(*this);
    if (m_bBallIntoNet)
        catchInTheNet(*this);
    if (m_bBesidePost)
        bounceOffThePost(*this);
}
