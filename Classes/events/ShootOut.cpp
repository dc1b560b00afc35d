// The penalty shoot-out, and the host's board of its results.

#include "events/Ball.h"
#include "events/Flights.h"
#include "events/SpotKicks.h"
#include "events/Stoppage.h"
#include "pitch/Goalkeepers.h"
#include "platform/Random.h"

#include <algorithm>

using namespace platform;
using enum TicStatus;

namespace {

// Runs while the start tic is shown, but takes ball and players from the tic after it, so that
// everybody already stands where the first kick will find him.
void lineUp(GameLayer& layer, const tic& firstKick) {
    Ball(layer).spot(firstKick.ball());
    layer.forEachPlayer(firstKick, [&](const PlayerOnPitch& player) {
        player.token.setPosition(layer.pointOf(player.entry.cell()));
        player.token.run(show());
    });
}

// Sets up one kick: ball and players go to their cells first, then the kicker starts his run-up.
// The target is the ball's cell in the next tic, the one with the outcome, so the run-up is worked
// out for where the kick will go.
void stepUp(GameLayer& layer, const tic& now, Cell target) {
    constexpr Cell CORNER_FLAG{grid::LEFT_GOAL_LINE, grid::TOP_TOUCH_LINE};
    Ball(layer).spot(now.ball());
    layer.forEachPlayer(now, [&](const PlayerOnPitch& player) {
        const bool kicker = isTaker(now, player);
        const bool awayKeeper = player.side == TeamType::AWAY && player.entry.p == KEEPER_CODE;
        // When the away side kicks, its own keeper waits at the corner flag, unless he is the
        // kicker. Everybody else takes the cell that the tic gives him.
        const bool standsAside = awayKeeper && now.attack == TeamType::AWAY && !kicker;
        player.token.setPosition(layer.pointOf(standsAside ? CORNER_FLAG : player.entry.cell()));
        if (kicker)
            player.token.run(RunUp(layer, now.ball(), target, ticUnit()).full(0.5f));
    });
}

/// The offset that carries a kick from the spot on past its cell for so many columns.
Point followThrough(const GameLayer& layer, Cell spot, Cell target, float columns) {
    return kickLineExtension(layer.pointOf(target) - layer.pointOf(spot), columns * layer._fOneGridWidth);
}

void score(GameLayer& layer, Cell spot, const tic& kick) {
    layer.m_bBallIntoNet = true;
    // The kick's own cell is only where the line is aimed; the ball goes on 1.5 columns past it
    // along the line from the spot.
    const Point inTheNet = layer.pointOf(kick.ball()) + followThrough(layer, spot, kick.ball(), 1.5f);
    strikePenalty(layer, randomBelow(ALL_PENALTIES), inTheNet, layer._ballMoveTime, {14, 13, 12});
}

/// The server only says that a kick was missed; how is for us to choose.
enum class Miss { OFF_THE_POST, HIGH_OFF_THE_POST, CAUGHT, PARRIED, WOODWORK, WIDE };

// A kick whose row is that of a post gets one of the two post endings; any other row gets one of
// the four others. The row must therefore be that of the outcome's tic, not that of the spot.
Miss drawMiss(int row) {
    constexpr std::array AT_A_POST{Miss::OFF_THE_POST, Miss::HIGH_OFF_THE_POST};
    constexpr std::array ELSEWHERE{Miss::CAUGHT, Miss::PARRIED, Miss::WOODWORK, Miss::WIDE};
    if (row == grid::TOP_POST || row == grid::BOTTOM_POST)
        return AT_A_POST[randomBelow(AT_A_POST.size())];
    return ELSEWHERE[randomBelow(ELSEWHERE.size())];
}

// Runs on the layer, beside the ball's own actions, and must keep their timing: with a move time
// of 0.6 and a rest time of 0.4, the post sounds at 0.6 and the bounce at 1.0.
void soundWoodworkAndBounce(GameLayer& layer) {
    layer.run(sequence(delay(layer._ballMoveTime), layer.then(&GameLayer::shootAfterPostSound),
                       delay(layer._ballRestTime), layer.then(&GameLayer::shootAfterBoundSound)));
}

void parry(GameLayer& layer, TeamType kickers, Point keeper, Point beyond) {
    // The outer numbers are shares of the rest time: 0.3 + 0.3 and 0.2 + 0.2 make 0.6 and 0.4, so
    // the two bounces together last as long as the one jump with its two hops.
    constexpr Loft FIRST_BOUNCE{0.3f, 1.05f, 0.3f}, SECOND_BOUNCE{0.2f, 1.05f, 0.2f};
    const Ball ball(layer);
    const float flight = ball.moveTime(), rest = ball.restTime();
    const Action bounces = sequence(ball.loft(rest, FIRST_BOUNCE), ball.loft(rest, SECOND_BOUNCE));
    ball.run(
        sequence(ball.fly(flight, keeper, 12, rising(1.1f)), spawn(jumpTo(rest, keeper + beyond, 13, 2), bounces)));

    ball.soundTwoBounces(flight, rest);
    // Falls at the end of the first bounce: with a flight of 0.5 and a rest of 0.5, that is 0.5 +
    // 0.3 = 0.8 after the kick.
    if (kickers == TeamType::AWAY)
        layer.run(sequence(delay(flight + 0.6f * rest), layer.then(&GameLayer::shootAfterBoundSound)));
}

void miss(GameLayer& layer, Cell spot, const tic& kick) {
    const Ball ball(layer);
    const float flight = ball.moveTime(), rest = ball.restTime(), unit = ticUnit();
    // An offset, not a place: it is added to the goal cell for most endings, but to the keeper's
    // position when he parries.
    const Point beyond = followThrough(layer, spot, kick.ball(), 4);
    const Point goal = layer.pointOf(kick.ball()), behind = goal + beyond;
    // The keepers' stage makes his dive. A second move from here would add to it and carry him past the ball.
    const Point keeper = layer.pointOf(keeperCellIn(kick, kick.defence()));
    switch (drawMiss(kick.ballY)) {
    case Miss::OFF_THE_POST:
        ball.run(sequence(ball.fly(flight, goal, FLAT, rising(1.1f)), ball.fly(rest, behind, 13, {0.4f, 1.1f, 0.6f})));
        soundWoodworkAndBounce(layer);
        break;
    // One flight over a whole tic unit, with no halt at the goal and no sound of the woodwork.
    case Miss::HIGH_OFF_THE_POST: ball.run(ball.fly(unit, behind, 17, upAndDown(1.2f))); break;
    case Miss::CAUGHT: ball.run(moveTo(flight, keeper)); break;
    case Miss::PARRIED: parry(layer, kick.attack, keeper, beyond); break;
    case Miss::WOODWORK:
        ball.run(sequence(ball.fly(flight, goal, 13, rising(1.2f)), ball.fly(rest, behind, FLAT, {0.4f, 1.05f, 0.6f})));
        soundWoodworkAndBounce(layer);
        break;
    case Miss::WIDE: ball.run(spawn(moveTo(unit, behind), sequence(scaleBy(flight, 1.3f), ball.drop(rest)))); break;
    }
    ball.roll(Roll::FOUR_TURNS);
}

/// The side's kicks up to the tic being shown, as the host's board wants them.
std::vector<int> boardRow(TeamType side) {
    constexpr int SCORED = 1, MISSED = 0, TO_COME = -1, BOARD_LENGTH = 5;
    std::vector<int> row;
    // At the start tic the row stays empty and is filled up below with kicks to come. After that
    // the tic being shown counts too, so a result is on the board as soon as its tic is.
    if (TicList::shownTic()->curr != PENALTY_SHOOT_OUT_START)
        for (int index = end2ndExHalf; index <= TicList::currTicInt; ++index)
            if (const TicCopy kick = TicList::ticAt(index); kick && isShootOutKick(kick->curr) && kick->attack == side)
                row.push_back(kick->curr == PENALTY_SHOOT_OUT_GOAL_IN ? SCORED : MISSED);
    // Pads short rows and never cuts long ones: scored, missed, scored becomes 1, 0, 1, -1, -1,
    // while seven kicks stay seven entries.
    row.resize(std::max(sizeOf(row), BOARD_LENGTH), TO_COME);
    return row;
}

} // namespace

// An outcome's tic holds only where the ball ends up, so the spot it was struck from is read from
// the tic before, the run-up's.
void GameLayer::penaltyShootOutStatus(int index) {
    const TicCopy before = nearestTic(index - 1), now = nearestTic(index), next = nearestTic(index + 1);
    switch (now->curr) {
    case PENALTY_SHOOT_OUT_START: lineUp(*this, *next); break;
    case PENALTY_SHOOT_OUT_HOME:
    case PENALTY_SHOOT_OUT_AWAY: stepUp(*this, *now, next->ball()); break;
    case PENALTY_SHOOT_OUT_GOAL_IN: score(*this, before->ball(), *now); break;
    case PENALTY_SHOOT_OUT_NO_GOAL: miss(*this, before->ball(), *now); break;
    // Leaves before the hold below, so other statuses do not change the timer here.
    default: return;
    }
    // The kick follows as the run-up ends; everything else is given time to sink in.
    const bool runningUp = isOneOf(now->curr, PENALTY_SHOOT_OUT_HOME, PENALTY_SHOOT_OUT_AWAY);
    holdPlay(*this, (runningUp ? 0.6f : 3) * ticUnit());
}

// Each row is padded by itself, so the two can differ in length: after a sixth home kick, home has
// six entries and away still five.
void GameLayer::penaltyScore() {
    pkScore(boardRow(TeamType::HOME), boardRow(TeamType::AWAY));
}
