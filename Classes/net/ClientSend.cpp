// Sending, on the caller's thread, over a connection that may have to be made anew.

#include "net/ASyncSocketClient.h"

#include "model/MatchFlags.h"
#include "net/Frame.h"
#include "net/Patience.h"
#include "net/WallTime.h"

#include <poll.h>

#include <cstdio>

namespace {

constexpr int SEND_CALLS = 10;
constexpr long BETWEEN_CALLS_MS = 10;
/// How long a new connection may take over its login and the match that answers it.
constexpr long RECONNECT_MS = 6000;

/// Known as soon as the news arrives, which is before the receive loop gets to it.
bool hasHungUp(int socket) {
    pollfd watched{.fd = socket, .events = POLLRDHUP};
    return poll(&watched, 1, 0) > 0;
}

} // namespace

bool ASyncSocketClient::SendPacket(const std::string& json) {
    std::unique_lock turn(m_mutexSend, std::defer_lock);
    if (!IsOnConnThread()) {
        turn.lock();
        WaitWhile(m_bLoginDue, RECONNECT_MS);
        if (m_bLoginDue)
            return false;
    }
    if (!IsConnected())
        return false;

    const std::vector<unsigned char> whole = frame::of(json);
    std::span rest(whole);
    for (int calls = 1;; ++calls) {
        const int error = SendSome(rest);
        if (rest.empty())
            return true;
        const bool busy = error == EINTR || error == EAGAIN;
        const bool broken = error != 0 && !busy;
        if (broken || calls == SEND_CALLS)
            std::printf("%s (%s %d) failed send data. to send size:%d, sended size:%d, errno:%d\n",
                        GetCurTime().c_str(), __func__, __LINE__, static_cast<int>(whole.size()),
                        static_cast<int>(whole.size() - rest.size()), error);
        if (calls == SEND_CALLS || (broken && !ReconnectAndAwaitMatch()))
            return false;
        if (broken)
            rest = whole;
        else if (busy)
            Sleep(BETWEEN_CALLS_MS);
    }
}

int ASyncSocketClient::SendSome(std::span<const unsigned char>& rest) {
    const std::lock_guard lock(m_mutexSocket);
    // The kernel might still take the bytes, but no answer would be heard.
    if (!IsRunning() || (!IsOnConnThread() && hasHungUp(m_nSocket)))
        return EPIPE;
    const ssize_t count = send(m_nSocket, rest.data(), rest.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count < 0)
        return errno;
    rest = rest.subspan(count);
    return 0;
}

bool ASyncSocketClient::ReconnectAndAwaitMatch() {
    if (IsOnConnThread())
        return false;
    const std::lock_guard turn(m_mutexSend);
    if (!IsOfThisMatch())
        return false;

    const bool changeWasPending = interruptWaiting;
    // A packet left over from the old connection is not the match that the new one brings: the new one's flag tells.
    const std::shared_ptr<std::atomic<bool>> matchAwaited = ReconnectUnlessClosed();
    const bool read = matchAwaited && waitForReader(*matchAwaited, RECONNECT_MS) == WaitResult::CLEARED && !m_bClosed;
    if (!IsOfThisMatch())
        return false;

    if (changeWasPending)
        interruptWaiting = true;
    return read;
}

std::shared_ptr<std::atomic<bool>> ASyncSocketClient::ReconnectUnlessClosed() {
    const std::lock_guard control(m_mutexControl);
    return !m_bClosed && Reconnect() ? m_pMatchAwaited : nullptr;
}
