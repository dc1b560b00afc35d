// The connection thread, until it is connected.

#include "net/ASyncSocketClient.h"

#include "net/GameServerLink.h"
#include "net/NameLookup.h"
#include "net/WallTime.h"
#include "platform/Log.h"

#include <poll.h>

#include <cstdio>
#include <utility>

namespace {

// Only a name that does not resolve uses these up. The pause follows the last failure too, so at
// least eleven seconds pass before the client gives up.
constexpr int ATTEMPTS = 11;
constexpr long BETWEEN_ATTEMPTS_MS = 1000;

// An option that cannot be read gives -1. `ConnectTo` hands that on as an error, so a connection
// whose outcome is unknown does not count as made.
int optionOf(int socket, int name) {
    int value = 0;
    socklen_t size = sizeof value;
    return getsockopt(socket, SOL_SOCKET, name, &value, &size) == 0 ? value : -1;
}

// The size passed is that of `Value`, so the argument must have the very type the option takes: an
// int, or a `linger`.
template <class Value>
void setOption(int socket, int name, Value value) {
    setsockopt(socket, SOL_SOCKET, name, &value, sizeof value);
}

} // namespace

void ASyncSocketClient::ThreadConnThread() {
    std::printf("(%s %d) Started ConnThread\n", __func__, __LINE__);
    int failures = 0;
    while (failures < ATTEMPTS && m_bRunning && !Connect()) {
        WaitWhile(m_bRunning, BETWEEN_ATTEMPTS_MS);
        ++failures;
    }
    // A client that was stopped while connecting comes here too; `RecvProcess` then finds
    // `m_bRunning` cleared and returns at once.
    if (failures < ATTEMPTS) {
        RecvProcess();
    } else {
        std::printf("(%s %d), fail connect to game server. connection try count is %d\n", __func__, __LINE__, failures);
        GiveUp();
    }
    std::printf("(%s %d) End ConnThread\n", __func__, __LINE__);
}

bool ASyncSocketClient::Connect() {
    std::printf("(%s %d) server ip:%s, port:%d\n", __func__, __LINE__, m_strServerIp.c_str(), m_nServerPort);
    if (m_nSocket == NO_SOCKET)
        OpenSocket();
    const std::optional<in_addr> address = addressOf(m_strServerIp, m_bRunning);
    if (!address)
        return false;
    if (const int error = ConnectTo(*address)) {
        platform::logLine("connect failed. Error. errno:%d", error);
        GiveUp();
        return false;
    }

    m_sigConnected.emit();
    // Cleared only after the slots have run. Senders on other threads wait in `SendPacket` for
    // this flag, and an earlier release could let one of their frames out ahead of the login.
    m_bLoginDue = false;
    // A login that could not be sent has closed the client.
    if (!m_bRunning)
        return false;
    GameServerLink::_conSocket = true;
    std::printf("%s (%s, %d), Connected\n", GetCurTime().c_str(), __func__, __LINE__);
    SetSocketOptions();
    return true;
}

void ASyncSocketClient::OpenSocket() {
    // Non-blocking, so that `connect` returns at once and `ConnectTo` can watch `m_bRunning` while
    // it waits.
    m_nSocket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_nSocket == NO_SOCKET)
        std::perror("Could not create socket");
    std::printf("Socket created\n");
}

int ASyncSocketClient::ConnectTo(in_addr address) const {
    // Without this check `htons` would cut the number down to 16 bits: port 70000 would become
    // 4464.
    if (!std::in_range<in_port_t>(m_nServerPort))
        return EINVAL;
    const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(m_nServerPort), .sin_addr = address};
    if (connect(m_nSocket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0)
        return 0;
    if (errno != EINPROGRESS)
        return errno;
    while (m_bRunning) {
        const Readiness state = Glance(m_nSocket, POLLOUT);
        // Being writable only means that the attempt is over. SO_ERROR tells how it ended, with 0
        // for success.
        if (state != Readiness::NOT_YET)
            return state == Readiness::READY ? optionOf(m_nSocket, SO_ERROR) : errno;
    }
    return ECANCELED;
}

void ASyncSocketClient::SetSocketOptions() const {
    // Room for a whole match in the kernel.
    std::printf("Send buf size : %d\n", optionOf(m_nSocket, SO_SNDBUF));
    // Linux doubles the size asked for and caps it, so the figures printed need not be 409600.
    setOption(m_nSocket, SO_SNDBUF, BUFFER_SIZE);
    setOption(m_nSocket, SO_RCVBUF, BUFFER_SIZE);
    std::printf("Send buf size & Recv buf size : %d\n", optionOf(m_nSocket, SO_RCVBUF));
    // Closing resets the connection at once.
    setOption(m_nSocket, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
    setOption(m_nSocket, SO_REUSEADDR, 1);
}
