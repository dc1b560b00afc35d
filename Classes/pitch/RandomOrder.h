#pragma once

#include "platform/Actions.h"
#include "platform/Random.h"

#include <array>

/// Three little steps, one after the other, in any of their six orders.
inline platform::Action inRandomOrder(const platform::Action& a, const platform::Action& b, const platform::Action& c) {
    constexpr std::array<std::array<int, 3>, 6> ORDERS{
        {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}}};
    const std::array steps{&a, &b, &c};
    const auto [first, second, third] = ORDERS[platform::randomBelow(ORDERS.size())];
    return platform::sequence(*steps[first], *steps[second], *steps[third]);
}
