// The team-spirit bar, and the match clock that the host shows.

#include "model/PlayersData.h"
#include "playback/GameLayer.h"
#include "presentation/Narration.h"

#include <algorithm>

using namespace platform;

namespace {

constexpr float MATCH_SECONDS_PER_TIC = 15;
/// Wall-clock seconds to a step of the clock, at speed 1.
constexpr double CLOCK_STEP = 0.048;
/// The match second at which each period's added time is made known: a minute before its end.
constexpr std::array ADDED_TIME_BOARD{44 * 60, 89 * 60, 104 * 60, 119 * 60};
constexpr int NORMAL_PERIODS = 2;

int homeSpiritPercent(const tic& step) {
    const std::int64_t home = std::max(step.hts, 0), away = std::max(step.ats, 0);
    return home + away == 0 ? 50 : static_cast<int>(home * 100 / (home + away));
}

struct ClockReading {
    int minute, second, addedMinute, addedSecond;
    /// The period whose added time has just been made known.
    std::optional<int> periodOnTheBoard;
};

ClockReading readClock(int index, float matchSeconds) {
    const std::lock_guard lock(TicList::_ticMutex);
    const std::vector<int>& periodEnds = TicList::_vecEndTimeTic;

    std::optional<int> periodOnTheBoard;
    for (int period = 0; period < std::min<int>(sizeOf(periodEnds), ADDED_TIME_BOARD.size()); ++period) {
        if (static_cast<int>(matchSeconds) == ADDED_TIME_BOARD[period]) {
            MatchCounters::_addTime = PlayersData::calAddedSeconds(index, periodEnds[period]);
            periodOnTheBoard = period;
        }
    }

    const float added = MatchCounters::_addTime;
    return {PlayersData::calPlayTimeMinute(index, matchSeconds), PlayersData::calPlayTimeSecond(index, matchSeconds),
            PlayersData::calAddTimeMinute(index, matchSeconds, added),
            PlayersData::calAddTimeSecond(index, matchSeconds, added), periodOnTheBoard};
}

} // namespace

void GameLayer::showTeamSprit(int index) {
    _homeSpiritPercent = homeSpiritPercent(*nearestTic(index + 1));
    _awaySpiritPercent = 100 - _homeSpiritPercent;

    const float unit = ticUnit(), length = fullWidthScale() * _homeSpiritPercent / 100;
    _homePosBar->run(sequence(delay(0.1f * unit), easeBounceOut(scaleTo(0.9f * unit, length, 1))));
}

void GameLayer::addPlayTime(float seconds) {
    if (closeGame)
        return;
    m_bPlayClockRunning = true;
    playTimeAccumulator += seconds;
    if (playTimeAccumulator <= CLOCK_STEP / s_var)
        return;
    playTimeAccumulator = 0;

    // The clock runs by itself, but never falls behind the tics.
    const int index = currTicInt;
    const float matchSeconds = std::max(_matchTime + _ticTime, index * MATCH_SECONDS_PER_TIC);
    _matchTime = matchSeconds;

    const ClockReading clock = readClock(index, matchSeconds);
    if (clock.periodOnTheBoard && *clock.periodOnTheBoard < NORMAL_PERIODS && clock.addedMinute > 0)
        narrate::addedTime(*clock.periodOnTheBoard, clock.addedMinute);
    playTime(clock.minute, clock.second, clock.addedMinute, clock.addedSecond);
}
