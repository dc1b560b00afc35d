// The connection thread, once it is connected: it cuts the stream into frames and queues their bodies.

#include "net/ASyncSocketClient.h"

#include "model/TicList.h"
#include "net/Frame.h"
#include "net/PacketQueue.h"
#include "net/Patience.h"
#include "net/WallTime.h"

#include <poll.h>

#include <cstdio>

namespace {

/// A header or a body may fall silent for so long, so many times.
constexpr long SILENCE_MS = 1000;
// The count covers a whole header or a whole body, and bytes that arrive in between do not restore
// it. Header and body each start with a full thirty.
constexpr int SILENCES = 30;

void logLastSilence(int received, std::size_t length) {
    if (received > 0)
        std::printf("(%s, %d) SELECT TIMEOUT nLen:%zu, errno:%d\n", "RecvPacket", __LINE__, length, errno);
    else
        std::printf("(%s, %d), SELECT TIMEOUT nLen:%zu, errno:%d\n", "RecvPacket", __LINE__, length, errno);
}

} // namespace

void ASyncSocketClient::RecvProcess() {
    std::printf("(%s %d) Start RecvThread\n", __func__, __LINE__);
    while (m_bRunning) {
        // While the queue is full nothing is read. Bytes pile up in the kernel until TCP holds the
        // server back, and the short sleep still lets a `Close` be noticed.
        if (isPacketQueueFull()) {
            std::this_thread::sleep_for(GLANCE);
            continue;
        }
        const Readiness state = Glance(m_nSocket, POLLIN);
        if (state == Readiness::FAILED)
            std::printf("(%s %d), Select function SOCKET_ERROR returned. sid:%d\n", __func__, __LINE__,
                        m_nSocket.load());
        if (state != Readiness::NOT_YET && !RecvFrame()) {
            // No popup: the viewer has the whole match, and needs the server again only to send a change.
            std::printf("ticcnt:%d, curcnt:%d\n", TicList::ticCount.load(), TicList::currTicInt.load());
            // `m_bClosed` is left alone. Unless `Close` has set it, the next `SendPacket` gets
            // EPIPE from `SendSome` and reconnects.
            m_bRunning = false;
        }
    }
    std::printf("(%s %d) End RecvThread\n", __func__, __LINE__);
}

// Header and body are read into the same buffer, so the length has to be taken out before the body
// overwrites it. After a false the connection is of no more use, since the next byte need not be
// the start of a header.
bool ASyncSocketClient::RecvFrame() {
    constexpr const char* LOOP = "RecvProcess";
    unsigned char* buffer = m_pRecvBuffer.get();
    int error = 0;
    if (const int got = RecvPacket(m_nSocket, buffer, frame::HEADER_SIZE, error, SILENCES); got != frame::HEADER_SIZE) {
        std::printf("(%s, %d), Different Header Recv Size - received = %d, to receive:%d, error:%d\n", LOOP, __LINE__,
                    got, frame::HEADER_SIZE, error);
        return false;
    }
    const int length = frame::bodyLength(buffer);
    // Has to come before the body is read, because `RecvPacket` writes as many bytes as it is told
    // to. A header of FF FF FF FF, for one, decodes to -1 and is refused here.
    if (length < 1 || length > BUFFER_SIZE) {
        std::printf("(%s, %d), Body Size is invalid- received = %d\n", LOOP, __LINE__, length);
        return false;
    }

    std::printf("%s (%s %d), nBodySize:%d\n", GetCurTime().c_str(), LOOP, __LINE__, length);
    if (const int got = RecvPacket(m_nSocket, buffer, length, error, SILENCES); got != length) {
        std::printf("(%s, %d), Invalid Body - received body = %d, to receive body:%d, error:%d\n", LOOP, __LINE__, got,
                    length, error);
        return false;
    }
    // The serial and the flag tie the packet to its match and its connection, even after a
    // reconnect has put another flag in `m_pMatchAwaited`.
    queuePacket({{buffer, buffer + length}, length, m_nSerial, m_pMatchAwaited});
    return true;
}

int ASyncSocketClient::RecvPacket(int socket, unsigned char* buffer, int length, int& error, int timeouts) const {
    if (socket == NO_SOCKET || !buffer || length < 1)
        return BAD_ARGUMENT;
    int received = 0;
    while (m_bRunning && received < length) {
        const Readiness state = AwaitBytes(socket, SILENCE_MS);
        // Asks for no more than is missing, so the next frame stays in the socket. If 600 of 1000
        // bytes have come, the next call writes at offset 600 and takes 400 at most.
        const ssize_t count = state == Readiness::READY ? recv(socket, buffer + received, length - received, 0) : -1;
        if (count > 0) {
            received += static_cast<int>(count);
        } else if (count == 0) {
            error = errno;
            std::printf("(%s, %d) errno:%d\n", __func__, __LINE__, error);
            return PEER_CLOSED;
        } else if (state == Readiness::NOT_YET) {
            // With 30 allowed, the thirtieth silence ends the read. A partial count is as much a
            // failure to `RecvFrame` as `TIMED_OUT`, as it accepts only the full length.
            if (--timeouts <= 0) {
                logLastSilence(received, length);
                return received > 0 ? received : TIMED_OUT;
            }
            std::printf("(%s, %d), SELECT TIMEOUT nTimeout:%d, errno:%d\n", __func__, __LINE__, timeouts, errno);
        } else if (errno != EINTR && errno != EAGAIN) {
            // An interrupted call, or a socket that has nothing to read after all, goes round
            // again without costing a silence.
            error = errno;
            std::printf("(%s, %d), SOCKET_ERROR nTimeout:%d, errno:%d\n", __func__, __LINE__, timeouts, error);
            return READ_FAILED;
        }
    }
    // Short, and possibly 0, when the client was stopped half-way.
    return received;
}

// Waits in short glances instead of one long poll, so a cleared `m_bRunning` ends it early with
// `NOT_YET`.
ASyncSocketClient::Readiness ASyncSocketClient::AwaitBytes(int socket, long ms) const {
    for (Patience patience(ms);;) {
        const Readiness state = Glance(socket, POLLIN);
        if (state != Readiness::NOT_YET || !m_bRunning || patience.hasRunOut())
            return state;
    }
}
