#pragma once

#include "model/Tic.h"

#include <string>

/// The commentator's cues from outside the run of play. Main thread only.
namespace narrate {

/// Forgets which variant was spoken last.
void newMatch();
/// The competition and its round, by the match settings.
void kickOff();
/// `half` is 0 for the first, 1 for the second.
void addedTime(int half, int minutes);
void finalWhistle();
void finalWhistleAfterShootOut(int homeGoals, int awayGoals);

/// The foul, card or offside for which play has been stopped.
void stoppage(const tic& offence);
void tackle(const tic& now);
void block(const tic& now);
void injury(TeamType side, const std::string& name);
void substitution(TeamType side, const std::string& inName, const std::string& outName);

} // namespace narrate
