// The ball comes off a defender, the woodwork or the keeper, or leaves the pitch.

#include "events/Ball.h"
#include "events/Stoppage.h"
#include "net/WallTime.h"
#include "presentation/Sounds.h"

using namespace platform;
using enum TicStatus;

namespace {

/// The usual rise and fall of a ball that has been knocked into the air.
constexpr Loft LOOPING{0.6f, 1.5f, 0.4f};

/// The end of a shot has sent the ball on its way already, and so has a cross that sails out.
bool isAlreadyOnItsWay(const tic& now) {
    return isShotOrPenalty(now.prev) || (isOffTarget(now.curr) && now.prev == BREAK_CROSS);
}

// A range test on the enum: it depends on the order in which the `TicStatus` values are declared.
bool stopsPlay(TicStatus next) {
    return isBetween(next, STOP_KICK_OFF, CONNECT_GOAL_IN_NEXT2) || isPeriodEnd(next);
}

/// After these the ball leaves the pitch without bouncing.
bool isOpenPlay(TicStatus status) {
    // The comparison takes in whatever is declared before `SHOOT_GENERAL`, so a status added there
    // counts as open play too.
    return status < SHOOT_GENERAL || isDuel(status);
}

bool isReboundOrOffTarget(TicStatus status) {
    return isRebound(status) || isOffTarget(status);
}

/// One tic's deflection, save or ball out of play.
class Outcome {
public:
    Outcome(GameLayer& layer, int index, const tic& now, TicStatus next)
        : _layer(layer), _ball(layer), _index(index), _now(now), _next(next) {}

    /// Off a defender or the woodwork, over the bar or past the post.
    void deflect() const {
        const bool besideTheGoal = isOneOf(_now.curr, CONNECT_GOAL_POST, CONNECT_BESIDE_GOAL_POST);
        sound::play(_now.curr == CONNECT_DEFENCE_TOUCH_OUT ? sound::TRAP : passSound());
        // Beside the post the ball keeps its place among the goals' layers; only one that goes out
        // elsewhere over the goal line is lifted above the nets.
        if (_next == CONNECT_GOAL_LINE_OUT && !besideTheGoal)
            _ball.passOverGoals();
        _ball.roll(Roll::FOUR_TURNS);
        // If the ball goes out next, it ends this tic on its own cell, and `leavePitch` takes it
        // on from there. Otherwise it goes to the rest point at once.
        _ball.run(isOutOfPlay(_next) ? _ball.fly(ticUnit(), cellPoint(), 16, upAndDown(1.5f))
                                     : _ball.fly(ticUnit(), restPoint(), 14, LOOPING));
        if (isWoodwork(_now.curr))
            _layer.run(sequence(delay(ticUnit()), _layer.then(&GameLayer::shootAfterPostSound)));
    }

    // A punched cross ends at scale 1.2 * 1.1 = 1.32 after 0.9 of the flight, with no drop. Any
    // other ball is back on the grass when the tic ends, as the two halves of its loft fill
    // `ticLength()`.
    void parry() const {
        const float flight = _ball.moveTime(), length = ticLength();
        _layer.m_bKeepersFollowTic = true;
        sound::play(_now.curr == CONNECT_GK_PUNCHING ? sound::TRAP : passSound());
        _ball.roll(Roll::THREE_TURNS);
        // He meets a cross high up, and there the ball stays for the next tic to bring down.
        if (isCross(_now.prev))
            _ball.run(spawn(easeSineOut(moveTo(0.6f * flight, cellPoint())),
                            sequence(scaleTo(0.5f * flight, 1.2f), scaleBy(0.4f * flight, 1.1f))));
        else
            _ball.run(spawn(jumpTo(0.95f * length, cellPoint(), 16, 1), _ball.loft(length, upAndDown(1.5f))));
    }

    // A caught cross climbs during the flight and sinks in the keeper's hands during the rest of
    // the tic. The other branch makes no sound and only brings the ball down. A catch straight
    // after a shot or penalty does not get this far, because `connectStatusInOut` returns first.
    void gather() const {
        const float flight = _ball.moveTime();
        _layer.m_bKeepersFollowTic = true;
        _ball.roll(Roll::THREE_TURNS);
        if (isCross(_now.prev)) {
            sound::play(passSound());
            _ball.run(spawn(moveTo(flight, cellPoint()), _ball.arc(flight, 1.2f, _ball.restTime())));
        } else {
            _ball.run(spawn(moveTo(0.95f * ticUnit(), restPoint()), _ball.drop(0.5f * ticUnit())));
        }
    }

    void leavePitch() const {
        const bool goalLine = _now.curr == CONNECT_GOAL_LINE_OUT;
        const bool outAlready = goalLine ? isBehindGoalLine() : isBehindTouchLine();
        // This comes before the early return, so that a ball already behind the goal line is drawn
        // over the nets as well.
        if (goalLine && (outAlready || stopsPlay(_next)))
            _ball.passOverGoals();
        // The previous event has carried the ball out, so no new flight is started; play is merely
        // held for one tic unit.
        if (outAlready) {
            holdPlay(_layer, ticUnit());
            return;
        }

        sound::play(passSound());
        _ball.roll(Roll::FOUR_TURNS);
        // Play goes on without a stoppage, so the ball heads for its rest point instead of out of
        // the pitch, and nothing is held.
        if (!stopsPlay(_next)) {
            _ball.run(_ball.fly(ticUnit(), restPoint(), 17, LOOPING));
            return;
        }
        logStamp("connectStatusInOut", __LINE__);
        if (goalLine)
            crossGoalLine();
        else
            crossTouchLine();
    }

private:
    Point cellPoint() const { return _layer.pointOf(_now.ball()); }
    Point restPoint() const { return _layer.convertGridToPointForDribble(_index); }
    Point outPoint() const { return _layer.convertGridToPointForOutball(_index); }

    /// Half a cell beyond the lines, in both directions.
    Point outerEdge() const {
        // With cell points at (-200, 100) and (-220, 120) the edge is (210, 110). Absolute values
        // let this one corner serve all four, which holds as long as points are measured from the
        // middle of the pitch.
        const Point edge = midpoint(_layer.pointOf({0, 0}), _layer.pointOf({-1, -1}));
        return {std::abs(edge.x), std::abs(edge.y)};
    }
    bool isBehindGoalLine() const { return std::abs(_layer._ballPosition.x) > outerEdge().x; }
    bool isBehindTouchLine() const { return std::abs(_layer._ballPosition.y) > outerEdge().y; }

    void crossGoalLine() const {
        if (isReboundOrOffTarget(_now.prev) || isOpenPlay(_now.prev))
            flyOut(_ball.fly(ticUnit(), outPoint(), 17, LOOPING));
        else
            bounceOut();
    }

    void crossTouchLine() const {
        const bool touched = _now.di != NOBODY;
        // The order of the branches matters. This one takes the untouched balls of open play, so
        // the next may rely on somebody having touched the ball.
        if (isReboundOrOffTarget(_now.prev) || (isOpenPlay(_now.prev) && !touched))
            flyOut(_ball.fly(ticUnit(), outPoint(), 10, LOOPING));
        else if (isOpenPlay(_now.prev))
            rollOutOffToucher();
        else if (touched)
            loopOutOffToucher();
        else
            bounceOut();
    }

    /// Play waits for the ball.
    void flyOut(const Action& flight) const {
        _ball.run(flight);
        // The wait is read from the action itself, so it covers all legs of a sequence. For
        // `bounceOut` with a flight of 1 s and a rest of 0.2 s it is 1 + 6 * 0.2 = 2.2 s.
        holdPlay(_layer, flight.duration());
    }

    void bounceOut() const {
        const float flight = _ball.moveTime(), rest = _ball.restTime();
        flyOut(sequence(_ball.fly(flight, cellPoint(), 17, upAndDown(1.5f)),
                        _ball.fly(6 * rest, outPoint(), FLAT, upAndDown(1.3f))));
        // The first thud falls as the ball lands on its cell, the second a sixth of the way into
        // the run that follows. Both waits must change along with the legs above.
        _ball.soundTwoBounces(flight, rest);
    }

    Point toucherPoint() const {
        const teamPlayer* toucher = TicList::entryOf(_now, _now.attack, _now.di);
        return _layer.pointOf(toucher ? toucher->cell() : Cell{});
    }

    // The first leg drops the ball to the grass at the toucher's feet, and the second is a low hop
    // without any change of scale.
    void rollOutOffToucher() const {
        const float unit = ticUnit();
        flyOut(sequence(_ball.fly(0.6f * unit, toucherPoint(), FLAT, upAndDown(1.2f)),
                        jumpTo(0.4f * unit, outPoint(), 10, 1)));
    }

    // The first leg has no fall, so the second grows from where it left off. The scale peaks at
    // 1.3 * 1.1 = 1.43 times the starting one after 0.8 of the unit, and is back at the base scale
    // when the unit ends.
    void loopOutOffToucher() const {
        const float unit = ticUnit();
        flyOut(sequence(_ball.fly(0.6f * unit, toucherPoint(), 17, rising(1.3f)),
                        _ball.fly(0.4f * unit, outPoint(), 10, upAndDown(1.1f))));
    }

    GameLayer& _layer;
    Ball _ball;
    int _index;
    // Only a reference: the caller must hold on to the tic for as long as the outcome is in use.
    const tic& _now;
    TicStatus _next;
};

} // namespace

// Going out is tested first, so a shot that leaves the pitch still reaches `leavePitch`. The test
// for a ball already on its way must come before the saves and rebounds, or a second flight would
// run beside the one the shot began.
void GameLayer::connectStatusInOut(int index) {
    const TicCopy now = nearestTic(index);
    const Outcome outcome(*this, index, *now, nearestTic(index + 1)->curr);
    if (isOutOfPlay(now->curr))
        outcome.leavePitch();
    else if (isAlreadyOnItsWay(*now))
        return;
    else if (isKeeperParry(now->curr))
        outcome.parry();
    else if (isKeeperCatch(now->curr))
        outcome.gather();
    else if (isReboundOrOffTarget(now->curr))
        outcome.deflect();
}
