#include "management/Interrupts.h"

#include "management/ChangeCommand.h"
#include "management/LineUps.h"
#include "model/MatchFlags.h"
#include "model/MatchSettings.h"
#include "model/TicList.h"
#include "net/GameServerLink.h"
#include "net/Patience.h"
#include "net/SocketCreate.h"
#include "platform/Forever.h"
#include "platform/Log.h"
#include "startup/ErrorPopup.h"
#include "startup/XBridge.h"

#include <mutex>
#include <optional>

using platform::logLine;

namespace {

constexpr long ANSWER_PATIENCE_MS = 15'000;

const char* logTextOf(InterruptState state) {
    switch (state) {
    case InterruptState::NO_CHANGE: return "none change";
    case InterruptState::PENDING: return "interrupt ing...";
    case InterruptState::APPLIED: return "interrupt success";
    case InterruptState::FAILED: break;
    }
    return "interrupt failed";
}

/// Orders a change's flags with what the host hears of them, and is held while the host is told. Taken before the
/// per-player lock, never under it or the tic lock.
std::mutex& changeMutex() {
    static std::mutex& mutex = platform::Forever();
    return mutex;
}

/// The host's state call-back on this thread, which runs with `changeMutex` held. A change sent from inside it would
/// wait on that lock for ever, so it is refused, and the host hears so once the call-back has returned.
struct StateCallBack {
    bool running = false;
    int changesRefused = 0;
};
thread_local StateCallBack stateCallBack;

void tellHost(InterruptState state) {
    for (bool more = true; more;) {
        stateCallBack.running = true;
        XBridge::interruptCondition(state);
        stateCallBack.running = false;
        // The pending change, if any, is none of the refused ones': its flags stay as they are.
        more = stateCallBack.changesRefused > 0;
        if (more) {
            --stateCallBack.changesRefused;
            state = InterruptState::FAILED;
            logLine("%s: sent from inside the state call-back", logTextOf(state));
        }
    }
}

/// Settles the flags and tells the host, with `changeMutex` held.
void settle(InterruptState state) {
    // The host hears last, so that whatever it asks for in its call-back already agrees with the state.
    logLine("%s", logTextOf(state));
    interruptWaiting = interruptGaugeOn = state == InterruptState::PENDING;
    if (state == InterruptState::FAILED)
        LineUps::resetEditableCopies();
    tellHost(state);
}

/// The change is pending from the tic shown now, and the host hears so, in one step. Returns that tic.
int markPending() {
    const std::lock_guard lock(changeMutex());
    // An echo in the tic shown now, or before it, is no answer to this change.
    const int shown = TicList::currTicInt;
    interruptSentAt = shown;
    settle(InterruptState::PENDING);
    return shown;
}

struct EchoVerdict {
    bool refreshesCopies, reportsApplied;
};

/// What an echo played on tic `index` does, with a change pending since tic `sentAt`, or none.
EchoVerdict verdictOn(int index, bool live, bool onlyTheOpponents, std::optional<int> sentAt) {
    const bool pending = sentAt.has_value();
    // The opponent's change is no answer to mine, which is still on its way; nor is an echo on the tic that was shown
    // when mine was sent, since the server answers in a later one.
    if (live) {
        const bool mineStillPending = pending && (onlyTheOpponents || index <= *sentAt);
        return {!mineStillPending, !mineStillPending};
    }
    // A skipped echo is news to the host only when it answers the change it waits on, which lies after the tic on which
    // that change was sent: a match sent again before the kick-off joins the play where it stands, which may be past
    // the answer. An echo of an earlier change is no answer, though it still brings the copies up to date.
    const bool mineStillPending = pending && onlyTheOpponents;
    return {!mineStillPending, !mineStillPending && pending && index > *sentAt};
}

bool canBeMade(const TeamSheet& wanted) {
    if (closeGame || MatchSettings::isReplay || isShootOut(TicList::shownTic()->curr))
        return false;
    const std::lock_guard lock(Squads::_playerStateMutex);
    return isWellFormed(wanted, Squads::mySquad());
}

/// Takes the changes into the editable copies, and returns the command that carries them.
std::optional<std::string> prepareCommand(const TeamSheet& wanted, int shown) {
    const std::lock_guard lock(Squads::_playerStateMutex);
    TeamSheet editable{Squads::_vecSetFormation, Squads::_vecSetTactics, Squads::_vecSetKicker};
    // The match may have gone since it was last looked at.
    if (closeGame || editable.formation.empty())
        return std::nullopt;
    const std::optional<std::string> changes =
        takeChanges(editable, wanted, Squads::mySquad(), MatchSettings::myTeamType);
    if (!changes)
        return std::nullopt;
    Squads::_vecSetFormation = editable.formation;
    Squads::_vecSetTactics = editable.tactics;
    Squads::_vecSetKicker = editable.roles;

    logLine("commandStr : %s", (commandHead("***", shown) + *changes).c_str());
    return commandHead(MatchSettings::loginKey, shown) + *changes;
}

/// One command on its way to the server. It may outlive its match, and then leaves the next one alone.
class Delivery {
public:
    explicit Delivery(std::string command, unsigned match) : _command(std::move(command)), _match(match) {}

    void sendAndAwaitAnswer() {
        if (!send())
            return;
        switch (waitForReader(interruptWaiting, ANSWER_PATIENCE_MS)) {
        // The change stays pending until the playback reaches its echo.
        case WaitResult::CLEARED: break;
        case WaitResult::TIMED_OUT: watchdog(); break;
        case WaitResult::MATCH_OVER: reportOver(); break;
        }
    }

private:
    bool matchIsOn() const { return _match == matchSerial && !closeGame; }

    void report(InterruptState state) const {
        if (_match == matchSerial)
            Interrupts::interruptCondition(state);
        else
            XBridge::interruptCondition(state);
    }

    /// The end of the match may have settled the change already.
    void reportOver() const {
        if (_match == matchSerial)
            Interrupts::settleAtTheEnd();
        else
            XBridge::interruptCondition(InterruptState::FAILED);
    }

    bool send() {
        if (matchIsOn() && g_cSocketCreate.ReqInterrupt(_command))
            return true;
        report(InterruptState::FAILED);
        logLine("failed send interrupt message to sever %d", GameServerLink::_conSocket.load());
        if (matchIsOn())
            ErrorPopup::reportBadConnection(NetworkErrorCode::STOP_MATCH);
        return false;
    }

    /// The server has not answered: one more try on a fresh connection, whose answer is not waited for.
    void watchdog() {
        if (g_cSocketCreate.ReconnectAndAwaitMatch()) {
            if (send())
                report(InterruptState::APPLIED);
        } else if (matchIsOn()) {
            ErrorPopup::reportBadConnection(NetworkErrorCode::STOP_MATCH);
            g_cSocketCreate.Close();
        } else {
            report(InterruptState::FAILED);
        }
    }

    std::string _command;
    unsigned _match;
};

} // namespace

void Interrupts::setInterruptData(const std::vector<int>& formation, const std::vector<int>& tactics,
                                  const std::vector<int>& roles) {
    if (stateCallBack.running) {
        ++stateCallBack.changesRefused;
        return;
    }
    const unsigned match = matchSerial;
    const TeamSheet wanted{formation, tactics, roles};
    if (!canBeMade(wanted)) {
        interruptCondition(InterruptState::FAILED);
        return;
    }
    const int shown = markPending();
    if (std::optional<std::string> command = prepareCommand(wanted, shown))
        Delivery(std::move(*command), match).sendAndAwaitAnswer();
    else
        interruptCondition(closeGame ? InterruptState::FAILED : InterruptState::NO_CHANGE);
}

void Interrupts::interruptCondition(InterruptState state) {
    const std::lock_guard lock(changeMutex());
    settle(state);
}

void Interrupts::failAwaitedChange(int joinedAt) {
    const std::lock_guard lock(changeMutex());
    if (interruptWaiting && interruptSentAt < joinedAt)
        settle(InterruptState::FAILED);
}

void Interrupts::settleAtTheEnd() {
    const std::lock_guard lock(changeMutex());
    if (interruptGaugeOn)
        settle(InterruptState::FAILED);
}

void Interrupts::settleByEcho(int index, bool live, bool onlyTheOpponents) {
    // A change sent meanwhile lands wholly before the verdict, which then knows of it, or wholly after the host has
    // heard the verdict.
    const std::lock_guard lock(changeMutex());
    const std::optional<int> sentAt = interruptGaugeOn ? std::optional<int>(interruptSentAt) : std::nullopt;
    const EchoVerdict verdict = verdictOn(index, live, onlyTheOpponents, sentAt);
    if (verdict.refreshesCopies)
        LineUps::setTestMap();
    if (verdict.reportsApplied)
        settle(InterruptState::APPLIED);
}
