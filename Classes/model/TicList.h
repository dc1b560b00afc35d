#pragma once

#include "model/PlayersData.h"
#include "model/Tic.h"
#include "platform/Forever.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

struct TicDeleter {
    void operator()(const tic* copy) const;
};

/// A private copy of a tic, freed when it goes out of scope. No rebuild of the list can touch it.
using TicCopy = std::unique_ptr<const tic, TicDeleter>;

/// The tics that end the four periods, as far as the packet has them.
inline std::atomic<int> end1stHalf = 180, end2ndHalf = 360, end1stExHalf = 420, end2ndExHalf = 480;

/// Whether a tic lies in the first half of normal or of extra time, its last tic included. The home side then defends
/// the left goal.
inline bool isInOpeningHalf(int index) {
    return index <= end1stHalf || (index > end2ndHalf && index <= end1stExHalf);
}

/// The whole match as the server last sent it, and how far the playback has come.
struct TicList {
    /// Guards `_vecTics` and `_vecEndTimeTic`. Not recursive, and never held together with another lock or across a
    /// call to the host.
    static inline std::mutex _ticMutex;
    static inline std::vector<tic>& _vecTics = platform::Forever();
    /// The indexes of the period-end tics, in order; more than two mean extra time.
    static inline std::vector<int>& _vecEndTimeTic = platform::Forever();

    /// The index of the last tic.
    static inline std::atomic<int> TICSCOUNT;
    /// The tic being shown; before the kick-off, the tic to start from.
    static inline std::atomic<int> currTicInt;
    /// The next tic to play.
    static inline std::atomic<int> ticCount;
    /// Where a late viewer's catch-up begins: the first tic that he has not played. Set by the join.
    static inline std::atomic<int> lastTicCount;

    // Joining late. Until the kick-off the packet reader puts a join in place itself; from then on only the main
    // thread moves the tic indexes, and a join that a packet finds waits for the main thread's next tic.

    /// Lets play begin, unless the match is closed or a join is still being told: then it is false, and the kick-off
    /// must try again.
    static bool beginPlay();
    /// The join that a packet has found since play began, taken out of the list's keeping.
    static std::optional<JoinPoint> takeJoinFound();
    /// Whether the packet that opened the match has been read to its end: its tics are in place and the host has heard
    /// of its join. Nothing may tell the end before.
    static bool isOpeningReadThrough();
    /// Whether the opening packet's tics are in place while the host is still being told where they put the viewer. A
    /// wait then is the host's, not the server's.
    static bool isJoinBeingTold();

    /// All three are written under `_ticMutex`: play has begun; the join that a packet has found since; and the
    /// `matchSerial` of a match whose join the reader has put in place but has yet to tell, or `NO_MATCH`. The flags
    /// may be read without the lock by a wait that only needs to know whether to go on counting.
    static inline std::atomic<bool> _playHasBegun;
    static inline std::optional<JoinPoint>& _joinFound = platform::Forever();
    static constexpr unsigned NO_MATCH = ~0U;
    static inline std::atomic<unsigned> _joinUntold = NO_MATCH;

    /// A copy of the tic, or null when the list has no such index.
    static TicCopy ticAt(int index);
    /// A copy of the tic, or of the nearest one that exists. Never null: an empty list gives a blank tic.
    static TicCopy nearestTic(int index);
    /// The tic being shown, or one so many tics from it.
    static TicCopy shownTic(int offset = 0) { return nearestTic(currTicInt + offset); }
    static bool hasExtraTime();

    /// Null for null. Takes no lock.
    static TicCopy duplicateTic(const tic* source);
    static void deleteTic(const tic* copy);

    /// Each player's position code, by team index, as the playback has applied them so far. The match's first packet
    /// fills them before it lets play begin; from then on they belong to the main thread.
    static inline std::vector<int>& _vecHomeTeamPositions = platform::Forever();
    static inline std::vector<int>& _vecAwayTeamPositions = platform::Forever();
    /// What those lists hold for a player who has been sent off: his old code is free for a team-mate to take.
    static constexpr int OFF_THE_PITCH = -1;

    static std::vector<int>& positionsOf(TeamType side) {
        return side == TeamType::HOME ? _vecHomeTeamPositions : _vecAwayTeamPositions;
    }
    /// None for an index that names nobody on the pitch.
    static std::optional<int> positionCodeOf(TeamType side, int index);
    /// The tic's entry that bears this player's position code, or null.
    static const teamPlayer* entryOf(const tic& step, TeamType side, int index);

    /// Empties the tics, the position lists and the period ends; before a match, also the squads.
    static void freeVecTics();
};
