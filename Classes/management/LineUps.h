#pragma once

#include "model/LineUpRecord.h"

/// What the host's line-up and management screens show. Safe from any thread and at any time; all results are copies.
struct LineUps {
    /// Builds the line-up records, once a match, and refreshes the editable copies from the committed set-up.
    static void setTestMap();
    /// Makes the editable formation, tactics and roles what the server last confirmed.
    static void resetEditableCopies();

    static std::vector<_lineInfoPositions> getPlayerListVector();
    static std::vector<_lineInfoPositions> getOtherTeamPlayerListVector();
    /// My player's record, or an empty list.
    static std::vector<_lineInfoPositions> getStartingListVector(int playerId);

    static std::vector<int> getFormationVector();
    static std::vector<int> getOtherTeamFormationVector();
    static std::vector<int> getTacticsVector();
    static std::vector<int> getKickerVector();
    /// The substitutions my team has left, a change that is still on its way included.
    static int substituteLimit();
};
