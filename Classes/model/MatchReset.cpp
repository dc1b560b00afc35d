/*
 * Closes, leaves and resets a match by setting the shared flags and tic state. `resetMatchState`
 * builds on `leaveMatch` and alone lifts a closing for good.
 */
#include "model/MatchReset.h"

#include "model/MatchCounters.h"
#include "model/MatchFlags.h"
#include "model/TicList.h"
#include "model/TicTiming.h"

// The packet reader opens a match under the tic lock, so what is decided under that lock cannot cross with it.

void closeMatchForGood() {
    const std::lock_guard lock(TicList::_ticMutex);
    closeGame = closedForGood = true;
}

void leaveMatch() {
    const std::lock_guard lock(TicList::_ticMutex);
    closeGame = true;
    // Work that noted the earlier number can now tell that its match has gone.
    ++matchSerial;
    TicList::_playHasBegun = false;
    TicList::_joinFound.reset();
}

void resetMatchState() {
    leaveMatch();
    // `closeGame` stays true, so the match is still shut after a reset.
    closedForGood = false;

    TicList::currTicInt = TicList::ticCount = TicList::lastTicCount = 0;
    // Starting values: 180 to each half, then 60 to each half of extra time.
    end1stHalf = 180;
    end2ndHalf = 360;
    end1stExHalf = 420;
    end2ndExHalf = 480;
    longlongPassType = 1;
    dribbleStatus = false;
    MatchCounters::clearCounters();

    interruptWaiting = interruptGaugeOn = startedGame = false;
    interruptSentAt = 0;
    MatchSettings::closePMV = false;
    MatchSettings::_stadiumLevel = 0;
    MatchFlags::alertClose = true;
    MatchFlags::m_bScheduleTimerCallback = MatchFlags::m_bScheduleUpdate = true;
    MatchFlags::m_bScheduleCheckPMVStatus = MatchFlags::m_bScheduleFirstKickOff = true;
    MatchFlags::m_bExecHalfTime = false;

    TicList::freeVecTics();
}
