#pragma once

namespace standin {

/// Position codes run from 0, in goal, to this one.
constexpr int LAST_POSITION = 35;
/// The code of a player who has no place in the formation.
constexpr int NO_POSITION = 36;

/// What an outfield position code means on the pitch.
struct Position {
    /// 0 in the back line, rising to 1 in attack.
    double advance;
    /// Rows from the middle, negative on the team's left.
    double lane;
    /// From 1 (striker) to 15 (right back).
    int category;
};

constexpr Position positionOf(int code) {
    struct Line {
        double advance;
        int centralCategory;
    };
    constexpr Line LINES[] = {{1, 1}, {0.76, 4}, {0.52, 7}, {0.29, 10}, {0, 13}};
    // Each line has seven codes: the middle; left of it, and left of an empty middle; the same on the right; the wings.
    constexpr double LANES[] = {0, -7, -4, 7, 4, -13, 13};
    constexpr int LEFT_WING = 5;

    const Line line = LINES[(code - 1) / 7];
    const int place = (code - 1) % 7;
    return {line.advance, LANES[place], line.centralCategory + (place < LEFT_WING ? 0 : 1 + place - LEFT_WING)};
}

} // namespace standin
