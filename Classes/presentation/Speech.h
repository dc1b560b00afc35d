#pragma once

#include "model/TeamType.h"
#include "presentation/Script.h"

#include <string>

/// Something to be said, with whatever any line of its family may need.
struct Remark {
    Cue cue;
    TeamType side = TeamType::NEUTRAL;
    std::string player;
    /// Who gave `player` the ball.
    std::string passer;
    /// The two of a substitution.
    std::string incoming, outgoing;
    int minutes = 0;
    int homePenalties = 0, awayPenalties = 0;
};

/// The variant number recorded last.
inline int lastStatusNo = 0;

/// A number below `count`, which is at least 2, and never the one recorded last.
int drawVariant(int count, Draw draw);

/// Draws one of the cue's lines, words it in the user's language and sends it to the host. Main thread only.
void say(const Remark& remark);
