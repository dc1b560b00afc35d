// The wall clock's place in the match, and the match clock as the host shows it.

#include "model/Lookup.h"
#include "model/MatchCounters.h"
#include "model/MatchSettings.h"
#include "model/PlayersData.h"
#include "model/TicList.h"
#include "model/TicTiming.h"
#include "platform/Clock.h"

#include <algorithm>

namespace {

// ---- Periods

struct Period {
    /// The clock stands still once it has reached this minute.
    int lastMinute;
    int lastTic;

    bool isUpAt(float matchSeconds) const { return matchSeconds >= static_cast<float>(lastMinute * 60); }
    /// The fourth official raises his board a minute before the end.
    bool showsAddedTimeAt(float matchSeconds) const { return matchSeconds >= static_cast<float>(lastMinute * 60 - 60); }
};

/// The two or four periods of this match. One whose end the packet lacks ends where the playback takes it to.
std::vector<Period> periods() {
    const std::vector<int>& ends = TicList::_vecEndTimeTic;
    std::vector<Period> all{{45, valueAt<int>(ends, 0, end1stHalf)},
                            {90, valueAt<int>(ends, 1, end2ndHalf)},
                            {105, valueAt<int>(ends, 2, end1stExHalf)},
                            {120, valueAt<int>(ends, 3, end2ndExHalf)}};
    all.resize(ends.size() > 2 ? 4 : 2);
    return all;
}

/// None after the last.
std::optional<Period> periodOf(const std::vector<Period>& all, int index) {
    for (const Period& period : all)
        if (index <= period.lastTic)
            return period;
    return std::nullopt;
}

int wholeMinutes(float seconds) {
    return static_cast<int>(seconds / 60);
}

int secondsPastMinute(float seconds) {
    return static_cast<int>(std::fmod(seconds, 60));
}

// ---- Joining late. Playback time is counted in tenths of a second.

using Tenths = std::int64_t;

constexpr Tenths TIC = 8, BREAK = 110;
/// Between a match's start time and its first tic.
constexpr std::int64_t WALK_OUT_MS = 8000;
/// Longer ago than any match lasts, and short enough for every sum.
constexpr std::int64_t LONG_AGO_MS = 365LL * 24 * 3600 * 1000;
constexpr double MATCH_SECONDS_PER_TIC = 16.6;

/// How much longer than an ordinary tic a stoppage takes at normal speed, in seconds.
float stoppageSeconds(int index, TicStatus status, TicStatus following) {
    using enum TicStatus;
    switch (status) {
    case STOP_KICK_OFF: return index == 0 ? 0 : 0.64f;
    case STOP_GOAL_KICK:
    case STOP_CORNER_KICK: return 1.28f;
    case STOP_THROW_IN: return 1.2f;
    case STOP_FREE_KICK: return isShot(following) ? 0.48f : 0.16f;
    case STOP_PENALTY_KICK: return 0.48f;
    case CONNECT_GOAL_IN_NEXT2: return 1.6f;
    case END_EXTRA_FIRST_HALF: return 2.4f;
    case END_EXTRA_SECOND_HALF: return following == GAME_END ? 0 : 2.4f;
    case ATTACK_FOUL:
    case DEFENCE_FOUL: return 0.96f;
    case ATTACK_YELLOW_CARD:
    case DEFENCE_YELLOW_CARD: return 2.0f;
    case ATTACK_RED_CARD:
    case DEFENCE_RED_CARD: return 2.4f;
    case ATTACK_OFFSIDE: return 1.84f;
    case CONNECT_GOAL_LINE_OUT:
    case CONNECT_TOUCH_LINE_OUT: return 0.8f;
    case PENALTY_SHOOT_OUT_START: return 2.4f;
    case PENALTY_SHOOT_OUT_HOME:
    case PENALTY_SHOOT_OUT_AWAY: return 0.48f;
    case PENALTY_SHOOT_OUT_GOAL_IN:
    case PENALTY_SHOOT_OUT_NO_GOAL:
    case INTERRUPT_PLAY: return 1.6f;
    default: return 0;
    }
}

/// The teams go in for a break, which no playback speed shortens.
bool beginsBreak(TicStatus status, TicStatus following) {
    return status == TicStatus::END_FIRST_HALF ||
           (status == TicStatus::END_SECOND_HALF && following != TicStatus::GAME_END);
}

/// Every viewer has to land on the same tic, so the rounding is part of the rule.
Tenths less(Tenths time, double seconds) {
    return static_cast<Tenths>(static_cast<double>(time) - seconds * 10);
}

/// The tic that is being played after so much playback. Negative when the stoppages outweigh it.
int ticReachedAfter(Tenths played) {
    const std::vector<tic>& tics = TicList::_vecTics;
    const double speed = MatchSettings::s_var;
    const int passed = static_cast<int>(std::min<Tenths>(played / TIC, sizeOf(tics)));
    for (int index = 0; index < passed; ++index) {
        const TicStatus status = tics[index].curr;
        const TicStatus following = holdsIndex(tics, index + 1) ? tics[index + 1].curr : TicStatus::GAME_END;
        played = beginsBreak(status, following) ? played - BREAK
                                                : less(played, stoppageSeconds(index, status, following) / speed);
    }
    return static_cast<int>(std::min<Tenths>(less(played, ticUnit()) / TIC, TicList::TICSCOUNT));
}

float matchSecondsAt(int index) {
    return static_cast<float>(static_cast<float>(index) * MatchCounters::_ticTime * MATCH_SECONDS_PER_TIC);
}

/// Those that a period has when its fourth official's board is up; otherwise as they stand.
float addedSecondsAt(int index, float matchSeconds) {
    float added = MatchCounters::_addTime;
    for (const Period& period : periods())
        if (period.showsAddedTimeAt(matchSeconds) && index <= period.lastTic)
            added = PlayersData::calAddedSeconds(index, period.lastTic);
    return added;
}

int goalsBefore(int index, TeamType side) {
    const auto first = TicList::_vecTics.begin();
    return static_cast<int>(std::count_if(first, first + index, [side](const tic& step) {
        return step.curr == TicStatus::CONNECT_GOAL_IN && step.attack == side;
    }));
}

} // namespace

std::optional<JoinPoint> PlayersData::calCurrentTicCount(int speed) {
    const std::int64_t now = platform::wallClock()->nowMs();
    const std::int64_t elapsedMs =
        now - std::clamp(MatchSettings::startTime.load(), now - LONG_AGO_MS, now) - WALK_OUT_MS;
    if (elapsedMs <= 0)
        return std::nullopt;
    const int index = ticReachedAfter(elapsedMs * speed / 100);
    if (index < 0)
        return std::nullopt;

    const float matchSeconds = matchSecondsAt(index), addedSeconds = addedSecondsAt(index, matchSeconds);
    return JoinPoint{.tic = index,
                     .matchSeconds = matchSeconds,
                     .addedSeconds = addedSeconds,
                     .clock = calPlayTime(index, matchSeconds, addedSeconds),
                     .homeScore = goalsBefore(index, TeamType::HOME),
                     .awayScore = goalsBefore(index, TeamType::AWAY)};
}

void PlayersData::takeJoin(const JoinPoint& join) {
    TicList::lastTicCount = TicList::ticCount.load();
    TicList::currTicInt = TicList::ticCount = join.tic;
    MatchCounters::_matchTime = join.matchSeconds;
    MatchCounters::_addTime = join.addedSeconds;
    MatchCounters::_homeScore = join.homeScore;
    MatchCounters::_awayScore = join.awayScore;
}

ClockFace PlayersData::calPlayTime(int index, float matchSeconds, float addedSeconds) {
    const std::vector<Period> all = periods();
    const std::optional<Period> period = periodOf(all, index);
    // Once the last period is over, the clock stands where it ended.
    if (!period)
        return {.minute = all.back().lastMinute};
    const bool isUp = period->isUpAt(matchSeconds), showsAddedTime = period->showsAddedTimeAt(matchSeconds);
    return {.minute = isUp ? period->lastMinute : wholeMinutes(matchSeconds),
            .second = isUp ? 0 : secondsPastMinute(matchSeconds),
            .addMinute = showsAddedTime ? wholeMinutes(addedSeconds) : 0,
            .addSecond = showsAddedTime && index < period->lastTic ? secondsPastMinute(addedSeconds) : 0};
}

float PlayersData::calAddedSeconds(int index, int periodEnd) {
    // Six tics go to the last minute of normal time, and each one more is ten seconds.
    return static_cast<float>(std::max(periodEnd - index - 6, 0)) * MatchCounters::_ticTime * 10;
}
