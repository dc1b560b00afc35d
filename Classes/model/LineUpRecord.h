#pragma once

#include <vector>

/// One player as the host's line-up and management screens show him.
struct _lineInfoPositions {
    static constexpr int STARTER = 1, SUBSTITUTE = 2;

    int id = 0, level = 0;
    /// His picture code and his name; both end in a NUL within their field.
    char img[128] = {}, name[32] = {};
    float rate = 0;
    int overall = 0, cost = 0, mainPosition = 0, backNo = 0, health = 0, condition = 0;
    /// `STARTER` or `SUBSTITUTE`, as he began the match.
    int lineupB = 0;
    std::vector<int> skills, positionSummary;
    int injury = 0, yellowCard = 0, redCard = 0, footType = 0, teamColor = 0;
};
