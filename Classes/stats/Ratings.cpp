#include "stats/Ratings.h"

#include "model/Keepers.h"
#include "model/MatchCounters.h"
#include "model/MatchSettings.h"
#include "model/PlayersData.h"
#include "model/Squads.h"
#include "model/TicList.h"

#include <algorithm>

namespace {

using enum TicStatus;
using Changes = std::vector<RatingChange>;

constexpr float HIGHEST_RATING = 9.9f;

/// The halfway line counts as theirs.
bool isInTheirHalf(const RatedPlay& play) {
    const int column = play.now.ballX;
    return play.attackingLeftGoal ? column >= grid::LEFT_GOAL_LINE && column <= grid::HALFWAY
                                  : column >= grid::HALFWAY && column <= grid::RIGHT_GOAL_LINE;
}

/// Whether somebody made the goal for the scorer.
bool wasSetUp(const tic& shot) {
    return isPassOrCross(shot.prev) || isDuel(shot.prev);
}

/// The keeper's catches of loose and high balls are credited as they are announced, a tic early.
bool catchIsComing(const tic& now) {
    return isOneOf(now.next, CONNECT_GK_LOOSE_BALL_CATCH, CONNECT_GK_AERIAL_BALL_CATCH);
}

void rateGoalScored(const RatedPlay& play, Changes& changes) {
    const tic *shot = play.ago1, *buildUp = play.ago3;
    if (!shot)
        return;
    changes.push_back({shot->bi, isPassOrCross(shot->prev) ? 2.1 : 2.0});
    if (buildUp && wasSetUp(*shot) && buildUp->attack == play.myTeam && buildUp->bi != shot->bi)
        changes.push_back({buildUp->bi, 1.0});
}

void rateGoalConceded(const RatedPlay& play, Changes& changes) {
    const tic *shot = play.ago1, *buildUp = play.ago3;
    if (shot && shot->di != NOBODY)
        changes.push_back({shot->di, -1.0});
    if (shot && buildUp && wasSetUp(*shot) && buildUp->di != NOBODY)
        changes.push_back({play.ago2->di, -0.5});
    changes.push_back({KEEPER_INDEX, -1.0});
}

void rateOnTheBall(const RatedPlay& play, Changes& changes) {
    const tic& now = play.now;
    if (isShot(now.curr) && now.next != CONNECT_GOAL_IN)
        changes.push_back({now.bi, isKeeperAction(now.next) ? 0.1 : -0.5});
    // The foul that gave a penalty lies two tics before the kick.
    if (now.curr == CONNECT_PENALTY_KICK_NEXT1 && play.ago2)
        changes.push_back({play.ago2->bi, 1.0});
    if (now.curr == CONNECT_GOAL_IN)
        rateGoalScored(play, changes);
    if ((now.curr == CONNECT_GK_SHOOTING_BALL_CATCH || catchIsComing(now)) && now.prev != CONNECT_PENALTY_KICK_NEXT1)
        changes.push_back({KEEPER_INDEX, 1.0});
    if (isPassOrCross(now.curr) && play.ago1) {
        changes.push_back({play.ago1->bi, 0.1});
        if (isInPenaltyArea(now.ball()) && isInTheirHalf(play))
            changes.push_back({play.ago1->bi, 0.1});
    }
    if (isTackleOrBlock(now.curr) || isDuel(now.curr))
        changes.push_back({now.bi, 0.3});
}

void rateOffTheBall(const RatedPlay& play, Changes& changes) {
    const tic& now = play.now;
    if (now.curr == CONNECT_PENALTY_KICK_NEXT1) {
        if (play.ago2)
            changes.push_back({play.ago2->di, -1.0});
        if (now.next != CONNECT_GOAL_IN)
            changes.push_back({KEEPER_INDEX, 2.5});
    }
    if (now.curr == CONNECT_GOAL_IN)
        rateGoalConceded(play, changes);
    if (isKeeperParry(now.curr) && !catchIsComing(now) && now.prev != CONNECT_PENALTY_KICK_NEXT1)
        changes.push_back({KEEPER_INDEX, 1.0});
    if (isDefenderTouch(now.curr))
        changes.push_back({now.di, 0.5});

    const double ballLost = isInTheirHalf(play) ? -0.1 : -0.2;
    if (isTackleOrBlock(now.curr))
        changes.push_back({now.di == NOBODY && play.ago1 ? play.ago1->bi : now.di, ballLost});
    if (isDuel(now.curr))
        changes.push_back({now.di, ballLost});
    if (isRedCard(now.curr))
        changes.push_back({now.di, -2.5});
}

} // namespace

std::vector<RatingChange> ratingChanges(const RatedPlay& play) {
    Changes changes;
    if (play.now.attack == play.myTeam)
        rateOnTheBall(play, changes);
    else
        rateOffTheBall(play, changes);

    if (play.now.next == GAME_END && play.lead >= 0)
        for (int player = 0; player < STARTERS; ++player)
            changes.push_back({player, play.lead > 0 ? 1.0 : 0.5});
    return changes;
}

std::vector<RatingChange> goalBonuses(const RatedPlay& play) {
    const tic* before = play.ago1;
    if (!before || before->attack != play.myTeam)
        return {};
    Changes bonuses;
    if (play.now.next == CONNECT_GOAL_IN && before->bi != play.now.bi)
        bonuses.push_back({before->bi, 1.0});
    if (play.now.curr == CONNECT_GOAL_IN)
        bonuses.push_back({before->bi, 2.0});
    return bonuses;
}

void PlayersData::calPlayerRating(int index) {
    const TicCopy now = TicList::ticAt(index);
    if (!now)
        return;
    const TicCopy ago1 = TicList::ticAt(index - 1), ago2 = TicList::ticAt(index - 2), ago3 = TicList::ticAt(index - 3);
    const TeamType me = MatchSettings::myTeamType;
    const RatedPlay play{
        .now = *now,
        .ago1 = ago1.get(),
        .ago2 = ago2.get(),
        .ago3 = ago3.get(),
        .myTeam = me,
        .attackingLeftGoal = Keepers::keeperCellOf(me).x >= grid::HALFWAY,
        .lead = MatchCounters::leadOf(me),
    };
    const Changes changes = ratingChanges(play), bonuses = goalBonuses(play);

    const std::lock_guard lock(Squads::_playerStateMutex);
    const Squad& squad = Squads::mySquad();
    for (const auto [player, amount] : changes)
        if (const std::optional<int> id = squad.id(player))
            squad.ratings[*id] = static_cast<float>(squad.ratings[*id] + amount);
    for (auto& [id, rating] : squad.ratings)
        rating = std::min(rating, HIGHEST_RATING);
    // Noted against whoever holds the index now: a substitution that the playback has yet to apply has not happened.
    for (const auto [player, amount] : bonuses)
        if (const std::optional<int> id = squad.id(player))
            Squads::_goalBonusesOwed.push_back({index, *id, static_cast<float>(amount)});
}
