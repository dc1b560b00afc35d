#include "stats/Ratings.h"

#include "model/Keepers.h"
#include "model/MatchCounters.h"
#include "model/MatchFlags.h"
#include "model/MatchSettings.h"
#include "model/PlayersData.h"
#include "model/Squads.h"
#include "model/TicList.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace {

using enum TicStatus;
using Changes = std::vector<RatingChange>;

constexpr float HIGHEST_RATING = 9.9f;

/// Whose play a rule looks at: the tic's attacking side is mine, theirs, or either.
enum class Side { MINE, THEIRS, EITHER };

/// The team indexes of mine that a rule rates: one, which may name nobody, or all eleven. Counted from the first, so
/// that even the largest index that a packet can carry is one player.
struct Rated {
    int first, count = 1;
};

/// A fixed amount, or one that the play decides.
class Amount {
public:
    constexpr Amount(double fixed) : _fixed(fixed) {}
    constexpr Amount(double (*decide)(const RatedPlay&)) : _decide(decide) {}

    double of(const RatedPlay& play) const { return _decide ? _decide(play) : _fixed; }

private:
    double _fixed = 0;
    double (*_decide)(const RatedPlay&) = nullptr;
};

/// In a play of `side` that has at least `looksBack` tics before it, when `when` holds, `who` gain `amount`.
struct Rule {
    Side side;
    int looksBack;
    bool (*when)(const RatedPlay&);
    Rated (*who)(const RatedPlay&);
    Amount amount;
};

// Who.

Rated one(int player) {
    return {player};
}

template <int AGO>
Rated ballPlayer(const RatedPlay& play) {
    return one(play.ago(AGO)->bi);
}

template <int AGO>
Rated defender(const RatedPlay& play) {
    return one(play.ago(AGO)->di);
}

Rated keeper(const RatedPlay&) {
    return one(KEEPER_INDEX);
}

/// When the tackler is not named, the blame goes to whoever had the ball before.
Rated tackled(const RatedPlay& play) {
    return one(play.now.di == NOBODY && play.ago1 ? play.ago1->bi : play.now.di);
}

Rated everyStarter(const RatedPlay&) {
    return {0, STARTERS};
}

// When.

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

bool shotNotScored(const RatedPlay& play) {
    return isShot(play.now.curr) && play.now.next != CONNECT_GOAL_IN;
}

bool penaltyKick(const RatedPlay& play) {
    return play.now.curr == CONNECT_PENALTY_KICK_NEXT1;
}

bool penaltyNotScored(const RatedPlay& play) {
    return penaltyKick(play) && play.now.next != CONNECT_GOAL_IN;
}

bool goal(const RatedPlay& play) {
    return play.now.curr == CONNECT_GOAL_IN;
}

/// The assistant is whoever had the ball three tics before the goal, when that was another of mine.
bool goalWithAnAssist(const RatedPlay& play) {
    return goal(play) && wasSetUp(*play.ago1) && play.ago3->attack == play.myTeam && play.ago3->bi != play.ago1->bi;
}

bool goalPastADefender(const RatedPlay& play) {
    return goal(play) && play.ago1->di != NOBODY;
}

/// Tested on the tic three before the goal, though the blame goes to the defender of the tic two before it.
bool goalSetUpPastADefender(const RatedPlay& play) {
    return goal(play) && wasSetUp(*play.ago1) && play.ago3->di != NOBODY;
}

/// A penalty that he stops has earned him more at the kick.
bool keeperHolds(const RatedPlay& play) {
    const tic& now = play.now;
    return (now.curr == CONNECT_GK_SHOOTING_BALL_CATCH || catchIsComing(now)) && now.prev != CONNECT_PENALTY_KICK_NEXT1;
}

/// A punch or a clearance that he gathers next is credited as a catch.
bool keeperPunchesOrClears(const RatedPlay& play) {
    const tic& now = play.now;
    return isKeeperParry(now.curr) && !catchIsComing(now) && now.prev != CONNECT_PENALTY_KICK_NEXT1;
}

bool defenderClears(const RatedPlay& play) {
    return isDefenderTouch(play.now.curr) && play.now.di != NOBODY;
}

bool pass(const RatedPlay& play) {
    return isPassOrCross(play.now.curr);
}

bool passIntoTheirBox(const RatedPlay& play) {
    return pass(play) && isInPenaltyArea(play.now.ball()) && isInTheirHalf(play);
}

bool tackleOrBlock(const RatedPlay& play) {
    return isTackleOrBlock(play.now.curr);
}

bool duel(const RatedPlay& play) {
    return isDuel(play.now.curr);
}

bool duelWithADefender(const RatedPlay& play) {
    return duel(play) && play.now.di != NOBODY;
}

bool redCard(const RatedPlay& play) {
    return isRedCard(play.now.curr);
}

bool lastPlayNotLost(const RatedPlay& play) {
    return play.now.next == GAME_END && play.lead >= 0;
}

// How much.

/// Making the keeper work is something; missing altogether is not.
double shotVerdict(const RatedPlay& play) {
    return isKeeperAction(play.now.next) ? 0.1 : -0.5;
}

double goalValue(const RatedPlay& play) {
    return isPassOrCross(play.ago1->prev) ? 2.1 : 2.0;
}

/// Losing the ball near my own goal costs more.
double ballLost(const RatedPlay& play) {
    return isInTheirHalf(play) ? -0.1 : -0.2;
}

double result(const RatedPlay& play) {
    return play.lead > 0 ? 1.0 : 0.5;
}

using enum Side;

/// In the order in which they add to a rating.
// clang-format off
constexpr Rule RULES[] = {
//   side    back  when                    who            amount
    {MINE,   0,    shotNotScored,          ballPlayer<0>, shotVerdict},
    {MINE,   2,    penaltyKick,            ballPlayer<2>, 1.0},         // the player fouled
    {THEIRS, 2,    penaltyKick,            defender<2>,   -1.0},        // the player who fouled
    {THEIRS, 0,    penaltyNotScored,       keeper,        2.5},
    {MINE,   1,    goal,                   ballPlayer<1>, goalValue},   // the scorer
    {MINE,   3,    goalWithAnAssist,       ballPlayer<3>, 1.0},
    {THEIRS, 1,    goalPastADefender,      defender<1>,   -1.0},
    {THEIRS, 3,    goalSetUpPastADefender, defender<2>,   -0.5},
    {THEIRS, 0,    goal,                   keeper,        -1.0},
    {MINE,   0,    keeperHolds,            keeper,        1.0},
    {THEIRS, 0,    keeperPunchesOrClears,  keeper,        1.0},
    {THEIRS, 0,    defenderClears,         defender<0>,   0.5},
    {MINE,   1,    pass,                   ballPlayer<1>, 0.1},         // the passer
    {MINE,   1,    passIntoTheirBox,       ballPlayer<1>, 0.1},
    {MINE,   0,    tackleOrBlock,          ballPlayer<0>, 0.3},
    {THEIRS, 0,    tackleOrBlock,          tackled,       ballLost},
    {MINE,   0,    duel,                   ballPlayer<0>, 0.3},
    {THEIRS, 0,    duelWithADefender,      defender<0>,   ballLost},
    {THEIRS, 0,    redCard,                defender<0>,   -2.5},
    {EITHER, 0,    lastPlayNotLost,        everyStarter,  result},
};
// clang-format on

bool applies(const Rule& rule, const RatedPlay& play) {
    const bool mine = play.now.attack == play.myTeam;
    const bool side = rule.side == EITHER || (rule.side == MINE) == mine;
    return side && play.ago(rule.looksBack) && rule.when(play);
}

/// Noted against whoever holds the index now: a substitution that the playback has yet to apply has not happened. The
/// caller holds the per-player lock.
void oweGoalBonuses(int index, const Changes& bonuses) {
    const Squad& squad = Squads::mySquad();
    for (const auto [player, amount] : bonuses)
        if (const std::optional<int> id = squad.id(player))
            Squads::_goalBonusesOwed.push_back({index, *id, static_cast<float>(amount)});
}

} // namespace

const tic* RatedPlay::ago(int tics) const {
    const std::array earlier{&now, ago1, ago2, ago3};
    return earlier.at(tics);
}

std::vector<RatingChange> ratingChanges(const RatedPlay& play) {
    Changes changes;
    for (const Rule& rule : RULES)
        if (applies(rule, play))
            for (const Rated rated = rule.who(play); const int k : std::views::iota(0, rated.count))
                changes.push_back({rated.first + k, rule.amount.of(play)});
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
    oweGoalBonuses(index, bonuses);
}
