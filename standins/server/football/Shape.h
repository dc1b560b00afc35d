#pragma once

#include "standins/server/Tic.h"

namespace standin {

/// What a team arranges itself around. Like the cells below, it is seen from the team's own end.
struct Outlook {
    Cell ball;
    bool inPossession = false;
    /// -1 for a deep defence, 1 for a high one.
    int defenceLine = 0;
};

/// Where the player of this position code belongs: a block that slides with the ball, stretched and wide in
/// possession and compact without it.
Cell placeInShape(int position, const Outlook& outlook);

/// Where he waits for a kick-off.
Cell placeAtKickOff(int position);

} // namespace standin
