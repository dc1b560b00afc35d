// The restarts of play, the penalty shot, and the goal with the pause that follows it.

#include "events/Ball.h"
#include "events/SpotKicks.h"
#include "events/Stoppage.h"
#include "platform/Random.h"

#include <optional>

using namespace platform;
using enum TicStatus;

namespace {

enum class Placed { NOBODY, OUTFIELD, EVERYBODY };

/// How the outfield players jostle for position.
struct Jostle {
    Shuffle kind;
    float duration;
};

/// What the players do at a restart.
struct Staging {
    /// With none, the taker is treated like the others.
    std::optional<Action> runUp;
    /// Which of the others are put on their cells.
    Placed placed;
    std::optional<Jostle> jostle;
    /// Until the timer runs again. The next tic is a tic length later still, as the taker reaches the ball.
    float wait;
};

void stagePlayer(GameLayer& layer, const tic& now, const PlayerOnPitch& player, const Staging& staging) {
    const bool runsUp = staging.runUp && isTaker(now, player);
    const bool outfield = player.entry.p != KEEPER_CODE;
    if (runsUp || staging.placed == Placed::EVERYBODY || (staging.placed == Placed::OUTFIELD && outfield))
        player.token.setPosition(layer.pointOf(player.entry.cell()));

    if (runsUp)
        player.token.run(*staging.runUp);
    else if (staging.jostle && outfield)
        layer.playerSetpieceMove(player.token, staging.jostle->duration, staging.jostle->kind);
}

/// A restart, seen from the tic that stages it.
class Restart {
public:
    Restart(GameLayer& layer, int index, const tic& now, const tic& next)
        : _layer(layer), _index(index), _now(now), _next(next) {}

    void kickOff() const {
        if (_now.prev == END_FIRST_HALF)
            _layer.setTransitionEffect("2ndhalf.png");
        else if (_now.prev == END_SECOND_HALF)
            _layer.setTransitionEffect("extra_1st.png");
        else if (_now.prev == CONNECT_GOAL_IN_NEXT2)
            _layer.recentreCamera();

        stage({.placed = Placed::EVERYBODY, .wait = ticLength()});
        // The tap to the ball player, as play resumes.
        Ball(_layer).run(sequence(delay(ticLength()), _layer.then(&GameLayer::shootAfterBoundSound),
                                  moveTo(0.7f * _layer._ballMoveTime, _layer.getCurBallPlayerPoint(_index))));
    }

    void goalKick() const {
        const float unit = ticUnit();
        stage({.runUp = isPeriodEnd(_next.curr) ? std::nullopt : std::optional(runUp(unit).full(1.5f)),
               .placed = Placed::EVERYBODY,
               .wait = 1.6f * unit});
    }

    void corner() const {
        const float length = ticLength();
        stage({.runUp = runUp(length).full(1.5f),
               .placed = Placed::OUTFIELD,
               .jostle = Jostle{Shuffle::CORNER, 2.6f * length},
               .wait = 1.6f * length});
    }

    void throwIn() const {
        const float length = ticLength();
        const RunUp thrower = runUp(length);
        stage({.runUp = thrower.throwIn(),
               .placed = Placed::OUTFIELD,
               .jostle = Jostle{Shuffle::THROW_IN, 2.5f * length},
               .wait = 1.5f * length});
        Ball(_layer).run(sequence(delay(1.5f * length), thrower.throwingMotion()));
    }

    void freeKick() const {
        const float length = ticLength();
        const bool dangerous = std::abs(_now.ballX - Keepers::keeperCellOf(_now.attack).x) > 30;
        _layer.setTransitionEffect("freekick.png");
        _layer.playerSetPosition(_index);
        stage({.runUp = directRunUp(length),
               .placed = Placed::NOBODY,
               .jostle = dangerous ? std::optional(Jostle{Shuffle::FREE_KICK, 1.6f * length}) : std::nullopt,
               .wait = (isShot(_next.curr) ? 0.6f : 0.2f) * length});
    }

    void penalty() const {
        const float unit = ticUnit();
        const bool keeperTakesIt = TicList::positionCodeOf(_now.attack, _now.bi) == KEEPER_CODE;
        _layer.setTransitionEffect("penalty.png");
        stage({.runUp = keeperTakesIt ? std::nullopt : std::optional(directRunUp(unit)),
               .placed = Placed::NOBODY,
               .wait = (isShotOrPenalty(_next.curr) ? 0.6f : 0.2f) * unit});
    }

private:
    RunUp runUp(float unit) const { return {_layer, _now.ball(), _next.ball(), unit}; }

    /// A taker who is about to score takes his time.
    Action directRunUp(float unit) const {
        const bool scores = isShot(_next.curr) && _next.next == CONNECT_GOAL_IN;
        return scores ? runUp(unit).full(0.5f) : runUp(unit).brief();
    }

    void stage(const Staging& staging) const {
        holdPlay(_layer, staging.wait);
        Ball(_layer).spot(_now.ball());
        _layer.forEachPlayer(_now, [&](const PlayerOnPitch& player) { stagePlayer(_layer, _now, player, staging); });
        _layer.refreeSetPosition(_index);
    }

    GameLayer& _layer;
    int _index;
    const tic &_now, &_next;
};

void countGoal(GameLayer& layer, const tic& goal) {
    ++MatchCounters::countersOf(goal.attack).score;
    Scoreboard::playerScore(MatchCounters::_homeScore, MatchCounters::_awayScore);
    const Squad& scorers = Squads::squadOf(goal.attack);
    layer.setTransitionEffect("goal_sample.png", BannerKind::GOAL, scorers.name(goal.bi), scorers.picture(goal.bi));
}

/// Only a penalty that goes in is ever lifted.
void takePenalty(GameLayer& layer, TicStatus outcome) {
    const int way = randomBelow(outcome == CONNECT_GOAL_IN ? ALL_PENALTIES : FLAT_PENALTIES);
    // The tic has given a miss its longer flight already. Asking for the end point again lengthens it once more, and
    // the ball would still be in the air when the next tic starts.
    const float flight = layer._ballMoveTime;
    strikePenalty(layer, way, layer.getGoalinBallPoint(TicList::currTicInt), flight, {18, 16, 14});
}

} // namespace

void GameLayer::allKickStatus(int index) {
    const TicCopy now = nearestTic(index), next = nearestTic(index + 1);
    const Restart restart(*this, index, *now, *next);
    switch (now->curr) {
    case STOP_KICK_OFF:
        // The match's own kick-off has been staged before its first tic.
        if (currTicInt != 0)
            restart.kickOff();
        break;
    case STOP_GOAL_KICK: restart.goalKick(); break;
    case STOP_CORNER_KICK: restart.corner(); break;
    case STOP_THROW_IN: restart.throwIn(); break;
    case STOP_FREE_KICK: restart.freeKick(); break;
    case STOP_PENALTY_KICK: restart.penalty(); break;
    case CONNECT_PENALTY_KICK_NEXT1: takePenalty(*this, next->curr); break;
    case CONNECT_GOAL_IN: countGoal(*this, *now); break;
    case CONNECT_GOAL_IN_NEXT2: holdPlay(*this, 2 * ticUnit()); break;
    case CONNECT_GK_CATCH_NEXT1:
    case CONNECT_GK_CATCH_NEXT2: m_bBallWithCurPlayer = true; break;
    default: break;
    }
}
