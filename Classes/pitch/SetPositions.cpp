// Players who are waiting for play to restart.

#include "pitch/RandomOrder.h"
#include "playback/GameLayer.h"

using namespace platform;

// Puts the ball and players on their cells at once, without a run.
void GameLayer::playerSetPosition(int index) {
    const TicCopy step = nearestTic(index);
    _ballSprite->setPosition(pointOf(step->ball()));
    forEachPlayer(*step, [&](const PlayerOnPitch& player) {
        player.token.setPosition(pointOf(player.entry.cell()));
        // After a break the tokens are shown again, except those of parked players.
        if (isPeriodEnd(step->prev) && !player.entry.isParked())
            player.token.setVisible(true);
    });
}

void GameLayer::playerSetpieceMove(Node& token, float duration, Shuffle kind) {
    // Each set adds up to zero, so a player can shuffle again and again without drifting from his
    // cell.
    constexpr std::array<Point, 3> JOSTLING{{{-5, 2}, {5, 3}, {0, -5}}}, WAITING{{{-2, 2}, {2, 2}, {0, -4}}};
    const auto [a, b, c] = kind == Shuffle::CORNER ? JOSTLING : WAITING;
    token.run(inRandomOrder(moveBy(0.3f * duration, a), moveBy(0.4f * duration, b), moveBy(0.3f * duration, c)));
}
