// The client's life: starting, stopping and restarting its connection thread.

#include "net/ASyncSocketClient.h"

#include "model/MatchFlags.h"
#include "net/Patience.h"
#include "platform/Log.h"
#include "startup/ErrorPopup.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>

using namespace std::chrono_literals;

namespace {

/// The client whose connection thread this is.
thread_local const ASyncSocketClient* servedClient = nullptr;

} // namespace

// Notes the match that is current now, for `IsOfThisMatch` to compare later. The receive buffer
// starts uninitialised.
ASyncSocketClient::ASyncSocketClient(std::string ip, int port)
    : m_strServerIp(std::move(ip)), m_nServerPort(port), m_nSerial(matchSerial),
      m_pRecvBuffer(std::make_unique_for_overwrite<unsigned char[]>(BUFFER_SIZE)) {}

// The connection thread shares ownership of the client, so the last reference may be dropped on
// that very thread, which cannot join itself.
ASyncSocketClient::~ASyncSocketClient() {
    // A connection thread that is still here has let go of the client as its last act.
    if (m_hConnThread.get_id() == std::this_thread::get_id())
        m_hConnThread.detach();
    else if (m_hConnThread.joinable())
        m_hConnThread.join();
    CloseSocket();
}

bool ASyncSocketClient::CreateConnThread() {
    // The connection thread must not wait for the control mutex: a `Close` elsewhere may hold it
    // while waiting for this thread to end.
    if (IsOnConnThread())
        return m_bRunning;
    const std::lock_guard control(m_mutexControl);
    if (!m_hConnThread.joinable() && !m_bRetired) {
        // A new flag for each connection, not the old one raised again: whoever still holds the
        // old one goes on reading the false that `Close` left there.
        m_pMatchAwaited = std::make_shared<std::atomic<bool>>(true);
        m_joinDeadline = SteadyClock::time_point::max();
        m_bClosed = false;
        // Raised before the thread exists, because it lowers two of them as it ends, and a later
        // write here could undo that.
        m_bLoginDue = m_bThreadAlive = m_bRunning = true;
        try {
            m_hConnThread = std::thread(_ThreadConnThread, shared_from_this());
            std::printf("(%s, %d) Create ConnThread\n", __func__, __LINE__);
            return true;
        } catch (const std::system_error&) {
            m_bLoginDue = m_bThreadAlive = m_bRunning = false;
        }
    }
    // A call that finds the thread already running lands here too, and counts as success.
    if (!m_bRunning)
        std::printf("(%s, %d) failed create ConnThread\n", __func__, __LINE__);
    return m_bRunning;
}

void ASyncSocketClient::_ThreadConnThread(std::shared_ptr<ASyncSocketClient> client) {
    servedClient = client.get();
    // An exception that left the thread's function would terminate the whole program.
    try {
        client->ThreadConnThread();
    } catch (const std::exception& error) {
        platform::logLine("The connection was lost: %s", error.what());
    }
    client->m_bRunning = false;
    // Last, since `JoinConnThread` takes it as the sign that a join will not keep it waiting.
    client->m_bThreadAlive = false;
}

bool ASyncSocketClient::Reconnect() {
    // It would have to wait for itself, or leave two threads reading one socket.
    if (IsOnConnThread())
        return false;
    // `Close` and `CreateConnThread` lock this mutex again on the same thread, so it must be
    // recursive. Holding it across both keeps another thread from starting or closing the client
    // in between.
    const std::lock_guard control(m_mutexControl);
    Close();
    return CreateConnThread();
}

void ASyncSocketClient::Close() {
    std::printf("(%s, %d)\n", __func__, __LINE__);
    std::unique_lock control(m_mutexControl, std::defer_lock);
    // On the connection thread the lock is left out, for the same reason as in `CreateConnThread`,
    // and so is the join below.
    if (!IsOnConnThread())
        control.lock();
    // The flags go down before the join, so that waits such as `WaitWhile` end and the thread can
    // finish.
    m_bClosed = true;
    m_bRunning = false;
    if (m_pMatchAwaited)
        *m_pMatchAwaited = false;
    if (control)
        JoinConnThread();

    std::printf("(%s, %d)\n", __func__, __LINE__);
    if (IsConnected())
        CloseSocket();
    // Tested and emitted under the mutex that `Retire` holds to set `m_bRetired`, so no closing
    // signal is sent once `Retire` has returned.
    if (const std::lock_guard lock(m_mutexSocket); !m_bRetired)
        m_sigClosed.emit();
    platform::logLine("asyncSocketClient close");
}

void ASyncSocketClient::GiveUp() {
    if (!m_bClosed && IsOfThisMatch()) {
        // The popup may keep this thread with the host. From now on a closing thread waits for it
        // one second at most, where the usual deadline is endless.
        if (IsOnConnThread())
            m_joinDeadline = SteadyClock::now() + 1s;
        ErrorPopup::reportBadConnection(NetworkErrorCode::STOP_MATCH);
    }
    // Closes even when the popup was left out because the client was already closed or belongs to
    // another match.
    Close();
}

void ASyncSocketClient::Retire() {
    std::unique_lock control(m_mutexControl, std::defer_lock);
    if (!IsOnConnThread())
        control.lock();
    // Comes before the flag is set, so this last close still emits its signal.
    Close();
    const std::lock_guard lock(m_mutexSocket);
    m_bRetired = true;
}

bool ASyncSocketClient::IsConnected() {
    const std::lock_guard lock(m_mutexSocket);
    if (m_nSocket == NO_SOCKET)
        return false;
    int pendingError = 0;
    socklen_t size = sizeof pendingError;
    const int result = getsockopt(m_nSocket, SOL_SOCKET, SO_ERROR, &pendingError, &size);
    // Saved at once, because printing may change `errno`.
    const int error = errno;
    std::printf("IsConnected::getsockopt : error_code=[%d], result=[%d], errno=[%d] ================\n", pendingError,
                result, error);
    return result == 0 || error == EAGAIN;
}

bool ASyncSocketClient::IsOnConnThread() const {
    return servedClient == this;
}

bool ASyncSocketClient::IsOfThisMatch() const {
    return m_nSerial == matchSerial;
}

void ASyncSocketClient::JoinConnThread() {
    // A thread that stays with the host has finished with the socket. It is joined by a later `Close`, or by the
    // destructor, and until then there is no other.
    while (m_bThreadAlive && SteadyClock::now() < m_joinDeadline.load())
        std::this_thread::sleep_for(1ms);
    // Past the deadline the thread may still be alive, and joining it then would block after all.
    if (!m_bThreadAlive && m_hConnThread.joinable())
        m_hConnThread.join();
}

void ASyncSocketClient::CloseSocket() {
    const std::lock_guard lock(m_mutexSocket);
    // The exchange gives the descriptor to one caller only. Closing it twice could hit a number
    // that the system has since given to something else.
    if (const int socket = m_nSocket.exchange(NO_SOCKET); socket != NO_SOCKET) {
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }
}

void ASyncSocketClient::WaitWhile(const std::atomic<bool>& flag, long ms) const {
    // Sleeps in short steps, so that a lowered flag or a `Close` is noticed within about one
    // glance rather than after the full time.
    for (Patience patience(ms); flag && m_bRunning && !patience.hasRunOut();)
        std::this_thread::sleep_for(GLANCE);
}

ASyncSocketClient::Readiness ASyncSocketClient::Glance(int socket, short events) {
    pollfd watched{.fd = socket, .events = events};
    const int ready = poll(&watched, 1, GLANCE.count());
    // A signal that interrupts the poll is no failure; the caller may simply look again.
    if (ready < 0 && errno != EINTR)
        return Readiness::FAILED;
    // `poll` also reports errors and hang-ups that were not asked for, so `READY` does not promise
    // that the next read or write succeeds.
    return ready > 0 ? Readiness::READY : Readiness::NOT_YET;
}
