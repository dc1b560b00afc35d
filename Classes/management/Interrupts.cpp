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

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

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

using ChangeLock = std::unique_lock<std::mutex>;

// ---- What `changeMutex` guards, besides the flags of `MatchFlags.h`

/// One change that has been sent: the match that it belongs to, and its number among all the changes sent.
struct Ticket {
    unsigned match = 0, number = 0;

    bool operator==(const Ticket&) const = default;
};

/// The last change to become pending. It still is while `interruptGaugeOn` is set.
Ticket pendingTicket;
unsigned changesSent = 0;

/// A change that the watchdog has told as made once it sent it again, before its echo came: the match, and the tic
/// on which the change was sent. Its echo, when it comes, has nothing more to tell.
struct ToldMade {
    unsigned match;
    int sentAt;
};
std::optional<ToldMade> toldMade;

/// An echo that the main thread is applying now, whose verdict the end of play by an error must wait for; and the match
/// in which an error has ended play, after which no echo is applied.
struct Echoes {
    std::optional<std::thread::id> inHand;
    std::condition_variable settled;
    unsigned stoppedIn = TicList::NO_MATCH;
};
Echoes& echoes() {
    static Echoes& echoes = platform::Forever();
    return echoes;
}

bool isPending(const Ticket& ticket) {
    return interruptGaugeOn && ticket == pendingTicket && ticket.match == matchSerial;
}

// ---- Telling the host

/// A host call made with `changeMutex` held, on this thread. A change sent from inside it would wait on that lock for
/// ever, so it is refused, and the host hears so once the call has returned.
struct CallUnderLock {
    bool running = false;
    int changesRefused = 0;
};
thread_local CallUnderLock callUnderLock;

/// Makes the host call, then tells it of the changes that it sent meanwhile, which are refused.
template <class Call>
void callHost(Call call) {
    callUnderLock.running = true;
    call();
    callUnderLock.running = false;
    while (callUnderLock.changesRefused > 0) {
        --callUnderLock.changesRefused;
        logLine("%s: sent from inside a call-back", logTextOf(InterruptState::FAILED));
        callUnderLock.running = true;
        XBridge::interruptCondition(InterruptState::FAILED);
        callUnderLock.running = false;
    }
}

void tellHost(InterruptState state) {
    callHost([state] { XBridge::interruptCondition(state); });
}

/// Settles the flags and tells the host, with `changeMutex` held: the one way in which a change's state is told.
void interruptCondition(InterruptState state) {
    // The host hears last, so that whatever it asks for in its call-back already agrees with the state.
    logLine("%s", logTextOf(state));
    interruptWaiting = interruptGaugeOn = state == InterruptState::PENDING;
    if (state == InterruptState::FAILED)
        LineUps::resetEditableCopies();
    tellHost(state);
}

/// A change that is refused is its own: one that is pending stays so, with the copies that go with it.
void refuse() {
    if (!interruptGaugeOn) {
        interruptCondition(InterruptState::FAILED);
        return;
    }
    logLine("%s: refused while another is pending", logTextOf(InterruptState::FAILED));
    tellHost(InterruptState::FAILED);
}

/// A sender's news of its change counts only while that change is pending, so that each is told one outcome, and
/// none once its match has ended or been left.
void conclude(const Ticket& ticket, InterruptState state) {
    const ChangeLock lock(changeMutex());
    if (!isPending(ticket))
        return;
    if (state == InterruptState::APPLIED)
        toldMade = ToldMade{ticket.match, interruptSentAt};
    interruptCondition(state);
}

/// Whether the echo on tic `index`, of a change of my team's, answers the one that the watchdog has told as made. The
/// first that does is that change's, and ends the watch for it.
bool answersWhatWasToldMade(int index, bool onlyTheOpponents) {
    if (!toldMade || toldMade->match != matchSerial || onlyTheOpponents || index <= toldMade->sentAt)
        return false;
    toldMade.reset();
    return true;
}

// ---- A change on its way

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

/// The command for a change that is now pending, or none when the change changes nothing.
struct Sent {
    Ticket ticket;
    std::optional<std::string> command;
};

/// Takes the changes into the editable copies and makes the change pending from the tic shown now, in one step with
/// what the host hears of it: the copies that it may ask for in its call-back are those of the change. None when the
/// match has gone or closed since it was last looked at, and the change is refused.
std::optional<Sent> makePending(const TeamSheet& wanted, unsigned match) {
    const ChangeLock lock(changeMutex());
    if (closeGame || match != matchSerial) {
        refuse();
        return std::nullopt;
    }
    // An echo in the tic shown now, or before it, is no answer to this change.
    const int shown = TicList::currTicInt;
    std::optional<std::string> changes;
    {
        const std::lock_guard squads(Squads::_playerStateMutex);
        TeamSheet editable{Squads::_vecSetFormation, Squads::_vecSetTactics, Squads::_vecSetKicker};
        if (!editable.formation.empty())
            changes = takeChanges(editable, wanted, Squads::mySquad(), MatchSettings::myTeamType);
        if (changes) {
            Squads::_vecSetFormation = editable.formation;
            Squads::_vecSetTactics = editable.tactics;
            Squads::_vecSetKicker = editable.roles;
            logLine("commandStr : %s", (commandHead("***", shown) + *changes).c_str());
        }
    }
    interruptSentAt = shown;
    pendingTicket = {match, ++changesSent};
    toldMade.reset();
    interruptCondition(InterruptState::PENDING);
    if (!changes) {
        interruptCondition(InterruptState::NO_CHANGE);
        return std::nullopt;
    }
    return Sent{pendingTicket, commandHead(MatchSettings::loginKey, shown) + *changes};
}

/// One command on its way to the server. It may outlive its match, and then leaves the next one alone: once the match
/// is over, what became of the change is the end's to tell.
class Delivery {
public:
    Delivery(std::string command, const Ticket& ticket) : _command(std::move(command)), _ticket(ticket) {}

    void sendAndAwaitAnswer() {
        if (!send())
            return;
        // The change stays pending until the playback reaches its echo, or the match ends.
        if (waitForReader(interruptWaiting, ANSWER_PATIENCE_MS) == WaitResult::TIMED_OUT)
            watchdog();
    }

private:
    bool matchIsOn() const { return _ticket.match == matchSerial && !closeGame; }

    bool send() {
        if (!matchIsOn())
            return false;
        if (g_cSocketCreate.ReqInterrupt(_command))
            return true;
        conclude(_ticket, InterruptState::FAILED);
        logLine("failed send interrupt message to sever %d", GameServerLink::_conSocket.load());
        if (matchIsOn())
            ErrorPopup::reportBadConnection(NetworkErrorCode::STOP_MATCH);
        return false;
    }

    /// The server has not answered: one more try on a fresh connection, whose answer is not waited for. Giving up
    /// ends the match, and with it the change.
    void watchdog() {
        if (g_cSocketCreate.ReconnectAndAwaitMatch()) {
            if (send())
                conclude(_ticket, InterruptState::APPLIED);
        } else if (matchIsOn()) {
            ErrorPopup::reportBadConnection(NetworkErrorCode::STOP_MATCH);
            g_cSocketCreate.Close();
        }
    }

    std::string _command;
    Ticket _ticket;
};

} // namespace

void Interrupts::setInterruptData(const std::vector<int>& formation, const std::vector<int>& tactics,
                                  const std::vector<int>& roles) {
    if (callUnderLock.running) {
        ++callUnderLock.changesRefused;
        return;
    }
    const unsigned match = matchSerial;
    const TeamSheet wanted{formation, tactics, roles};
    if (!canBeMade(wanted)) {
        const ChangeLock lock(changeMutex());
        refuse();
        return;
    }
    std::optional<Sent> sent = makePending(wanted, match);
    if (sent && sent->command)
        Delivery(std::move(*sent->command), sent->ticket).sendAndAwaitAnswer();
}

void Interrupts::failAwaitedChange(int joinedAt) {
    const ChangeLock lock(changeMutex());
    // The wait's flag may outlive its change, which a reconnect sets back as it was.
    if (interruptGaugeOn && interruptWaiting && interruptSentAt < joinedAt)
        interruptCondition(InterruptState::FAILED);
}

void Interrupts::settleAtTheEnd() {
    const ChangeLock lock(changeMutex());
    if (interruptGaugeOn)
        interruptCondition(InterruptState::FAILED);
}

void Interrupts::settleWhenStopped() {
    ChangeLock lock(changeMutex());
    Echoes& echo = echoes();
    // An echo half applied on the main thread has its verdict first, so that what the host hears agrees with the
    // squads. The main thread itself is never in the middle of one here.
    echo.settled.wait(lock, [&] { return !echo.inHand || *echo.inHand == std::this_thread::get_id(); });
    echo.stoppedIn = matchSerial;
    if (interruptGaugeOn)
        interruptCondition(InterruptState::FAILED);
}

bool Interrupts::takeEcho() {
    const ChangeLock lock(changeMutex());
    Echoes& echo = echoes();
    if (echo.stoppedIn == matchSerial)
        return false;
    echo.inHand = std::this_thread::get_id();
    return true;
}

void Interrupts::settleByEcho(int index, bool live, bool onlyTheOpponents) {
    // A change sent meanwhile lands wholly before the verdict, which then knows of it, or wholly after the host has
    // heard the verdict.
    const ChangeLock lock(changeMutex());
    const std::optional<int> sentAt = interruptGaugeOn ? std::optional<int>(interruptSentAt) : std::nullopt;
    EchoVerdict verdict = verdictOn(index, live, onlyTheOpponents, sentAt);
    // The host has heard that this change was made: it is not told twice.
    if (!sentAt && answersWhatWasToldMade(index, onlyTheOpponents))
        verdict.reportsApplied = false;
    if (verdict.refreshesCopies)
        LineUps::setTestMap();
    if (verdict.reportsApplied)
        interruptCondition(InterruptState::APPLIED);
    echoes().inHand.reset();
    echoes().settled.notify_all();
}

void Interrupts::creepGauge(int& step) {
    // The gauge never fills: only the server's answer can say that the change is through.
    constexpr int LAST_STEP = 8;
    // Told under the change's lock, so that no step follows the news of its end. While the host is being told of a
    // change, the step waits for the next look rather than holding up the frame.
    const ChangeLock lock(changeMutex(), std::try_to_lock);
    if (!lock)
        return;
    if (!interruptGaugeOn) {
        step = 0;
        return;
    }
    callHost([&] { XBridge::displayManageGauge(static_cast<float>(step + 1) / 10); });
    step = std::min(step + 1, LAST_STEP);
}
