/*
 * Gives both sides' counters one shape, so that code can work on either side without naming its
 * variables. The views hold references, so writing through one changes the counter itself, even
 * though the view is const.
 */
#include "model/MatchCounters.h"

const TeamCounters& MatchCounters::countersOf(TeamType side) {
    // Matched to the members of `TeamCounters` by position alone. All have one type, so a swapped
    // pair would compile and mix up two statistics.
    static const TeamCounters home{_homeScore,         _homePossession, _homePosPercent, _homeShoots,
                                   _homeShootOnTarget, _homePass,       _homePassFail,   _homePassAccuracy,
                                   _homeConnerKick,    _homeFoul,       _homeOffside,    _homeYellowCard,
                                   _homeRedCard};
    static const TeamCounters away{_awayScore,         _awayPossession, _awayPosPercent, _awayShoots,
                                   _awayShootOnTarget, _awayPass,       _awayPassFail,   _awayPassAccuracy,
                                   _awayConnerKick,    _awayFoul,       _awayOffside,    _awayYellowCard,
                                   _awayRedCard};
    return side == TeamType::HOME ? home : away;
}

void MatchCounters::clearCounters() {
    for (const TeamType side : HOME_THEN_AWAY) {
        const TeamCounters& team = countersOf(side);
        // Each store is atomic by itself, so another thread may see some counters cleared and
        // others not yet.
        team.score = team.possession = team.possessionPercent = team.shots = team.shotsOnTarget = 0;
        team.passes = team.failedPasses = team.passAccuracy = team.corners = 0;
        team.fouls = team.offsides = team.yellowCards = team.redCards = 0;
    }
    _matchTime = _addTime = 0;
}
