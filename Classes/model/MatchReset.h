#pragma once

/// Forgets the last match: its tics, squads, counters and flags. The host's settings stay.
void resetMatchState();
