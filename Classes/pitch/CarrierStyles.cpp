/*
 * Swaps a drawn style for the plain one when the player's cost or position rules it out. Both
 * tables follow the order of their enumeration, and their closing 0 belongs to `PLAIN`.
 */
#include "pitch/CarrierStyles.h"

#include <array>

DribbleStyle dribbleStyleFor(DribbleStyle drawn, int cost) {
    constexpr std::array LEAST_COST{6, 6, 5, 5, 0};
    return cost >= LEAST_COST[static_cast<int>(drawn)] ? drawn : DribbleStyle::PLAIN;
}

BreakStyle breakStyleFor(BreakStyle drawn, int cost, int positionCode) {
    constexpr std::array LEAST_COST{6, 6, 4, 4, 5, 4, 6, 6, 7, 6, 0};
    constexpr int FIRST_WING_BACK = 27, MIDDLE_OF_DEFENCE = 29;

    // Code 28 may still step back and curl, but gets no other trick.
    const int lastCodeAllowed = drawn == BreakStyle::STEP_BACK_AND_CURL ? MIDDLE_OF_DEFENCE : FIRST_WING_BACK - 1;
    return cost >= LEAST_COST[static_cast<int>(drawn)] && positionCode <= lastCodeAllowed ? drawn : BreakStyle::PLAIN;
}
