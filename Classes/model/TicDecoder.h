#pragma once

#include "model/Json.h"
#include "model/Tic.h"

/// One element of a packet's "tics". A key that is missing or mistyped spoils its document.
tic decodeTic(JsonValue json);
