// The ball of a player who keeps it through a management change, or is fouled with it.

#include "events/Ball.h"
#include "presentation/Sounds.h"

using namespace platform;

namespace {

void dribbleNextAction(GameLayer& layer) {
    const Ball ball(layer);
    layer.m_bBallWithPrePlayer = false;
    ball.roll(Roll::THREE_TURNS);
    sound::play(sound::DRIBBLE);
    ball.run(easeSineOut(moveTo(0.5f * ticLength(), layer.pointOf(TicList::shownTic()->ball()))));
}

/// The ball stays at his feet for a moment before he pushes it on.
void carryOn(GameLayer& layer) {
    layer.m_bBallWithPrePlayer = true;
    Ball(layer).run(sequence(delay(0.2f * ticLength()), call([&layer] { dribbleNextAction(layer); })));
}

void rollToKeeper(GameLayer& layer, Point target) {
    const Ball ball(layer);
    sound::play(sound::TRAP);
    ball.roll(Roll::ONE_AND_A_HALF_TURNS);
    ball.run(easeSineOut(moveTo(ball.moveTime(), target)));
}

/// The ball goes from foot to foot behind him, and is knocked half-way back.
void juggleBack(GameLayer& layer, Point from, Point to) {
    constexpr float BEHIND_RIGHT = 3.926987f, BEHIND_LEFT = 2.356193f;
    const Ball ball(layer);
    const float length = ticLength();
    const Point step = (to - from) * (8 / (to - from).length());
    const Action touch = layer.then(&GameLayer::secondDribbleSound);

    sound::play(sound::DRIBBLE);
    ball.roll(Roll::THREE_SMOOTH_TURNS);
    ball.run(sequence(moveTo(0.2f * length, from + step.turned(BEHIND_RIGHT)),
                      moveTo(0.3f * length, from + step.turned(BEHIND_LEFT)), touch, moveTo(0.2f * length, from), touch,
                      easeOut(moveTo(0.5f * length, midpoint(from, to)), 1.15f)));
}

} // namespace

void GameLayer::dribbleAction(int index) {
    const TicCopy before = nearestTic(index - 1), now = nearestTic(index);
    const bool fouled = isFoul(now->curr);
    if (fouled && ballWentBack(*before, *now))
        juggleBack(*this, pointOf(before->ball()), pointOf(now->ball()));
    else if (fouled && now->bi == KEEPER_INDEX)
        rollToKeeper(*this, pointOf(now->ball()));
    else
        carryOn(*this);
}
