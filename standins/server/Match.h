#pragma once

#include "standins/server/Squad.h"
#include "standins/server/Tic.h"

namespace standin {

struct MatchOptions {
    unsigned seed = 1;
    /// The sides end level after ninety minutes and again after extra time, and a shoot-out decides.
    bool extraTime = false;
    /// The side of the viewer's manager. The server makes substitutions for the other one.
    Side managedSide = Side::Home;
    bool koreanNames = false;
};

/// Goals for both sides, a booking, an injury, an offside, corners and substitutions; nobody is sent off.
inline constexpr MatchOptions LEAGUE_MATCH{.seed = 622};
/// A penalty, a straight red card and a second yellow, with a player of each side sent off.
inline constexpr MatchOptions DERBY{.seed = 24};
/// Extra time, and a shoot-out that goes to sudden death.
inline constexpr MatchOptions CUP_TIE{.seed = 255, .extraTime = true};
/// Between them these hold every status.
inline constexpr std::array<MatchOptions, 3> NAMED_MATCHES{LEAGUE_MATCH, DERBY, CUP_TIE};

/// A manager's change, to be made at the first fitting moment from tic `notBefore` on.
struct Instruction {
    int notBefore = 0;
    Change change;
};

struct Match {
    MatchOptions options;
    PerSide<Squad> squads;
    int stadiumLevel = 0;
    std::vector<Tic> tics;

    /// The index of the first tic of this status from tic `from` on, or -1.
    int find(Status status, int from = 0) const;
    /// The final score, without the kicks of a shoot-out.
    int goals(Side side) const;
};

/// Plays a whole match; the same arguments always give the same one. Instructions are followed in order, each as an
/// INTERRUPT_PLAY tic that carries as much of it as the laws allow, and leave the play before that tic as it would
/// have been without them. One that comes too late for the match is not followed.
Match generateMatch(const MatchOptions& options = LEAGUE_MATCH, const std::vector<Instruction>& instructions = {});

/// The first of the named matches that holds this status.
Match matchWith(Status status);

} // namespace standin
