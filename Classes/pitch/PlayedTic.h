#pragma once

#include "model/Tic.h"

/// A tic between its neighbours. At either end of the list it stands in for the neighbour it lacks.
struct PlayedTic {
    int index;
    const tic &before, &now, &next;
};
