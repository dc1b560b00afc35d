#pragma once

/// Forgets the last match: its tics, squads, counters and flags. The host's settings stay.
void resetMatchState();

/// Closes the match, also against a first packet that is still on its way. Any thread that does not hold `_ticMutex`.
void closeMatchForGood();
/// Closes the match and changes `matchSerial`: once this returns, no packet of that match changes anything.
void leaveMatch();
