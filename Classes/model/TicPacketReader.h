#pragma once

#include "model/MatchFlags.h"

/// Reads the whole-match packet: on the parser thread in a live match, on the main thread in a replay.
struct TicPacketReader {
    /// True when the NUL-terminated text has become the tic list. A refused packet leaves the list as it was, and one
    /// that was received under another `matchSerial` than today's changes nothing at all.
    static bool parsingJSONDataRapid(const char* text, unsigned serial = matchSerial);
};
