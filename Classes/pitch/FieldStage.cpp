/*
 * Animates the field for one tic. `playerMove` gathers the tic with its neighbours and moves the
 * assistants, the field players and the keepers; `fieldPlayOf` reduces the statuses to one kind of
 * play, and `FieldStage::play` applies the rule for that kind to the players. The rules mostly
 * differ in how the man on the ball, the man who had it and the defender run, and leave the others
 * to `justRun`.
 */
#include "pitch/FieldStage.h"

#include "platform/Random.h"

using namespace platform;
using enum TicStatus;

FieldPlay fieldPlayOf(const tic& now, bool dribbling) {
    const bool freeKickFollows = now.next == STOP_FREE_KICK;
    // The first match wins, so the order of these tests matters. A shot followed by another shot
    // is already the run-in to the second; with a dribble under way, the current status decides
    // instead.
    if (isShot(now.next) && !dribbling)
        return FieldPlay::SHOT_RUN_IN;
    if (isShot(now.curr))
        return FieldPlay::SHOT_FOLLOW_THROUGH;
    if (now.curr == INTERRUPT_PLAY && isRestart(now.next))
        return FieldPlay::RESTART_PLACEMENT;
    if (now.curr == ATTACK_OFFSIDE && freeKickFollows)
        return FieldPlay::OFFSIDE;
    if (isBreakThrough(now.curr))
        return FieldPlay::BREAK_THROUGH;
    if (isTackleOrBlock(now.curr))
        return FieldPlay::TACKLE_OR_BLOCK;
    if (isFoul(now.curr) && freeKickFollows)
        return FieldPlay::FOUL;
    if (isPeriodEnd(now.curr))
        return FieldPlay::WALK_OFF;
    // A pass or cross during a dribble is played as a dribble, which is why this comes before the
    // test for a pass.
    if (isDribble(now.curr) || (dribbling && isPassOrCross(now.curr)))
        return FieldPlay::DRIBBLE;
    if (isDuel(now.curr))
        return FieldPlay::DUEL;
    // Reached only when no rule above applied: nobody in the field is given a move.
    if (dribbling)
        return FieldPlay::STANDSTILL;
    return isPass(now.curr) ? FieldPlay::PASS : FieldPlay::OTHER;
}

void GameLayer::playerMove(int index, bool skipField) {
    const TicCopy before = nearestTic(index - 1), now = nearestTic(index), next = nearestTic(index + 1);
    const PlayedTic tics{index, *before, *now, *next};
    moveAssistants(tics);
    // Skipping the field leaves out only this step; assistants and keepers still move.
    if (!skipField)
        FieldStage(*this, tics).play();
    moveKeepers(tics);
}

void FieldStage::play() const {
    switch (fieldPlayOf(_now, dribbleStatus)) {
    case FieldPlay::SHOT_RUN_IN: forEachOutfielder(&FieldStage::beforeShot); break;
    case FieldPlay::SHOT_FOLLOW_THROUGH: forEachOutfielder(&FieldStage::afterShot); break;
    case FieldPlay::RESTART_PLACEMENT: _layer.playerSetPosition(_tics.index); break;
    // Goes through all the players, whereas `forEachOutfielder` leaves out the keepers.
    case FieldPlay::OFFSIDE: _layer.forEachPlayer(_now, [this](Player player) { atOffside(player); }); break;
    case FieldPlay::BREAK_THROUGH: forEachOutfielder(&FieldStage::inBreakThrough); break;
    case FieldPlay::TACKLE_OR_BLOCK: forEachOutfielder(&FieldStage::inTackleOrBlock); break;
    case FieldPlay::FOUL: forEachOutfielder(&FieldStage::atFoul); break;
    case FieldPlay::WALK_OFF: walkOff(); break;
    case FieldPlay::DRIBBLE: forEachOutfielder(&FieldStage::inDribble); break;
    case FieldPlay::DUEL: forEachOutfielder(&FieldStage::inDuel); break;
    case FieldPlay::PASS: forEachOutfielder(&FieldStage::inPass); break;
    case FieldPlay::OTHER: forEachOutfielder(&FieldStage::inOtherPlay); break;
    case FieldPlay::STANDSTILL: break;
    }
}

void FieldStage::forEachOutfielder(void (FieldStage::*rule)(Player) const) const {
    _layer.forEachPlayer(_now, [&](Player player) {
        if (player.index != KEEPER_INDEX)
            (this->*rule)(player);
    });
}

void FieldStage::walkOff() const {
    const float duration = (_now.curr == END_FIRST_HALF ? 2.5f : 2) * _ticLength;
    _layer.forEachPlayer(_now, [&](Player player) {
        // Each player draws his own column, from two before halfway to three beyond it. The point
        // is used as a shift from where he stands, not as a destination, so the group keeps some
        // of its spread.
        const Point towardsTheTunnel{_layer.convertGridToPointX(grid::HALFWAY - 2 + randomBelow(6)), -150};
        // With the wait of half a tic, the first half's walk ends after 3 tics and any other after
        // 2.5; only then is the token hidden.
        _layer.tokenOfEntry(player.side, player.index, player.entry)
            ->run(sequence(delay(0.5f * _ticLength), moveBy(duration, towardsTheTunnel), hide()));
    });
}

void FieldStage::inDribble(Player player) const {
    // The run is laid from where the ball was in the tic before to the player's own cell now, so
    // that he and the ball travel together.
    if (hasBall(player))
        _layer.ballPlayerDribbleAction(player.token, _before.ball(), player.entry.cell(), player.side, player.index);
    else
        justRun(player);
}

void FieldStage::inBreakThrough(Player player) const {
    if (hasBall(player))
        _layer.ballPlayerBreakAction(player.token, _before.ball(), player.entry.cell(), player.side, player.index);
    else
        justRun(player);
}

void FieldStage::inDuel(Player player) const {
    // The man on the ball arrives after 0.9 of the tic, just ahead of the defender, who takes all
    // of it.
    if (hasBall(player))
        player.token.run(easeSineIn(toHisCell(player, 0.9f * _ticLength)));
    else if (isDefender(player))
        player.token.run(easeSineOut(toHisCell(player, _ticLength)));
    else if (hadBall(player) && player.index != _now.bi && player.index != _now.di)
        player.token.run(lateStart(player));
    else
        justRun(player);
}

void FieldStage::inPass(Player player) const {
    // He reaches his cell as the flight ends, then spends the rest of the tic moving onto the
    // ball's exact cell.
    if (hasBall(player))
        player.token.run(sequence(easeSineOut(toHisCell(player, _flight)), moveTo(_rest, _layer.pointOf(_now.ball()))));
    else if (hadBall(player) && player.index != _now.bi)
        player.token.run(lateStart(player));
    else
        justRun(player);
}

void FieldStage::inOtherPlay(Player player) const {
    const bool killerPass = _now.curr == BREAK_KILL_PASS;
    const bool meetsCross = isCross(_now.curr) && !isOffTarget(_tics.next.curr);
    // The range test depends on the order of the restart statuses. After such a restart, as after
    // a cross or a killer pass, the man who had the ball sets off late.
    const bool delivery = killerPass || isCross(_now.curr) || isBetween(_now.prev, STOP_CORNER_KICK, STOP_FREE_KICK);

    if (hasBall(player) && killerPass)
        player.token.run(easeOut(toHisCell(player, _flight), 1.5f));
    else if (hasBall(player))
        player.token.run(easeSineOut(toHisCell(player, meetsCross ? _flight : _ticLength)));
    else if (delivery && hadBall(player) && player.index != _now.bi)
        player.token.run(lateStart(player));
    else
        justRun(player);
}
