#include "startup/ErrorPopup.h"

#include "management/Interrupts.h"
#include "model/MatchFlags.h"
#include "model/MatchReset.h"
#include "model/TicList.h"
#include "platform/Log.h"
#include "startup/LoadingGauge.h"
#include "startup/XBridge.h"

namespace {

constexpr int BAD_CONNECTION = 0;

bool hasReachedLastTic() {
    const int shown = TicList::currTicInt;
    return shown != 0 && shown >= TicList::TICSCOUNT - 1;
}

} // namespace

void ErrorPopup::displayErrorMessage(NetworkErrorCode code, const std::string& message) {
    // The server may well hang up as the match ends. Play goes on, or the final whistle would never come.
    if (hasReachedLastTic())
        return;
    if (code == NetworkErrorCode::STOP_MATCH)
        stopScheduler();
    // Of two threads that report at once, only one gets past this.
    if (!MatchFlags::alertClose.exchange(false))
        return;
    platform::logLine("(%s, %d) error popup", __func__, __LINE__);
    XBridge::displayManageGauge(loading::GIVEN_UP);
    XBridge::displayPopupNetworkErrorMessage(message);
}

void ErrorPopup::reportBadConnection(NetworkErrorCode code) {
    displayErrorMessage(code, StatusNames::convertEnumToErrorMassage(BAD_CONNECTION));
}

void ErrorPopup::stopScheduler() {
    closeMatchForGood();
    // No echo can answer a change now. The host hears that it failed before it sees the popup.
    Interrupts::settleWhenStopped();
    platform::logLine("(%s, %d)", __func__, __LINE__);
}
