// How a player with no part in the tic's event gets to his cell.

#include "pitch/RandomOrder.h"
#include "platform/Log.h"
#include "playback/GameLayer.h"

using namespace platform;

namespace {

/// In points.
constexpr float SHORT_RUN = 32, SUSPICIOUSLY_LONG_RUN = 176, NOMINAL_CELL = 16;

// Draws from -10 to 10 and moves the result away from zero, so 1 gives 6 degrees and 0 gives -5:
// the lean is never too small to see. It ends upright after 0.9 of the tic.
Action sway(float T) {
    const int drawn = randomBelow(21) - 10;
    const float angle = drawn > 0 ? drawn + 5 : drawn - 5;
    return sequence(rotateBy(0.2f * T, angle), rotateBy(0.4f * T, -2 * angle), rotateTo(0.3f * T, 0));
}

// The three steps add up to zero in both directions, so in any order they leave him where the run
// takes him.
Action jiggle(float T) {
    return inRandomOrder(moveBy(0.3f * T, {-3, 2}), moveBy(0.3f * T, {2, 3}), moveBy(0.3f * T, {1, -5}));
}

void logLongRun(const PlayerOnPitch& player, float length) {
    logLine("!!curr tic count : %d, %s player %d distance : %f!!", TicList::currTicInt.load(),
            player.side == TeamType::AWAY ? "away" : "home", Squads::squadOf(player.side).backNumber(player.index),
            length / NOMINAL_CELL);
}

} // namespace

// Measures from where the token is now, not from the cell of the tic before. When the ball has
// changed sides, the new attackers start slowly and the others slow down at the end.
void GameLayer::normalPlayerMovement(const PlayerOnPitch& player, TeamType attack, TeamType attackBefore) {
    if (player.entry.isParked())
        return;

    const float T = ticLength();
    const Point target = pointOf(player.entry.cell());
    const float length = (target - player.token.position()).length();
    const Action run = moveTo(T, target);

    if (length <= SHORT_RUN) {
        // Nobody stands still on a football pitch.
        const Action swaying = sway(T);
        // Both parts draw random numbers, and C++ leaves the order of arguments open; making the
        // sway first keeps the draws in a fixed order.
        player.token.run(spawn(run, jiggle(T), swaying));
    } else if (attack == attackBefore)
        player.token.run(run);
    else
        player.token.run(player.side == attack ? easeSineIn(run) : easeSineOut(run));

    if (length > SUSPICIOUSLY_LONG_RUN)
        logLongRun(player, length);
}
