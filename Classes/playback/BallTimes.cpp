/*
 * Works out from the distance the ball covers, and from the kind of event, how much of a tic the
 * ball is in flight and how long the tic lasts. The cases are tried in order, and what none of
 * them claims is timed as open play.
 */
#include "playback/BallTimes.h"

#include "platform/Random.h"

#include <algorithm>

using enum TicStatus;

namespace {

float shotFlight(float cells) {
    return std::clamp(cells / 10, 0.05f, 0.5f);
}

BallTimes inOpenPlay(const tic& now, float cells) {
    // The receiver of an ordinary pass gets a moment longer to bring it under control.
    const bool ordinaryPass = isPass(now.curr) && now.prev != STOP_CORNER_KICK && now.bi != KEEPER_INDEX;
    const float flight = std::clamp(cells / 5, 0.5f, ordinaryPass ? 0.9f : 0.95f);
    // Beyond 10 cells the whole tic grows: an ordinary pass of 18 cells gets a stretch of 1.2, so
    // it flies for 0.9 * 1.2 = 1.08 of 1.2 units.
    const float stretch = 1 + std::max(cells - 10, 0.f) * 0.025f;
    return {flight * stretch, stretch};
}

} // namespace

BallTimes ballTimesOf(const PlayedTic& tics) {
    const tic& now = tics.now;
    const float cells = distance(tics.before.ball(), now.ball());

    if ((isShotOrPenalty(now.curr) || isShootOutKick(now.curr)) && tics.next.curr == CONNECT_GOAL_IN)
        return {.flight = shotFlight(cells), .shot = true, .raised = true};
    if (isShootOutKick(now.curr))
        return {.flight = 0.1f * (2 + platform::randomBelow(3)), .shot = true, .raised = true};
    // The shot's own tic holds the spot it is struck from, so its length is measured to the next
    // tic's ball.
    if (isShotOrPenalty(now.curr))
        return {.flight = shotFlight(distance(now.ball(), tics.next.ball())), .shot = true};
    if (isCross(now.prev) && isKeeperAction(now.curr)) {
        // The tic is over as soon as the keeper has the ball.
        const float flight = std::clamp(cells / 10, 0.5f, 0.8f);
        return {.flight = flight, .length = flight, .raised = true};
    }
    if (isOneOf(now.curr, CONNECT_GOAL_IN, CONNECT_GOAL_IN_NEXT1, CONNECT_GOAL_IN_NEXT2))
        return {};
    return inOpenPlay(now, cells);
}
