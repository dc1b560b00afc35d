/*
 * Builds a taker's moves at a dead ball as timed sequences between two points fixed at
 * construction, and sends a penalty off as a flight with the ball's roll running beside it.
 */
#include "events/SpotKicks.h"

#include "events/Ball.h"

using namespace platform;

RunUp::RunUp(const GameLayer& layer, Cell spot, Cell target, float unit)
    : ball(layer.pointOf(spot)), mark(layer.getKickerPoint(spot, target)), unit(unit) {}

Action RunUp::full(float approach) const {
    // The four steps after the approach take 1.1 units, so an approach of 1 makes 2.1 units in
    // all.
    return sequence(moveTo(approach * unit, ball), delay(0.2f * unit), moveTo(0.3f * unit, mark), delay(0.4f * unit),
                    moveTo(0.2f * unit, ball));
}

Action RunUp::brief() const {
    return sequence(delay(0.3f * unit), moveTo(0.6f * unit, ball), delay(0.3f * unit));
}

Action RunUp::throwIn() const {
    return sequence(moveTo(1.5f * unit, ball), throwingMotion());
}

Action RunUp::throwingMotion() const {
    return sequence(moveTo(0.5f * unit, mark), delay(0.1f * unit), moveTo(0.2f * unit, ball));
}

bool isTaker(const tic& step, const PlayerOnPitch& player) {
    // Compares addresses, so an equal copy of the list's entry does not count.
    return &player.entry == TicList::entryOf(step, step.attack, step.bi);
}

void strikePenalty(GameLayer& layer, int way, Point target, float flight, const PenaltyHops& hops) {
    struct Strike {
        /// Of the flight.
        float share;
        Loft loft;
    };
    constexpr std::array<Strike, ALL_PENALTIES> STRIKES{{
        {0.9f, NO_LOFT},
        {0.9f, rising(1.1f)},
        {1, NO_LOFT},
        {1, {0.7f, 1.2f, 0.5f}},
        {1, {1.0f, 1.2f, 0.5f}},
        {1, {0.7f, 1.15f, 0.7f}},
    }};

    const Ball ball(layer);
    const auto [share, loft] = STRIKES[way];
    // Neither index is checked, so the way must lie in 0 to 5. Way 4 takes hops[1], way 1 stays
    // FLAT.
    const float hop = way < FLAT_PENALTIES ? FLAT : hops[way - FLAT_PENALTIES];
    ball.run(sequence(ball.fly(share * flight, target, hop, loft), layer.then(&GameLayer::shootAfterSpin)));
    ball.roll(Roll::FOUR_TURNS);
}
