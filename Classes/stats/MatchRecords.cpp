#include "stats/MatchRecords.h"

#include "model/MatchCounters.h"
#include "model/MatchFlags.h"
#include "model/MatchSettings.h"
#include "model/Squads.h"
#include "model/TicList.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>
#include <numeric>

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

struct GoalBonus {
    int earnedAt;
    /// The player's team index at the kick-off, which is his place among the line-up records.
    int record;
    float amount;
};

/// The bonuses of my scorers and their assistants in the tics before `end`. The substitutions are followed along the
/// way, since a team index names another player after one.
std::vector<GoalBonus> goalBonusesBefore(int end, int squadSize) {
    std::vector<int> recordAt(squadSize);
    std::iota(recordAt.begin(), recordAt.end(), 0);

    std::vector<GoalBonus> bonuses;
    for (int index = 1; index < end; ++index) {
        const TicCopy before = TicList::nearestTic(index - 1), now = TicList::nearestTic(index);
        if (before->curr == TicStatus::INTERRUPT_PLAY)
            for (const icp& change : before->icp)
                if (MatchSettings::isMyTeam(change.team) && holdsIndex(recordAt, change.in) &&
                    holdsIndex(recordAt, change.out))
                    std::swap(recordAt[change.in], recordAt[change.out]);

        if (!MatchSettings::isMyTeam(before->attack))
            continue;
        const int player = valueAt(recordAt, before->bi, NOBODY);
        if (now->next == TicStatus::CONNECT_GOAL_IN && before->bi != now->bi)
            bonuses.push_back({index, player, 1});
        if (now->curr == TicStatus::CONNECT_GOAL_IN)
            bonuses.push_back({index, player, 2});
    }
    return bonuses;
}

int mySquadSize() {
    const std::lock_guard lock(Squads::_playerStateMutex);
    return Squads::mySquad().size();
}

void payGoalBonuses() {
    const unsigned match = matchSerial;
    const int shown = TicList::currTicInt;
    const std::vector<GoalBonus> bonuses = goalBonusesBefore(shown, mySquadSize());

    const std::lock_guard lock(Squads::_playerStateMutex);
    if (match != matchSerial)
        return;
    const Squad& squad = Squads::mySquad();
    for (const GoalBonus& bonus : bonuses)
        if (bonus.earnedAt >= Squads::_goalBonusesPaidBefore && holdsIndex(squad.lineUp, bonus.record))
            squad.ratings[squad.lineUp[bonus.record].id] += bonus.amount;
    Squads::_goalBonusesPaidBefore = std::max(Squads::_goalBonusesPaidBefore, shown);
}

/// Of equals, the lowest team index.
int bestRated(const Squad& squad) {
    int best = NOBODY;
    float bestRating = 0;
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
    payGoalBonuses();
    const auto [id, name] = bestPlayer();
    home.bestPlayerId = away.bestPlayerId = id;
    home.bestPlayerName = away.bestPlayerName = name;
    return {{.home = {home}, .away = {away}}};
}
