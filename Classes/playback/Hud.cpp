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

/// The period whose added time goes up at this second, if the match has it. The caller holds `_ticMutex`.
std::optional<int> periodToBoard(float matchSeconds) {
    const int periods = std::min<int>(sizeOf(TicList::_vecEndTimeTic), ADDED_TIME_BOARD.size());
    for (int period = 0; period < periods; ++period)
        if (static_cast<int>(matchSeconds) == ADDED_TIME_BOARD[period])
            return period;
    return std::nullopt;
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

    // The period ends change under the mutex when a match is rebuilt; the host hears nothing until it is let go.
    std::unique_lock lock(_ticMutex);
    const std::optional<int> boarded = periodToBoard(matchSeconds);
    if (boarded)
        _addTime = PlayersData::calAddedSeconds(index, _vecEndTimeTic[*boarded]);
    const ClockFace clock = PlayersData::calPlayTime(index, matchSeconds, _addTime);
    lock.unlock();

    if (boarded && *boarded < NORMAL_PERIODS && clock.addMinute > 0)
        narrate::addedTime(*boarded, clock.addMinute);
    playTime(clock.minute, clock.second, clock.addMinute, clock.addSecond);
}
