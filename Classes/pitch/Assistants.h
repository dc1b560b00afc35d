#pragma once

#include "model/Tic.h"

/// Where the assistant referees stand on their touch lines. The top one watches the left half.
struct AssistantColumns {
    int top, bottom;

    bool operator==(const AssistantColumns&) const = default;
};

inline constexpr AssistantColumns ASSISTANTS_AT_KICK_OFF{16, 38};

/// Level with the outermost outfield players.
AssistantColumns assistantsInOpenPlay(const tic& now);
/// Where they judged an offside from: `pass` is the tic before it.
AssistantColumns assistantsAtOffside(const tic& pass, TeamType leftGoalSide);
/// Where they wait for play to restart with this tic.
AssistantColumns assistantsAtRestart(const tic& restart);
