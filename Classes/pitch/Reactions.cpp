// The parts that players take in a shot, a tackle, a foul or an offside.

#include "pitch/FieldStage.h"
#include "platform/Random.h"
#include "playback/Shake.h"

using namespace platform;
using enum TicStatus;

namespace {

/// With more than these seconds of a tic to spare, a tackler first goes in for the ball.
constexpr float TIME_TO_CLOSE_IN = 0.2f;

// Shakes a player who blocks or is tackled, more lightly than a foul does.
Action jolt(float duration) {
    return Shake::actionWithDuration(duration, 2.5f, 2.5f);
}

Action stagger(float duration) {
    return Shake::actionWithDuration(duration, 3.5f, 3.5f);
}

/// With or without a card; the other fouls are fouls in defence.
bool isFoulInAttack(TicStatus foul) {
    return isOneOf(foul, ATTACK_FOUL, ATTACK_YELLOW_CARD, ATTACK_RED_CARD);
}

} // namespace

// The shooter is whoever has the ball in the next tic, so he is looked up there and not in this
// one.
void FieldStage::beforeShot(Player player) const {
    if (player.side != _tics.next.attack || player.index != _tics.next.bi)
        justRun(player);
    else if (isOneOf(_now.next, SHOOT_HEADING, SHOOT_DIVING, SHOOT_VOLLEY)) {
        player.token.run(easeIn(jumpTo(_ticLength, placeOf(player), 5, 1), 2));
        // A second action beside the jump: he grows through the second half of the tic and shrinks
        // for another 0.2 of it, so it runs on 0.2 into the next tic.
        if (_now.next == SHOOT_HEADING)
            player.token.run(sequence(delay(0.5f * _ticLength), scaleTo(0.5f * _ticLength, 1.1f),
                                      scaleTo(0.2f * _ticLength, TOKEN_SCALE)));
    } else
        player.token.run(easeIn(toHisCell(player, 0.95f * _ticLength), 2));
}

// The shooter keeps to this tic's cell. After a goal or at the end of a period the others do too;
// otherwise they head for their cells in the next tic, and a player who is not listed there gets
// no action.
void FieldStage::afterShot(Player player) const {
    const std::vector<teamPlayer>& afterwards = _tics.next.players(player.side);
    if (hasBall(player))
        player.token.run(spawn(toHisCell(player, _ticLength), shootersTwist()));
    else if (_now.next == CONNECT_GOAL_IN || isPeriodEnd(_now.next))
        justRun(player);
    else if (holdsIndex(afterwards, player.index)) {
        // The ball is there in an instant, so everybody is already running for the rebound.
        const PlayerOnPitch ahead{player.side, player.index, afterwards[player.index], player.token};
        // The attacking sides are moved on by one tic as well, so that the easing fits the change
        // of possession that he is running into.
        _layer.normalPlayerMovement(ahead, _tics.next.attack, _now.attack);
    }
}

// Both variants turn back by as much as they turn out, 90 - 90 or -90 + 60 + 90 - 60, so the token
// ends as it began. They take 0.8 and 0.75 of the tic. The random sign mirrors the whole movement.
Action FieldStage::shootersTwist() const {
    const float foot = randomSign();
    const auto turn = [&](float share, float degrees) { return rotateBy(share * _ticLength, degrees * foot); };
    if (!shootMotionFake)
        return sequence(easeBounceInOut(turn(0.2f, 90)), turn(0.6f, -90));
    return sequence(easeBounceInOut(turn(0.05f, -90)), turn(0.05f, 60), delay(0.1f * _ticLength),
                    easeBounceInOut(turn(0.05f, 90)), turn(0.5f, -60));
}

void FieldStage::atOffside(Player player) const {
    constexpr int LAST_MIDFIELD_CODE = 21;
    // The side that gets the free kick counts as attacking, and its back lines have sprung the trap.
    const bool setTheTrap = player.side == _now.attack;
    // This comes before the tests by index, so a back-line player steps up whatever his index is.
    if (setTheTrap && player.entry.p > LAST_MIDFIELD_CODE) {
        // Two columns away from his own goal: a defender of the right goal on column 30 steps up
        // to 28.
        const Cell steppedUp{player.entry.x + (Keepers::defendsRightGoal(player.side) ? -2 : 2), player.entry.y};
        player.token.run(easeSineOut(moveTo(0.5f * _ticLength, _layer.pointOf(steppedUp))));
    } else if (player.index == KEEPER_INDEX)
        return;
    else if (!setTheTrap && player.index == _now.bi)
        player.token.run(jumpTo(_ticLength, placeOf(player), 10, 1));
    else if (!setTheTrap && player.index == _before.bi)
        player.token.run(sequence(delay(0.5f * _ticLength), toHisCell(player, 0.5f * _ticLength)));
    else
        justRun(player);
}

// The roles are tested in order: the man who now has the ball, then the blocker, then the man who
// had it. The last must also be on the side now defending, or a teammate of the winner with the
// same index would be taken for him.
void FieldStage::inTackleOrBlock(Player player) const {
    const bool tackle = _now.curr == DEFENCE_TACKLE;
    if (hasBall(player))
        player.token.run(winningTheBall(player));
    else if (!tackle && isDefender(player))
        player.token.run(sequence(toHisCell(player, _flight), jolt(_rest)));
    else if (player.side != _now.attack && player.index == _before.bi)
        player.token.run(tackle ? losingTheBall(player) : lateStart(player));
    else
        justRun(player);
}

// With time to spare he first goes to where the ball was, and then on to his cell during its
// flight. The loser of the ball waits by the same threshold, so the two stay in step.
Action FieldStage::winningTheBall(Player winner) const {
    const bool tackle = _now.curr == DEFENCE_TACKLE;
    const Action run = toHisCell(winner, _flight);
    if (tackle && _rest > TIME_TO_CLOSE_IN)
        return sequence(moveTo(_rest, _layer.pointOf(_before.ball())), easeSineOut(run));

    struct Lunge {
        float reach, homeRate, awayRate;
    };
    const Lunge lunge = tackle ? Lunge{40, 1.5f, 2} : Lunge{80, 1.25f, 1.5f};
    // A tackler 30 points away across and 10 down is within reach of 40 and lunges at his side's
    // rate; at 50 across he just runs with a sine ease. Either axis alone is enough to rule the
    // lunge out.
    const Point gap = placeOf(winner) - winner.token.position();
    if (std::abs(gap.x) > lunge.reach || std::abs(gap.y) > lunge.reach)
        return easeSineIn(run);
    return easeIn(run, winner.side == TeamType::HOME ? lunge.homeRate : lunge.awayRate);
}

// Either way he takes the rest time plus the flight. With time to spare he stands until the
// tackler arrives and is shaken as he sets off; otherwise he is shaken first.
Action FieldStage::losingTheBall(Player loser) const {
    const Action run = toHisCell(loser, _flight);
    if (_rest > TIME_TO_CLOSE_IN)
        return sequence(delay(_rest), spawn(run, jolt(0.5f * _flight)));
    return sequence(jolt(_rest), run);
}

// Only the man on the ball and his marker act out the foul. Which way the ball went decides
// whether both run to their cells or one of them goes back to the spot where it was.
void FieldStage::atFoul(Player player) const {
    if (hasBall(player) || isDefender(player))
        player.token.run(Keepers::ballWentBack(_before, _now) ? foulGoingBack(player) : foulGoingForward(player));
    else
        justRun(player);
}

Action FieldStage::foulGoingForward(Player player) const {
    // Whoever was defending until the whistle arrives late and fast.
    const bool arrivesLate = hasBall(player) == isFoulInAttack(_now.curr);
    const Action run = toHisCell(player, 0.8f * _ticLength);
    const Action approach = arrivesLate ? easeSineIn(run) : easeSineOut(run);
    // The run takes 0.8 of the tic, which leaves 0.2 for the stagger.
    return hasBall(player) ? sequence(approach, stagger(0.2f * _ticLength)) : approach;
}

// Just one of the two moves, to where the ball was in the tic before: the man on the ball after a
// foul in attack, otherwise the defender. The other turns on the spot.
Action FieldStage::foulGoingBack(Player player) const {
    const Point spot = _layer.pointOf(_before.ball());
    if (isFoulInAttack(_now.curr)) {
        if (hasBall(player))
            return sequence(easeSineOut(moveTo(0.8f * _ticLength, spot)), stagger(0.2f * _ticLength));
        // The turns cancel out, 75 - 90 + 15, so he faces as before when the tic ends.
        return sequence(rotateBy(0.5f * _ticLength, 75), rotateBy(0.4f * _ticLength, -90),
                        rotateBy(0.1f * _ticLength, 15));
    }
    // Here too the turns add up to zero, 45 - 60 + 15, and the stagger falls in the last fifth,
    // together with the final turn.
    if (hasBall(player))
        return spawn(sequence(rotateBy(0.6f * _ticLength, 45), rotateBy(0.2f * _ticLength, -60),
                              rotateBy(0.2f * _ticLength, 15)),
                     sequence(delay(0.8f * _ticLength), stagger(0.2f * _ticLength)));
    // He needs no time for a stagger, so the run fills the whole tic.
    return easeSineOut(moveTo(_ticLength, spot));
}
