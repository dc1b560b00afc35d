#pragma once

#include "model/TeamType.h"

#include <string>
#include <vector>

/// One team's line of statistics.
struct _record {
    int score = 0, shoots = 0, shootOnTarget = 0, pass = 0, passAccuracy = 0, cornerKick = 0;
    int foulOffside = 0, offside = 0, foul = 0, yellowCard = 0, redCard = 0, possession = 0;
    int bestPlayerId = NOBODY;
    std::string bestPlayerName;
};

/// One line each.
struct _gameRecord {
    std::vector<_record> home, away;
};

/// The records that the host asks for, from any thread and at any time. Each list holds one.
struct MatchRecords {
    static std::vector<_gameRecord> getHalfTimeRecordVector();
    /// Also names the best player, after adding to my ratings the goal bonuses that have not been added yet.
    static std::vector<_gameRecord> getGameRecordVector();
};
