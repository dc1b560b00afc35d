// What happens when a shot arrives: the crowd, the woodwork, the keeper's hands and the rebound.

#include "events/Ball.h"
#include "net/WallTime.h"
#include "playback/Shake.h"
#include "presentation/Sounds.h"

#include <algorithm>
#include <array>

using namespace platform;
using enum TicStatus;

namespace {

/// Where a rebound comes down.
enum class Landing {
    /// Off the pitch, past the cell of the tic that turned the shot away, on along the line of the shot.
    BEYOND_THE_OUTCOME,
    /// Off the pitch, past the rebound's own cell, on along the line of the rebound.
    BEYOND_THE_REBOUND,
    /// Off the pitch, well wide of the post that it hit.
    WIDE_OF_THE_POST,
    ON_ITS_CELL,
    AT_HIS_FEET
};

struct Rebound {
    Roll roll;
    Landing landing;
    float hop;
    Loft loft;
};

/// A rebound that nobody has: it hops about until the duel for it is over.
struct LooseRebound {
    float height;
    int hops = 2;
    Loft first{0.3f, 1.5f, 0.3f}, second{0.2f, 1.3f, 0.2f};
};

enum class Shaken { NOTHING, NET, KEEPER };

/// Something that turns a shot away, and the rebound for each place where the ball may go next.
struct Obstacle {
    TicStatus outcome;
    const char* sound;
    Shaken shaken;
    Rebound overGoalLine, overTouchLine;
    LooseRebound loose;
    Rebound inPlay;
};

constexpr Loft HIGH = upAndDown(1.5f), OFF_THE_POST{0.3f, 1.2f, 0.7f}, SKIDDING{0.4f, 1.2f, 0.6f};

// clang-format off
constexpr std::array<Obstacle, 6> OBSTACLES{{
    {CONNECT_CROSS_BAR, sound::POST, Shaken::NET,
     {Roll::THREE_SMOOTH_TURNS, Landing::BEYOND_THE_OUTCOME, 16,   HIGH},
     {Roll::THREE_SMOOTH_TURNS, Landing::ON_ITS_CELL,        16,   HIGH},
     {.height = 15},
     {Roll::THREE_SMOOTH_TURNS, Landing::AT_HIS_FEET,        FLAT, {0.4f, 1.5f, 0.6f}}},
    {CONNECT_GOAL_POST, sound::POST, Shaken::NET,
     {Roll::FOUR_TURNS,         Landing::WIDE_OF_THE_POST,   16,   OFF_THE_POST},
     {Roll::FOUR_TURNS,         Landing::ON_ITS_CELL,        16,   OFF_THE_POST},
     {.height = 13},
     {Roll::FOUR_TURNS,         Landing::AT_HIS_FEET,        FLAT, SKIDDING}},
    {CONNECT_GK_PUNCHING, sound::TRAP, Shaken::KEEPER,
     {Roll::THREE_SMOOTH_TURNS, Landing::BEYOND_THE_REBOUND, 15,   upAndDown(1.2f)},
     {Roll::THREE_SMOOTH_TURNS, Landing::ON_ITS_CELL,        15,   HIGH},
     {.height = 15},
     {Roll::THREE_SMOOTH_TURNS, Landing::AT_HIS_FEET,        FLAT, SKIDDING}},
    {CONNECT_GK_CLEAR, sound::SHORT_BALL, Shaken::KEEPER,
     {Roll::THREE_SMOOTH_TURNS, Landing::BEYOND_THE_REBOUND, 15,   upAndDown(1.2f)},
     {Roll::THREE_SMOOTH_TURNS, Landing::ON_ITS_CELL,        15,   HIGH},
     {.height = 15, .hops = 1, .first = {0.6f, 1.5f, 0.4f}, .second = NO_LOFT},
     {Roll::THREE_SMOOTH_TURNS, Landing::AT_HIS_FEET,        FLAT, SKIDDING}},
    {CONNECT_DEFENCE_CLEAR, sound::LONG_BALL, Shaken::NOTHING,
     {Roll::FOUR_TURNS,         Landing::ON_ITS_CELL,        15,   HIGH},
     {Roll::FOUR_TURNS,         Landing::ON_ITS_CELL,        15,   HIGH},
     {.height = 15, .second = {0.1f, 1.3f, 0.3f}},
     {Roll::FOUR_TURNS,         Landing::AT_HIS_FEET,        FLAT, SKIDDING}},
    {CONNECT_DEFENCE_TOUCH_OUT, sound::TRAP, Shaken::NOTHING,
     {Roll::THREE_SMOOTH_TURNS, Landing::ON_ITS_CELL,        15,   HIGH},
     {Roll::THREE_SMOOTH_TURNS, Landing::ON_ITS_CELL,        15,   HIGH},
     {.height = 13},
     {Roll::FOUR_TURNS,         Landing::AT_HIS_FEET,        FLAT, SKIDDING}},
}};
// clang-format on

const Obstacle* obstacleOf(TicStatus outcome) {
    const auto found = std::ranges::find(OBSTACLES, outcome, &Obstacle::outcome);
    return found == OBSTACLES.end() ? nullptr : &*found;
}

/// The home crowd groans at its own side's miss. A shot off target arrives when the ball has already changed sides.
const char* missSound(const tic& shown) {
    const TeamType shooter = isOffTarget(shown.curr) ? shown.defence() : shown.attack;
    return shooter == TeamType::HOME ? sound::NEAR_MISS : sound::CROWD_UP;
}

void shakePlayer(Node* token) {
    if (token)
        token->run(Shake::actionWithDuration(0.4f * ticUnit(), 2, 2));
}

/// The outcome's tic follows the shot's, and the rebound's follows the outcome's.
int outcomeIndex() {
    return TicList::currTicInt + 1;
}

int reboundIndex() {
    return outcomeIndex() + 1;
}

Point pointOf(const GameLayer& layer, Landing landing) {
    const int index = reboundIndex();
    const float ballY = layer._ballPosition.y;
    switch (landing) {
    case Landing::BEYOND_THE_OUTCOME: return layer.convertGridToPointForOutball(outcomeIndex());
    case Landing::BEYOND_THE_REBOUND: return layer.convertGridToPointForOutball(index);
    case Landing::WIDE_OF_THE_POST:
        return {layer.convertGridToPointForOutball(index).x, ballY > 0 ? ballY + 150 : ballY - 150};
    case Landing::ON_ITS_CELL: return layer.pointOf(TicList::nearestTic(index)->ball());
    case Landing::AT_HIS_FEET: break;
    }
    return layer.convertGridToPointForDribble(index);
}

/// Takes what is left of the shot's tic, and the outcome's.
void fly(GameLayer& layer, const Rebound& rebound) {
    const Ball ball(layer);
    ball.roll(rebound.roll);
    ball.run(ball.fly(ball.restTime() + ticUnit(), pointOf(layer, rebound.landing), rebound.hop, rebound.loft));
}

void bounceLoose(GameLayer& layer, const LooseRebound& rebound) {
    const Ball ball(layer);
    const float duration = ball.restTime() + 2 * ticUnit();
    ball.roll(Roll::FIVE_TURNS);
    ball.run(spawn(easeSineIn(jumpTo(duration, pointOf(layer, Landing::AT_HIS_FEET), rebound.height, rebound.hops)),
                   sequence(ball.loft(duration, rebound.first), ball.loft(duration, rebound.second))));
    if (rebound.hops == 2)
        ball.soundTwoBounces(0.6f * duration, 0.4f * duration);
}

void flyOverGoalLine(GameLayer& layer, const Obstacle& obstacle) {
    if (!isDefenderTouch(obstacle.outcome))
        logStamp("shootAfterSpin", __LINE__);
    if (obstacle.outcome != CONNECT_GOAL_POST)
        Ball(layer).passOverGoals();
    fly(layer, obstacle.overGoalLine);
}

void reboundOff(GameLayer& layer, const Obstacle& obstacle, const tic& shot) {
    sound::play(obstacle.sound);
    if (obstacle.shaken == Shaken::NET)
        layer._goalNetSprite->run(Shake::actionWithDuration(0.2f * ticUnit(), 2, 2));
    if (obstacle.shaken == Shaken::KEEPER)
        shakePlayer(layer.keeperToken(shot.defence()));

    switch (TicList::nearestTic(reboundIndex())->curr) {
    case CONNECT_GOAL_LINE_OUT: flyOverGoalLine(layer, obstacle); break;
    case CONNECT_TOUCH_LINE_OUT: fly(layer, obstacle.overTouchLine); break;
    case COMPETE_LOOSE_BALL: bounceLoose(layer, obstacle.loose); break;
    default: fly(layer, obstacle.inPlay); break;
    }
}

void loopUpOffBlocker(GameLayer& layer, const tic& shot, const tic& duel) {
    const Ball ball(layer);
    const float duration = ball.restTime() + ticUnit();
    const Point target = layer.convertGridToPointForDribble(outcomeIndex());

    sound::play(sound::SHORT_BALL);
    shakePlayer(layer.tokenOf(duel.di == KEEPER_INDEX ? shot.defence() : duel.defence(), duel.di));
    ball.roll(Roll::FOUR_TURNS);
    ball.run(spawn(easeSineIn(jumpTo(duration, target, 13, 1)), ball.loft(duration, HIGH)));
}

void stickInKeepersHands(GameLayer& layer, const tic& shot) {
    const Ball ball(layer);
    Node* keeper = layer.keeperToken(shot.defence());

    sound::play(sound::TRAP);
    shakePlayer(keeper);
    ball.stopRolling();
    if (keeper)
        ball.run(moveTo(ball.restTime(), keeper->position()));
    ball.run(ball.drop(0.5f * ball.restTime()));
}

void settleInNet(const Ball& ball) {
    sound::play(sound::GOAL_ROAR);
    ball.roll(Roll::FOUR_TURNS);
    ball.run(ball.drop(0.5f * ticUnit()));
}

} // namespace

void GameLayer::shootAfterSpin() {
    const TicCopy now = shownTic(), next = shownTic(1);
    m_bShotInFlight = false;
    if (next->curr == CONNECT_GOAL_IN || now->curr == PENALTY_SHOOT_OUT_GOAL_IN) {
        settleInNet(Ball(*this));
        return;
    }

    sound::play(missSound(*now));
    if (const Obstacle* obstacle = obstacleOf(next->curr))
        reboundOff(*this, *obstacle, *now);
    else if (next->curr == COMPETE_LOOSE_BALL)
        loopUpOffBlocker(*this, *now, *next);
    else if (isKeeperCatch(next->curr))
        stickInKeepersHands(*this, *now);
}
