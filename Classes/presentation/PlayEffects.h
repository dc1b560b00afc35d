#pragma once

#include "model/Cell.h"

/// Where a sent-off player heads from this cell: a few steps towards the tunnel, at the foot of the half-way line.
Cell walkOffCell(Cell from);
