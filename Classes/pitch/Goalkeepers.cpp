// The keepers carry out their orders.

#include "pitch/Goalkeepers.h"

#include "platform/Log.h"
#include "playback/GameLayer.h"

using namespace platform;
using enum KeeperOrder::Gait;

namespace {

void logStray(int gridLine, float point) {
    logLine("gk position error grid %d, point %f", gridLine, point);
}

/// A keeper at full stretch is drawn larger.
Action rise(float up, float down) {
    return sequence(scaleTo(up, 1.1f), scaleTo(down, TOKEN_SCALE));
}

// Places a keeper who has no part in the event. The assistant's position is read as it stands at
// this moment, so the result depends on where he has run so far.
void coverTheAngle(GameLayer& layer, const tic& now, TeamType side) {
    const PitchGrid pitch = layer.pitchGrid();
    const bool awayOnTheRight = keeperCellIn(now, TeamType::AWAY).x > grid::HALFWAY;
    // With the away keeper on the right, this is true for the away side and false for the home
    // side; with him on the left, the other way round.
    const bool right = awayOnTheRight == (side == TeamType::AWAY);
    // The assistant on his half marks the last line for him.
    const float lastLineX = (right ? layer.bottomAssistant() : layer.topAssistant()).position().x;
    const Cell cell =
        keeperCell(pitch, right ? GoalEnd::RIGHT : GoalEnd::LEFT, now.ball(), lastLineX, isRestart(now.curr));
    // Recorded before the token is looked up, so that the cell is known even for a keeper who is
    // not drawn.
    Keepers::setKeeperCell(side, cell);

    Node* token = layer.keeperToken(side);
    if (!token)
        return;
    Point target = pitch.point(cell);
    // The origin is the centre spot, so one bound serves both touch lines, and likewise both goal
    // lines below.
    if (std::abs(target.y) > pitch.y(grid::TOP_TOUCH_LINE)) {
        logStray(keeperCellIn(now, side).y, token->position().y);
        target.y = pitch.y(grid::MIDDLE_ROW);
    }
    if (std::abs(target.x) > pitch.x(grid::RIGHT_GOAL_LINE)) {
        logStray(keeperCellIn(now, side).x, token->position().x);
        target.x = pitch.x(right ? grid::RIGHT_GOAL_LINE : grid::LEFT_GOAL_LINE);
    }
    token->run(easeSineOut(moveTo(ticLength(), target)));
}

void carryOut(GameLayer& layer, const PlayedTic& tics, TeamType side, const KeeperOrder& order) {
    Node* token = layer.keeperToken(side);
    // An order without a cell, such as a stretch, leaves him on the cell last recorded.
    Cell cell = order.cell.value_or(Keepers::keeperCellOf(side));
    // This tests where the token is now, not where it is being sent.
    if (order.checksRow && token && std::abs(token->position().y) > layer.convertGridToPointY(grid::TOP_TOUCH_LINE)) {
        logStray(keeperCellIn(tics.now, side).y, token->position().y);
        cell.y = grid::MIDDLE_ROW;
    }
    Keepers::setKeeperCell(side, cell);
    if (!token)
        return;

    const float T = ticLength();
    const Action run = moveTo(order.duration, layer.pointOf(cell));
    switch (order.gait) {
    case RUN: token->run(run); break;
    case GLIDE: token->run(easeSineOut(run)); break;
    // The rise starts at half the tic and takes 0.3 and 0.2 of it, so he is back to normal size
    // just as the tic ends.
    case LEAP: token->run(spawn(easeSineOut(run), sequence(delay(0.5f * T), rise(0.3f * T, 0.2f * T)))); break;
    case STRETCH: token->run(rise(0.3f * T, 0.3f * T)); break;
    case DRIBBLE: layer.ballPlayerDribbleAction(*token, tics.before.ball(), cell, side, KEEPER_INDEX); break;
    default: break;
    }
}

} // namespace

// Open-play orders are the rule; the flag that getGoalinBallPoint raises for a shot ending with a
// keeper switches to the others, so it has to be set before this runs.
void GameLayer::moveKeepers(const PlayedTic& tics) {
    // Until the kick itself, the shoot-out places them.
    if (isShootOut(tics.now.curr) && !isShootOutKick(tics.now.curr))
        return;

    for (const TeamType side : AWAY_THEN_HOME) {
        const KeeperOrder order = m_bKeepersFollowTic ? keeperOrderFollowingTic(tics, side, _ballMoveTime)
                                                      : keeperOrderInOpenPlay(tics, side, _ballMoveTime);
        // This gait comes without a cell, as it depends on the assistant and is worked out there.
        if (order.gait == COVER_THE_ANGLE)
            coverTheAngle(*this, tics.now, side);
        else
            carryOut(*this, tics, side, order);
    }
}
