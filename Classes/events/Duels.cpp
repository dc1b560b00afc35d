// Tackles, blocks, loose balls, headers and shoulder-to-shoulder battles.

#include "events/Ball.h"
#include "pitch/RandomOrder.h"
#include "playback/Shake.h"
#include "presentation/Narration.h"
#include "presentation/Sounds.h"

using namespace platform;
using enum TicStatus;

namespace {

/// The sound of a touch that sends the ball as far as it goes in this tic.
const char* touchSound() {
    if (pDistance > 4)
        return sound::SHORT_BALL;
    return pDistance > 2 ? sound::DRIBBLE : sound::TRAP;
}

/// The ball rattles between the players' feet, and ends where it began.
Action wobble(float first, float second, float third) {
    // The three offsets add up to zero, (-1.5 + 1.5 + 0, 1 + 1 - 2), so the ball returns to its
    // start in whatever order they run. Keep that sum when changing one.
    return inRandomOrder(moveBy(first, {-1.5f, 1}), moveBy(second, {1.5f, 1}), moveBy(third, {0, -2}));
}

void defenceTackle3thAction(const Ball& ball) {
    sound::play(sound::TRAP);
    ball.roll(ball.moveTime() >= 0.5f * ticLength() ? Roll::THREE_TURNS : Roll::ONE_AND_A_HALF_TURNS);
    narrate::tackle(*TicList::shownTic());
}

void defenceBlocking2ndAction(const Ball& ball) {
    narrate::block(*TicList::shownTic());
    // Three steps take 0.9 of the rest, so the wobble ends before the tic does: a rest of 0.5 s
    // gives steps of 0.15 s, 0.45 s in all.
    const float step = 0.3f * ball.restTime();
    if (ball.restTime() > 0.04f)
        ball.run(wobble(step, step, step));
}

void block(const Ball& ball, Point blocker) {
    sound::play(touchSound());
    ball.roll(Roll::THREE_TURNS);
    // The callback captures a copy of the ball, because the one in `competeAction` is gone by the
    // time the move ends. The copy refers to the same layer.
    ball.run(
        sequence(easeOut(moveTo(ball.moveTime(), blocker), 1.05f), call([ball] { defenceBlocking2ndAction(ball); })));
}

/// The ball lies still until the tackle comes in. With no time for that, it looks like a block.
void tackle(const Ball& ball, Point target) {
    // The usual order is reversed: the rest time is spent first, as the wait, and the move follows
    // it.
    if (ball.restTime() > 0.2f)
        ball.run(sequence(delay(ball.restTime()), call([ball] { defenceTackle3thAction(ball); }),
                          easeOut(moveTo(ball.moveTime(), target), 1.2f)));
    else
        block(ball, target);
}

Point looseBallTarget(const GameLayer& layer, int index, const tic& duel) {
    const bool runsToKeeper = duel.bi == KEEPER_INDEX && !isRebound(duel.prev) && duel.prev != STOP_FREE_KICK;
    return runsToKeeper ? layer.pointOf(Keepers::keeperCellOf(duel.attack)) : layer.convertGridToPointForDribble(index);
}

// A distance of 5 gives three turns, the short-ball sound and a flat run; from 7 on the ball spins
// smoothly, sounds like a long ball and lifts a little. After a throw-in it makes no sound,
// whatever the distance.
void runLoose(const Ball& ball, const tic& duel, Point target) {
    const bool far = pDistance >= 7;
    const Roll nearRoll = pDistance > 3 ? Roll::THREE_TURNS : Roll::ONE_AND_A_HALF_TURNS;
    ball.roll(far ? Roll::THREE_SMOOTH_TURNS : nearRoll);
    if (duel.prev != STOP_THROW_IN)
        sound::play(far ? sound::LONG_BALL : touchSound());
    ball.run(ball.fly(ball.moveTime(), target, FLAT, far ? upAndDown(1.2f) : NO_LOFT));
}

/// The two shove each other in turns, the defender first.
void shove(const GameLayer& layer, const tic& duel) {
    // In shares of the tic, the defender pushes from 0 to 0.2 and from 0.5 to 0.7, the attacker
    // from 0.3 to 0.5 and from 0.8 to 1. The pushes do not overlap; changing one duration shifts
    // the later turns.
    const Action push = Shake::actionWithDuration(0.2f * ticLength(), 2, 2);
    const Action brace = delay(0.3f * ticLength());
    // A player without a token is passed over, and the other still shoves.
    if (Node* defender = layer.tokenOf(duel.defence(), duel.di))
        defender->run(sequence(push, brace, push));
    if (Node* attacker = layer.tokenOf(duel.attack, duel.bi))
        attacker->run(sequence(brace, push, brace, push));
}

void battle(GameLayer& layer, const tic& duel, Point target) {
    const Ball ball(layer);
    ball.roll(Roll::THREE_TURNS);
    // A thrown ball comes through the air, so it gets a hop and a loft, and the shoving and
    // wobbling are left out.
    if (duel.prev == STOP_THROW_IN) {
        ball.run(ball.fly(ball.moveTime(), target, 12, upAndDown(1.5f)));
        return;
    }
    const float length = ticLength();
    ball.run(easeSineOut(moveTo(ball.moveTime(), target)));
    shove(layer, duel);
    // Runs beside the move to the target. Its offsets are relative and cancel out, so it does not
    // shift the end point, and its parts fill the whole tic.
    ball.run(wobble(0.3f * length, 0.4f * length, 0.3f * length));
}

} // namespace

void GameLayer::competeAction(int index) {
    const Ball ball(*this);
    const TicCopy duel = nearestTic(index);
    switch (duel->curr) {
    case DEFENCE_TACKLE: tackle(ball, pointOf(duel->ball())); break;
    case DEFENCE_BLOCKING: block(ball, pointOf(duel->ball())); break;
    case COMPETE_LOOSE_BALL: runLoose(ball, *duel, looseBallTarget(*this, index, *duel)); break;
    case COMPETE_BODY_BATTLE: battle(*this, *duel, convertGridToPointForDribble(index)); break;
    default: break;
    }
}

void GameLayer::connectStatusAirBall(int index) {
    const Ball ball(*this);
    const float length = ticLength();
    ball.roll(Roll::THREE_TURNS);
    // The rise and fall together last as long as the move, so the ball touches the grass just as
    // it arrives.
    ball.run(spawn(moveTo(length, convertGridToPointForDribble(index)), ball.arc(0.6f * length, 1.5f, 0.4f * length)));
}
