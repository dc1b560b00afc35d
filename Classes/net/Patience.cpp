#include "net/Patience.h"

#include "model/MatchFlags.h"
#include "model/TicList.h"
#include "net/WallTime.h"
#include "platform/Clock.h"

#include <algorithm>
#include <utility>

Patience::Patience(long ms) : _leftMs(ms), _lastLookMs(platform::wallClock()->nowMs()) {}

bool Patience::hasRunOut() {
    const std::int64_t now = platform::wallClock()->nowMs();
    _leftMs -= std::max<std::int64_t>(now - std::exchange(_lastLookMs, now), 0);
    return _leftMs <= 0;
}

void Patience::excuse() {
    _lastLookMs = platform::wallClock()->nowMs();
}

WaitResult waitForReader(const std::atomic<bool>& flag, long patienceMs) {
    const unsigned serial = matchSerial;
    bool wasHeld = MatchFlags::m_bExecHalfTime;
    for (Patience patience(patienceMs);; Sleep(10)) {
        // The next match clears every flag, so the flag is read first and believed last.
        const bool cleared = !flag;
        if (closeGame || serial != matchSerial)
            return WaitResult::MATCH_OVER;
        if (cleared)
            return WaitResult::CLEARED;
        // The reader may also be held by a host that is slow to hear of the join; the server is not to blame then.
        const bool held = MatchFlags::m_bExecHalfTime || TicList::_joinUntold == serial;
        if (std::exchange(wasHeld, held) || held)
            patience.excuse();
        else if (patience.hasRunOut())
            return WaitResult::TIMED_OUT;
    }
}
