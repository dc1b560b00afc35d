#pragma once

#include "model/Tic.h"

/// Whether `now` is a foul followed by a free kick or a penalty, or an offside followed by a free kick.
bool offenceStopsPlay(const tic& now, const tic& next);
/// Charges such an offence to the side that does not restart. Any other tic counts for nothing.
void countOffence(const tic& now, const tic& next);
