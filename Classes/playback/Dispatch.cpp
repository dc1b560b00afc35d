/*
 * Chooses for each tic the one handler that animates its event, then runs it. dispatchOf decides
 * from the tic and its neighbours alone and changes nothing; GameLayer::dispatch acts on that
 * plan, setting flags and starting actions. The shoot-out goals are tallied here too, and the
 * books of skipped tics use the same count.
 */
#include "playback/Dispatch.h"

#include "playback/GameLayer.h"

using namespace platform;
using enum TicStatus;
using enum Dispatch::Handler;

namespace {

// The same index on the same side before and after means that the ball has not changed feet, so it
// is carried. The corner is tested before the cross: a cross straight from a corner flies as a
// corner, and the keepers are not told to follow the tic.
Dispatch ofPass(const tic& before, const tic& now) {
    if (before.attack == now.attack && before.bi == now.bi)
        return {CARRIER};
    if (now.prev == STOP_CORNER_KICK)
        return {CORNER_FLIGHT};
    if (isCross(now.curr))
        return {.handler = CROSS, .keepersFollowTic = true};
    // A long ball from a goal kick flies like a cross, but without keepersFollowTic.
    return {now.prev == STOP_GOAL_KICK && now.curr == ATTACT_LONG_LONG_PASS ? CROSS : PASS};
}

Dispatch ofLooseBall(const tic& before, const tic& now) {
    // A rebound counts as a deflection only if the tic before it came from a shot or a penalty;
    // other loose balls are fought for.
    if (isShot(now.prev) || (isRebound(now.prev) && isShotOrPenalty(before.prev)))
        return {DEFLECTION};
    return {now.prev == STOP_CORNER_KICK ? CORNER_FLIGHT : DUEL};
}

Dispatch ofDeflection(const tic& now) {
    if (now.prev == STOP_CORNER_KICK && isOneOf(now.curr, CONNECT_GK_PUNCHING, CONNECT_GK_AERIAL_BALL_CATCH))
        return {.handler = CORNER_FLIGHT, .keepersFollowTic = true};
    return {.handler = DEFLECTION, .keepersFollowTic = now.curr == CONNECT_DEFENCE_CLEAR && now.bi == KEEPER_INDEX};
}

// With the period ending on the next tic, a restart such as a corner is not animated, though it
// still gets its ring and skips the field. Goal kicks, free kicks and penalties are animated even
// then. The keepers follow the tic at every penalty, but at a goal kick or free kick only if the
// keeper takes it and time is not up.
Dispatch ofRestart(const tic& now, const tic& next) {
    const bool timeIsUp = isPeriodEnd(next.curr);
    const bool keeperMayTakeIt = isOneOf(now.curr, STOP_GOAL_KICK, STOP_FREE_KICK);
    const bool penalty = now.curr == STOP_PENALTY_KICK;
    return {.handler = !timeIsUp || keeperMayTakeIt || penalty ? KICK : NONE,
            .keepersFollowTic = penalty || (keeperMayTakeIt && now.bi == KEEPER_INDEX && !timeIsUp),
            .skipsField = true,
            .ring = now.curr != STOP_KICK_OFF};
}

void showRing(PitchScene& scene) {
    const Ref<ParticleSystem> ring = ParticleSystem::create("ring.plist");
    if (!ring)
        return;
    // The ring is a child of the ball, so its position is in the ball's own coordinates and it
    // travels along with it.
    ring->setPosition(scene._ballSprite->contentSize().centre());
    ring->setAnchor({0.5f, 0.5f});
    ring->setScale(0.5f);
    ring->setAutoRemoveOnFinish(true);
    scene._ballSprite->addChild(ring, 3);
    scene._ringParticle = ring;
}

void startShootOut(GameLayer& layer, int index) {
    // The tallies must be cleared before the board is shown, or it would start from old figures.
    layer._pkHomeGoals = layer._pkAwayGoals = 0;
    layer.run(layer.then(&GameLayer::penaltyScore));
    layer.refreeSetPosition(index);
    layer.penaltyShootOutStatus(index);
    layer.showAssistants();
}

void takeShootOutKick(GameLayer& layer, const PlayedTic& tics) {
    layer.countShootOutGoal(tics.now);
    // The board must not give the result away before the ball has arrived.
    layer.run(sequence(delay(0.5f * ticUnit()), layer.then(&GameLayer::penaltyScore)));
    layer.penaltyShootOutStatus(tics.index);
}

} // namespace

// The order of the tests matters: a status that belongs to one of the families returns before the
// switch is reached. The range test relies on the order in which TicStatus declares its values. A
// status that nothing claims gets no handler, and the field moves as usual.
Dispatch dispatchOf(const PlayedTic& tics) {
    const auto& [index, before, now, next] = tics;
    const TicStatus status = now.curr;
    const bool keeperHasBall = now.bi == KEEPER_INDEX;

    if (isDribble(status) || isBreakThrough(status))
        return {CARRIER};
    if (isPassOrCross(status))
        return ofPass(before, now);
    if (isShot(status))
        return {next.curr == CONNECT_GOAL_IN ? GOAL_SHOT : MISSED_SHOT};
    if (isFoul(status))
        return {.handler = FOUL, .keepersFollowTic = keeperHasBall || now.di == KEEPER_INDEX};
    if (isBetween(status, CONNECT_DEFENCE_TOUCH_OUT, CONNECT_BESIDE_GOAL_POST))
        return ofDeflection(now);
    if (isRestart(status))
        return ofRestart(now, next);
    if (isPeriodEnd(status))
        return {PERIOD_END};

    switch (status) {
    case DEFENCE_TACKLE:
    case DEFENCE_BLOCKING:
    case COMPETE_BODY_BATTLE: return {DUEL};
    case COMPETE_LOOSE_BALL: return ofLooseBall(before, now);
    case COMPETE_AERIAL_BALL: return {.handler = AERIAL_DUEL, .keepersFollowTic = keeperHasBall};
    case ATTACK_OFFSIDE: return {OFFSIDE};
    case CONNECT_GOAL_IN:
    case CONNECT_GOAL_IN_NEXT1:
    case CONNECT_PENALTY_KICK_NEXT1:
    case CONNECT_GK_CATCH_NEXT1:
    case CONNECT_GK_CATCH_NEXT2: return {.handler = KICK, .keepersFollowTic = true};
    case CONNECT_GOAL_KICK_NEXT1:
    case CONNECT_GOAL_KICK_NEXT2:
    case CONNECT_GOAL_IN_NEXT2: return {KICK};
    case PENALTY_SHOOT_OUT_START: return {.handler = SHOOT_OUT_START, .skipsField = true};
    case PENALTY_SHOOT_OUT_HOME:
    case PENALTY_SHOOT_OUT_AWAY: return {.handler = SHOOT_OUT_RUN_UP, .skipsField = true};
    case PENALTY_SHOOT_OUT_GOAL_IN:
    case PENALTY_SHOOT_OUT_NO_GOAL: return {.handler = SHOOT_OUT_KICK, .keepersFollowTic = true, .skipsField = true};
    default: return {};
    }
}

// Returns whether the player movement is to leave the field alone for this tic.
bool GameLayer::dispatch(const PlayedTic& tics) {
    const Dispatch plan = dispatchOf(tics);
    const int index = tics.index;
    // Added to the flag rather than assigned, so that a request already made for this tic is kept.
    m_bKeepersFollowTic |= plan.keepersFollowTic;

    switch (plan.handler) {
    case NONE: break;
    case CARRIER: dribbleStatus = true; break;
    case PASS: allPassAction(index); break;
    case CROSS: crossAction(index); break;
    case CORNER_FLIGHT: afterCornerkick(index); break;
    case DUEL: competeAction(index); break;
    case AERIAL_DUEL: connectStatusAirBall(index); break;
    case GOAL_SHOT: allShotAction(index); break;
    // This handler is given the tic after the shot, while a goal shot gets the shot's own.
    case MISSED_SHOT: allShotNogoalAction(index + 1); break;
    case FOUL: foulAction(index); break;
    case OFFSIDE: offsideAction(index); break;
    case DEFLECTION: connectStatusInOut(index); break;
    case KICK: allKickStatus(index); break;
    case PERIOD_END: endPeriod(tics.now); break;
    case SHOOT_OUT_START: startShootOut(*this, index); break;
    case SHOOT_OUT_RUN_UP: penaltyShootOutStatus(index); break;
    case SHOOT_OUT_KICK: takeShootOutKick(*this, tics); break;
    }

    if (plan.ring)
        showRing(*this);
    return plan.skipsField;
}

// Each kick must be passed in just once, as nothing here remembers which have been counted. A miss
// changes neither tally.
void GameLayer::countShootOutGoal(const tic& kick) {
    if (kick.curr == PENALTY_SHOOT_OUT_GOAL_IN)
        ++(kick.attack == TeamType::HOME ? _pkHomeGoals : _pkAwayGoals);
}
