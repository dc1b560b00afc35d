#pragma once

#include "playback/GameLayer.h"

/// The column of the side's deepest outfield player on the pitch, or its opponent's keeper's if nobody is deeper.
int lastDefenderColumn(const tic& step, TeamType defenders);

/// Draws the offside line for a while, and raises the flag of the assistant who watches that half.
void signalOffside(GameLayer& layer, int index, TeamType defenders);
void lowerOffsideFlags(GameLayer& layer);
