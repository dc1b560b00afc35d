// The points that the ball and its players are aimed at.

#include "playback/GameLayer.h"

using namespace platform;
using enum TicStatus;

namespace {

/// The ball stops where the server says, not at the ball player's feet.
bool ballRunsFree(TicStatus status) {
    return isTackleOrBlock(status) || isSoloRun(status) || isDefenderTouch(status) ||
           isOneOf(status, ATTACK_OFFSIDE, BREAK_TACKLE);
}

Cell restingCell(const tic& step) {
    if (step.bi == KEEPER_INDEX)
        return isPassOrCross(step.curr) ? Keepers::keeperCellOf(step.attack) : step.ball();
    if (ballRunsFree(step.curr))
        return step.ball();
    const teamPlayer* player = TicList::entryOf(step, step.attack, step.bi);
    return player ? player->cell() : CENTRE_SPOT;
}

/// A ball on a line would look out of play, so it stops a fifth of a cell short.
Point insideTheLines(const PitchGrid& pitch, Point point) {
    if (point.x >= pitch.x(grid::RIGHT_GOAL_LINE))
        point.x = pitch.x(grid::RIGHT_GOAL_LINE - 1) + 0.8f * pitch.cellWidth();
    if (point.x <= pitch.x(grid::LEFT_GOAL_LINE))
        point.x = pitch.x(grid::LEFT_GOAL_LINE + 1) - 0.8f * pitch.cellWidth();
    if (point.y >= pitch.y(grid::TOP_TOUCH_LINE))
        point.y = pitch.y(grid::TOP_TOUCH_LINE + 1) + 0.8f * pitch.cellHeight();
    if (point.y <= pitch.y(grid::BOTTOM_TOUCH_LINE))
        point.y = pitch.y(grid::BOTTOM_TOUCH_LINE - 1) - 0.8f * pitch.cellHeight();
    return point;
}

/// A ball that was already on a line is taken to have come from one cell inside it.
Cell cameFrom(Cell before, Cell now) {
    if (before.x == now.x)
        before.x += (now.x == grid::LEFT_GOAL_LINE) - (now.x == grid::RIGHT_GOAL_LINE);
    if (before.y == now.y)
        before.y += (now.y == grid::TOP_TOUCH_LINE) - (now.y == grid::BOTTOM_TOUCH_LINE);
    return before;
}

bool isInAGoal(const PitchGrid& pitch, Point point) {
    constexpr int BACK_OF_THE_NET = grid::LEFT_GOAL_LINE - 2;
    const float fromHalfway = std::abs(point.x);
    return std::abs(point.y) <= std::abs(pitch.y(grid::TOP_POST)) &&
           fromHalfway >= std::abs(pitch.x(grid::LEFT_GOAL_LINE)) && fromHalfway <= std::abs(pitch.x(BACK_OF_THE_NET));
}

} // namespace

float GameLayer::convertGridToPointX(int column) const {
    return pitchGrid().x(column);
}

float GameLayer::convertGridToPointY(int row) const {
    return pitchGrid().y(row);
}

Point GameLayer::convertGridToPointForDribble(int index) const {
    const TicCopy step = nearestTic(index);
    if (index >= TICSCOUNT)
        return pointOf(step->ball());
    return insideTheLines(pitchGrid(), pointOf(restingCell(*step)));
}

Point GameLayer::convertGridToPointForOutball(int index) const {
    index = std::min(index, TICSCOUNT - 1);
    const Cell before = nearestTic(index - 1)->ball(), now = nearestTic(index)->ball();
    const PitchGrid pitch = pitchGrid();

    Point rest = pitch.beyond(now, 5, pitch.direction(cameFrom(before, now), now));
    // It must not look like a goal: it stops beside the net, on the side it came from.
    if (isInAGoal(pitch, rest))
        rest.y = pitch.y(now.y > before.y ? grid::TOP_POST - 1 : grid::BOTTOM_POST + 1);
    return rest;
}

Point GameLayer::getPreBallPlayerPoint(int index) const {
    if (index < 1)
        return convertGridToPointForDribble(index);
    const TicCopy before = nearestTic(index - 1);
    const Node* token = tokenOf(before->attack, before->bi);
    return token ? token->position() : Point{};
}

Point GameLayer::getCurBallPlayerPoint(int index) const {
    const TicCopy step = nearestTic(index);
    const Node* token = tokenOf(step->attack, step->bi);
    return token ? token->position() : pointOf(step->ball());
}

Point GameLayer::getKickerPoint(Cell ball, Cell target) const {
    constexpr Point RUN_UP{20, 0};
    return pointOf(ball) - RUN_UP.turned(pitchGrid().direction(ball, target));
}
