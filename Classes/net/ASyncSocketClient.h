#pragma once

#include "net/Notify.h"

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <span>
#include <string>
#include <thread>

/// The TCP client of one match. Its connection thread connects, has the login sent, and queues the frames that come.
///
/// Any thread may call any public member, also from inside a call to the host. A client lives in a `shared_ptr`, of
/// which its connection thread holds one: a host that keeps that thread in an error popup is not waited for, and the
/// client is still there when it returns.
class ASyncSocketClient : public std::enable_shared_from_this<ASyncSocketClient> {
public:
    /// The longest frame body that is taken.
    static constexpr int BUFFER_SIZE = 409600;

    /// Opens nothing. The client belongs to the match of today's `matchSerial`.
    ASyncSocketClient(std::string ip, int port);
    ~ASyncSocketClient();

    bool CreateConnThread();
    /// Whether there is a socket; it takes a send to find out whether the server is still there.
    bool IsConnected();
    /// Whether it is connecting or receiving.
    bool IsRunning() const { return m_bRunning; }
    /// True only when the whole frame went out. A connection that is broken, or that the server has hung up, is made
    /// anew first; one that was closed is not.
    bool SendPacket(const std::string& json);
    /// Closes, and connects and logs in anew. False when no new connection thread could be started.
    bool Reconnect();
    /// Reconnects, unless the client was closed, and waits until the match that the server sends has been read. That
    /// match is no answer to a management change, so `interruptWaiting` is left as it was found.
    bool ReconnectAndAwaitMatch();
    /// Stops the connection thread and closes the socket, within about a second.
    void Close();
    /// Shows the connection-error popup, unless the client was closed or its match has gone, and closes.
    void GiveUp();
    /// Closes for good: the client neither connects nor notifies again.
    void Retire();

    /// Emitted on the connection thread, before anything else can be sent.
    notify::signal<> m_sigConnected;
    /// Emitted by every `Close`. Its slots must not call the client.
    notify::signal<> m_sigClosed;

private:
    using SteadyClock = std::chrono::steady_clock;
    static constexpr int NO_SOCKET = -1;
    /// No wait of the connection thread is longer, so that it soon notices a `Close`.
    static constexpr std::chrono::milliseconds GLANCE{10};

    enum class Readiness { READY, NOT_YET, FAILED };
    /// What `RecvPacket` gives in place of a count.
    enum RecvResult { PEER_CLOSED = 0, READ_FAILED = -1, TIMED_OUT = -2, BAD_ARGUMENT = -3 };

    bool IsOnConnThread() const;
    bool IsOfThisMatch() const;
    void JoinConnThread();
    void CloseSocket();
    /// Sleeps while `flag` is set, for at most so long, and no longer than the client runs.
    void WaitWhile(const std::atomic<bool>& flag, long ms) const;
    static Readiness Glance(int socket, short events);

    // ---- The connection thread

    static void _ThreadConnThread(std::shared_ptr<ASyncSocketClient> client);
    void ThreadConnThread();
    /// One attempt. A failure is final, and has been reported, unless it was the name that did not resolve.
    bool Connect();
    void OpenSocket();
    /// 0, or the error.
    int ConnectTo(in_addr address) const;
    void SetSocketOptions() const;

    void RecvProcess();
    bool RecvFrame();
    /// Reads exactly `length` bytes, and bears with so many one-second silences. The count read, or a `RecvResult`.
    int RecvPacket(int socket, unsigned char* buffer, int length, int& error, int timeouts) const;
    Readiness AwaitBytes(int socket, long ms) const;

    // ---- Senders

    /// One call of `send`, which takes what went out off `rest`. 0, or the error.
    int SendSome(std::span<const unsigned char>& rest);
    /// The new connection's `m_pMatchAwaited`, or null.
    std::shared_ptr<std::atomic<bool>> ReconnectUnlessClosed();

    const std::string m_strServerIp;
    const int m_nServerPort;
    const unsigned m_nSerial;
    const std::unique_ptr<unsigned char[]> m_pRecvBuffer;

    // The three locks, in the order in which they are taken. The connection thread takes only the last, so whoever
    // holds one of the others may wait for it.

    /// One sender at a time, his reconnect included.
    std::recursive_mutex m_mutexSend;
    /// One thread at a time starts or stops the connection thread. Guards `m_hConnThread`.
    std::recursive_mutex m_mutexControl;
    /// Keeps the closing of the socket apart from its use by other threads, and from `Retire`.
    std::mutex m_mutexSocket;

    std::atomic<int> m_nSocket = NO_SOCKET;
    /// The connection thread may go on.
    std::atomic<bool> m_bRunning = false;
    /// It was `Close` that stopped it, and not the server.
    std::atomic<bool> m_bClosed = false;
    std::atomic<bool> m_bRetired = false;
    /// The login, which has to be a connection's first frame, has yet to go out.
    std::atomic<bool> m_bLoginDue = false;
    /// Set until a whole match from this connection has been read. Replaced only while there is no connection thread.
    std::shared_ptr<std::atomic<bool>> m_pMatchAwaited;

    std::thread m_hConnThread;
    std::atomic<bool> m_bThreadAlive = false;
    /// How long the connection thread is waited for: without limit, until it goes to the host with an error.
    std::atomic<SteadyClock::time_point> m_joinDeadline;
};
