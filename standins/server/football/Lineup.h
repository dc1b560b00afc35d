#pragma once

#include "standins/server/Squad.h"

namespace standin {

/// Places in `Tactics` and in `Roles`.
enum Tactic { STYLE = 0, PASSING = 1, DEFENCE_LINE = 3 };
enum Role { FREE_KICK_LEFT = 7, FREE_KICK_RIGHT, FREE_KICK_LONG, CORNER_LEFT, CORNER_RIGHT, PENALTY_TAKER };

/// One team as it stands during a match.
struct Lineup {
    struct Member {
        int position = 0;
        bool booked = false;
        bool sentOff = false;
        bool injured = false;
        bool substitute = false;
    };

    explicit Lineup(const Squad& squad);

    /// The team indexes of the outfield players who are still on the pitch.
    std::vector<int> outfield() const;
    bool isOutfield(int index) const;
    /// -1, 0 or 1, for a tactic that is set below, at or above neutral.
    int leaning(Tactic tactic) const;
    /// Makes as much of the change as the laws allow, and returns that much of it.
    Change apply(Change change);

    std::array<Member, STARTERS> members;
    Tactics tactics;
    Roles roles;
};

} // namespace standin
