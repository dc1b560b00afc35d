#pragma once

#include "model/Tic.h"

/// What my players are rated on: a tic, and how it came about.
struct RatedPlay {
    const tic& now;
    /// One, two and three tics earlier; null before the start of the match.
    const tic *ago1 = nullptr, *ago2 = nullptr, *ago3 = nullptr;
    TeamType myTeam = TeamType::HOME;
    bool attackingLeftGoal = false;
    /// My goals less theirs.
    int lead = 0;

    /// This tic for 0, then the one, two or three tics earlier.
    const tic* ago(int tics) const;
};

struct RatingChange {
    /// A team index of mine, which may name nobody.
    int player;
    double amount;

    bool operator==(const RatingChange&) const = default;
};

/// What the play earns or costs my players, in the order in which it is applied.
std::vector<RatingChange> ratingChanges(const RatedPlay& play);
/// What a goal of mine earns on top, which only the full-time record pays: the assistant in the tic before the goal,
/// the scorer in the goal's own.
std::vector<RatingChange> goalBonuses(const RatedPlay& play);
