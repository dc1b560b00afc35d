#pragma once

#include "model/Tic.h"
#include "presentation/Script.h"

#include <span>
#include <string>

/// The commentator's cues from outside the run of play. Main thread only.
namespace narrate {

/// While one lives, lines are drawn and worded as ever, but none reaches the host. The books of a match that is over
/// are caught up on so: what happened in it is not news told as if it were happening now.
class Silence {
public:
    Silence();
    ~Silence();
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
};

/// Forgets which variant was spoken last.
void newMatch();
/// The competition and its round, by the match settings.
void kickOff();
/// `half` is 0 for the first, 1 for the second.
void addedTime(int half, int minutes);
void finalWhistle();
void finalWhistleAfterShootOut(int homeGoals, int awayGoals);

/// The referee's decision against one of the `offenders`, who is named.
void stoppage(std::span<const Cue> cues, TeamType offenders, const std::string& offender);
void tackle(const tic& now);
void block(const tic& now);
void injury(TeamType side, const std::string& name);
void substitution(TeamType side, const std::string& inName, const std::string& outName);

} // namespace narrate
