/*
 * Turns the match counters into the records that the host asks for. The half-time record is a
 * plain reading of them, but the full record also changes state: it first pays the goal bonuses
 * that are due into my squad's ratings, then picks the best player by those ratings or by chance.
 * Ratings and owed bonuses are shared with other code and are touched under the per-player lock.
 */
#include "stats/MatchRecords.h"

#include "model/MatchCounters.h"
#include "model/MatchFlags.h"
#include "model/MatchSettings.h"
#include "model/Squads.h"
#include "model/TicList.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>
#include <ranges>

namespace {

_record recordOf(TeamType side) {
    const TeamCounters& team = MatchCounters::countersOf(side);
    const int homeShare = MatchCounters::_homePosPercent;
    return {
        .score = team.score,
        .shoots = team.shots,
        .shootOnTarget = team.shotsOnTarget,
        .pass = team.passes,
        .passAccuracy = team.passAccuracy,
        .cornerKick = team.corners,
        .foulOffside = team.fouls + team.offsides,
        .offside = team.offsides,
        .foul = team.fouls,
        .yellowCard = team.yellowCards,
        .redCard = team.redCards,
        // The two counted shares are each rounded down; the host's must add up.
        .possession = side == TeamType::HOME ? homeShare : 100 - homeShare,
    };
}

/// Each bonus is paid once, at the first request that comes after the tic in which it was earned.
void payGoalBonuses() {
    // Read before the tic and compared again under the lock: if another match has begun in
    // between, the tic belongs to the old one and must not decide which of the new bonuses are
    // due.
    const unsigned match = matchSerial;
    // One reading serves both the payment and the removal, so exactly the bonuses paid are erased,
    // even if playback moves on meanwhile.
    const int shown = TicList::currTicInt;

    const std::lock_guard lock(Squads::_playerStateMutex);
    if (match != matchSerial)
        return;
    // A bonus earned at tic 40 is still held back while tic 40 is current, and is due from 41.
    const auto isDue = [shown](const Squads::GoalBonus& bonus) { return bonus.earnedAt < shown; };
    const Squad& squad = Squads::mySquad();
    for (const Squads::GoalBonus& bonus : Squads::_goalBonusesOwed | std::views::filter(isDue))
        squad.ratings[bonus.playerId] += bonus.amount;
    std::erase_if(Squads::_goalBonusesOwed, isDue);
}

/// Of equals, the lowest team index.
int bestRated(const Squad& squad) {
    int best = NOBODY;
    float bestRating = 0;
    // Going from the last index down and accepting equal ratings leaves the lowest index of a tie:
    // with 7.5 at both 3 and 9, 3 wins. An empty squad gives `NOBODY`.
    for (int index = std::min(squad.size(), MATCH_SQUAD) - 1; index >= 0; --index) {
        const float rating = valueOf(squad.ratings, squad.ids[index]);
        platform::logLine("%dth players rate %f, %d", index, rating, squad.ids[index]);
        if (best == NOBODY || rating >= bestRating) {
            best = index;
            bestRating = rating;
        }
    }
    return best;
}

/// Only my players are rated, so the other team's best is a guess.
std::pair<int, std::string> bestPlayer() {
    const TeamType me = MatchSettings::myTeamType;
    const int lead = MatchCounters::leadOf(me);
    const bool hadTheBall =
        MatchCounters::countersOf(me).possessionPercent >= MatchCounters::countersOf(opponentOf(me)).possessionPercent;
    // A win makes the best player mine and a defeat theirs. A draw goes by possession, where equal
    // shares count for me.
    const bool isMine = lead > 0 || (lead == 0 && hadTheBall);

    const std::lock_guard lock(Squads::_playerStateMutex);
    const Squad& squad = isMine ? Squads::mySquad() : Squads::otherSquad();
    const int index = isMine      ? bestRated(squad)
                      : lead == 0 ? platform::randomBelow(STARTERS)
                                  : 1 + platform::randomBelow(3);
    return {squad.id(index).value_or(NOBODY), squad.name(index)};
}

} // namespace

std::vector<_gameRecord> MatchRecords::getHalfTimeRecordVector() {
    return {{.home = {recordOf(TeamType::HOME)}, .away = {recordOf(TeamType::AWAY)}}};
}

std::vector<_gameRecord> MatchRecords::getGameRecordVector() {
    _record home = recordOf(TeamType::HOME), away = recordOf(TeamType::AWAY);
    // Has to come before `bestPlayer`, which compares the ratings that this raises.
    payGoalBonuses();
    const auto [id, name] = bestPlayer();
    // Both lines carry the same player, since there is one best player for the match and not one
    // for each team.
    home.bestPlayerId = away.bestPlayerId = id;
    home.bestPlayerName = away.bestPlayerName = name;
    return {{.home = {home}, .away = {away}}};
}
