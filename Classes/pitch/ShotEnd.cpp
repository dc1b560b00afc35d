// Where a shot ends, by what the next tic makes of it.

#include "platform/Random.h"
#include "playback/GameLayer.h"

using namespace platform;
using enum TicStatus;

namespace {

bool isNearLeftGoalLine(Cell cell) {
    return cell.x <= grid::LEFT_GOAL_LINE + 3;
}

bool isNearRightGoalLine(Cell cell) {
    return cell.x >= grid::RIGHT_GOAL_LINE - 3;
}

/// From so tight an angle only a ball that is bent inside the far post can go in.
Cell curlInsideFarPost(BallState& ball, Cell from, Cell to) {
    const bool left = isNearLeftGoalLine(to);
    if (!left && !isNearRightGoalLine(to))
        return {to.x, grid::BOTTOM_POST};

    // Rows grow downwards, so the far post is the bottom one for a ball going down. The bend is
    // mirrored between the two goals: down at the left goal and up at the right one share a flag.
    const bool downwards = to.y > from.y;
    (left == downwards ? ball.m_bShotCurveCcw : ball.m_bShotCurveCw) = true;
    // One column further out than the target.
    return {left ? to.x - 1 : to.x + 1, downwards ? grid::BOTTOM_POST : grid::TOP_POST};
}

Point intoTheNet(GameLayer& layer, Cell from, Cell to) {
    layer.m_bBallIntoNet = true;
    const PitchGrid pitch = layer.pitchGrid();
    // From the middle row even a close shot has no far post to aim for, so it goes straight in.
    if ((isNearLeftGoalLine(from) || isNearRightGoalLine(from)) && from.y != grid::MIDDLE_ROW)
        return pitch.point(curlInsideFarPost(layer, from, to));

    // Carries the ball 1.8 cell widths further along its own path.
    Point end = pitch.point(to) + Point{1.8f * pitch.cellWidth(), 0}.turned(pitch.direction(from, to));
    // Within one column the path runs straight up or down, and carrying it on would never take it
    // over the line.
    if (from.x == to.x)
        end.x = pitch.x(isNearLeftGoalLine(to) ? to.x - 1 : to.x + 1);
    return end;
}

// The blocker is looked up in the shot's tic, since the ball meets him where he stood then. The
// keeper's place is the one last recorded by setKeeperCell.
Cell blockerCell(const tic& shot, const tic& block) {
    if (block.di == NOBODY)
        return block.ball();
    if (block.di == KEEPER_INDEX)
        return Keepers::keeperCellOf(shot.defence());
    const teamPlayer* blocker = TicList::entryOf(shot, shot.defence(), block.di);
    return blocker ? blocker->cell() : CENTRE_SPOT;
}

// The rebound's half picks the goal. A rebound on the middle row counts as coming from the bottom
// post.
Cell postNearest(Cell rebound) {
    return {rebound.x > grid::HALFWAY ? grid::RIGHT_GOAL_LINE : grid::LEFT_GOAL_LINE,
            rebound.y < grid::MIDDLE_ROW ? grid::TOP_POST : grid::BOTTOM_POST};
}

/// A shot that flies on behind the goal.
struct Miss {
    Point end;
    float direction;
    /// It would have come down too near the goal, and has been carried further.
    bool carriedOn;
};

/// Sends the shot of tic `index` across the goal line at this row, with more time for the longer way.
Miss missAtRow(GameLayer& layer, int index, int row) {
    constexpr int RUN_OFF = 5;
    // Changes the layer's own flight time, so whatever reads it afterwards gets the longer one.
    layer._ballMoveTime = std::max(layer._ballMoveTime * 1.6f, 0.8f * ticUnit());

    const PitchGrid pitch = layer.pitchGrid();
    const Cell crossing{TicList::nearestTic(index)->ballX, row};
    const float direction = pitch.direction(TicList::nearestTic(index - 1)->ball(), crossing);
    // Directions within about 0.2 radians of straight along the pitch, either way, set no curve.
    const bool angled = std::abs(direction) >= 0.2f && std::abs(direction) <= 2.93f;
    if (angled)
        layer.m_bShotCurveCw = layer.m_bShotCurveCcw = true;

    Point end = pitch.beyond(crossing, RUN_OFF, direction);
    // A steep shot gains little width: at 60 degrees five cells bring it only 2.5 columns on. It
    // is then moved out to five columns beyond the line, while its height stays.
    const bool tooNear = std::abs(end.x) < pitch.x(grid::RIGHT_GOAL_LINE + RUN_OFF);
    if (tooNear)
        end.x = pitch.x(end.x > 0 ? grid::RIGHT_GOAL_LINE + RUN_OFF : grid::LEFT_GOAL_LINE - RUN_OFF);
    return {end, direction, tooNear};
}

Point overTheBar(GameLayer& layer, int index) {
    layer._pitchLayer->reorderChild(*layer._ballSprite, depth::GOALS);
    // The added 1 lets the bottom post's row be drawn too.
    return missAtRow(layer, index, grid::TOP_POST + randomBelow(grid::BOTTOM_POST - grid::TOP_POST + 1)).end;
}

Point wideOfThePost(GameLayer& layer, int index) {
    const Miss miss = missAtRow(layer, index, randomBelow(2) == 0 ? grid::TOP_POST - 1 : grid::BOTTOM_POST + 1);
    layer._shotDirCos = std::cos(miss.direction);
    layer._shotDirSin = std::sin(miss.direction);
    // A ball that was carried on no longer ends along the direction stored above.
    layer.m_bBesidePost = !miss.carriedOn;
    return miss.end;
}

} // namespace

// Besides returning the end point, this may set the net, curve and keeper flags and lengthen the
// flight, so it has to run before the players and keepers are moved.
Point GameLayer::getGoalinBallPoint(int index) {
    if (currTicInt == 0)
        return {};

    const TicCopy shot = shownTic(), outcome = shownTic(1);
    switch (outcome->curr) {
    case CONNECT_GOAL_IN: return intoTheNet(*this, shownTic(-1)->ball(), shot->ball());
    case COMPETE_LOOSE_BALL: return pointOf(keeperCellOf(shot->defence()));
    case CONNECT_DEFENCE_TOUCH_OUT:
    case CONNECT_DEFENCE_CLEAR: return pointOf(blockerCell(*shot, *outcome));
    // The outcome itself does not tell which post was hit; the ball's place one tic later does.
    case CONNECT_GOAL_POST: return pointOf(postNearest(shownTic(2)->ball()));
    case CONNECT_OVER_CROSS_BAR: return overTheBar(*this, index);
    case CONNECT_BESIDE_GOAL_POST: return wideOfThePost(*this, index);
    default: break;
    }
    if (isKeeperAction(outcome->curr))
        m_bKeepersFollowTic = true;
    return pointOf(outcome->ball());
}
