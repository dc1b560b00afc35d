#pragma once

#include "model/LineUpRecord.h"
#include "model/Lookup.h"
#include "model/TeamType.h"
#include "platform/Forever.h"

#include <mutex>
#include <optional>
#include <string>

template <class T>
using ByIndex = std::vector<T>;
template <class T>
using ById = std::map<int, T>;

/// A view of one team's half of the paired tables. Its accessors take a team index, and check it.
struct Squad {
    ByIndex<int>& ids;
    ByIndex<std::string>&names, &pictures;
    ByIndex<int>&positions, &backNumbers, &costs, &levels, &overalls, &conditions, &footTypes;
    ByIndex<int>&lineupFlags, &teamColors, &mainPositions;
    ById<std::string>& nameById;
    ById<std::vector<int>>&skills, &positionGrades;
    ById<float>&ratings, &stamina;
    ById<int>&injuries, &yellowCards, &redCards;
    std::vector<int>& formation;
    std::vector<_lineInfoPositions>& lineUp;

    int size() const { return sizeOf(ids); }
    bool has(int index) const { return holdsIndex(ids, index); }
    std::optional<int> id(int index) const { return has(index) ? std::optional(ids[index]) : std::nullopt; }
    /// Empty, or 0, for an index that names nobody.
    std::string name(int index) const { return has(index) ? valueOf(nameById, ids[index]) : ""; }
    std::string picture(int index) const { return valueAt(pictures, index); }
    int cost(int index) const { return valueAt(costs, index); }
    int backNumber(int index) const { return valueAt(backNumbers, index); }
    bool isStar(int index) const { return cost(index) > 5; }

    /// The last team index that holds this id, or `NOBODY`.
    int indexOf(int playerId) const;
    bool isSentOff(int playerId) const {
        return valueOf(redCards, playerId) >= 1 || valueOf(yellowCards, playerId) >= 2;
    }
    void clear() const;
};

/// Both teams, as "my team" and "the other team". A substitution exchanges the two players' entries in the lists.
struct Squads {
    using Forever = platform::Forever;

    /// Guards every table here against the host's threads. Whoever writes one holds it, and so does every reader but
    /// the main thread; the main thread needs it to read only what a host thread writes too: my ratings, the line-up
    /// records and the editable copies. Tics are copied before it is taken, and it is never held across a call to the
    /// host or a wait for the server.
    static inline std::mutex _playerStateMutex;

    static const Squad& mySquad();
    static const Squad& otherSquad();
    static const Squad& squadOf(TeamType side);
    /// Empties every table. Takes the lock.
    static void clearSquads();

    static inline ByIndex<int>&_vecMyTeamPlayerID = Forever(), &_vecOtherTeamPlayerID = Forever();
    static inline ByIndex<std::string>&_vecMyTeamPlayerName = Forever(), &_vecOtherTeamPlayerName = Forever();
    static inline ByIndex<std::string>&_vecMyTeamPlayerImg = Forever(), &_vecOtherTeamPlayerImg = Forever();
    static inline ByIndex<int>&_vecMyTeamPlayerPosition = Forever(), &_vecOtherTeamPlayerPosition = Forever();
    static inline ByIndex<int>&_vecMyTeamPlayerBackNo = Forever(), &_vecOtherTeamPlayerBackNo = Forever();
    static inline ByIndex<int>&_vecMyTeamPlayerCost = Forever(), &_vecOtherTeamPlayerCost = Forever();
    static inline ByIndex<int>&_vecMyTeamPlayerLv = Forever(), &_vecOtherTeamPlayerLv = Forever();
    static inline ByIndex<int>&_vecMyTeamPlayerOverall = Forever(), &_vecOtherTeamPlayerOverall = Forever();
    static inline ByIndex<int>&_vecMyTeamPlayerCondition = Forever(), &_vecOtherTeamPlayerCondition = Forever();
    static inline ByIndex<int>&_vecMyTeamPlayerFootType = Forever(), &_vecOtherTeamPlayerFootType = Forever();
    static inline ByIndex<int>&_vecMyTeamPlayerLineupB = Forever(), &_vecOtherTeamPlayerLineupB = Forever();
    static inline ByIndex<int>&_vecMyTeamPlayerTeamColor = Forever(), &_vecOtherTeamPlayerTeamColor = Forever();
    static inline ByIndex<int>&_vecCurMainPositions = Forever(), &_vecOtherTeamCurMainPositions = Forever();

    static inline ById<std::string>&_mapMyTeamPlayerName = Forever(), &_mapOtherTeamPlayerName = Forever();
    static inline ById<std::vector<int>>&_playerSkill = Forever(), &_otherTeamPlayerSkill = Forever();
    static inline ById<std::vector<int>>&_playerPositionSummary = Forever(),
                  &_otherTeamPlayerPositionSummary = Forever();
    static inline ById<float>&_mapPlayersRate = Forever(), &_mapOtherTeamPlayersRate = Forever();
    static inline ById<float>&_mapPlayersHealth = Forever(), &_mapOtherTeamPlayersHealth = Forever();
    static inline ById<int>&_mapPlayersInjury = Forever(), &_mapOtherTeamPlayersInjury = Forever();
    static inline ById<int>&_mapPlayersYellowCard = Forever(), &_mapOtherTeamPlayersYellowCard = Forever();
    static inline ById<int>&_mapPlayersRedCard = Forever(), &_mapOtherTeamPlayersRedCard = Forever();

    /// Player ids by formation slot.
    static inline std::vector<int>&_vecFormation = Forever(), &_vecOtherTeamFormation = Forever();
    /// In set-up order, whatever happens in the match.
    static inline std::vector<_lineInfoPositions>& _vecLineUpPosition = Forever();
    static inline std::vector<_lineInfoPositions>& _vecOtherTeamLineUpPosition = Forever();

    /// My team's 6 tactics values and 13 set-piece role holders, as the server has confirmed them.
    static inline std::vector<int>&_vecCurTactics = Forever(), &_vecCurKicker = Forever();
    /// The copies that the host's management screen edits.
    static inline std::vector<int>&_vecSetFormation = Forever(), &_vecSetTactics = Forever(),
                  &_vecSetKicker = Forever();
    /// The ids of my substitutes who are on the pitch.
    static inline int subPlayer1 = NOBODY, subPlayer2 = NOBODY, subPlayer3 = NOBODY;
    /// A goal's bonus for one of my players, earned in a tic that has been played.
    struct GoalBonus {
        int earnedAt, playerId;
        float amount;
    };
    /// In the order in which they were earned; the full-time record pays each once, and forgets it.
    static inline std::vector<GoalBonus>& _goalBonusesOwed = Forever();
};
