#pragma once

#include "net/Notify.h"

#include <mutex>
#include <string>

class ASyncSocketClient;

/// The session with the game server.
class SocketCreate : public notify::receiver<> {
public:
    /// Takes over the set-up reply's address, and closes and releases an earlier client. Main thread.
    void setSocket();
    /// Creates the client and starts its connection thread, unless there is a client. Main thread.
    bool Connect();
    /// The match's layer is going: closes and releases the client without a popup, and drops its queued packets.
    void EndSession();

    // From any thread. Without a client they do nothing, and fail.

    /// True when the whole command went out. A send that fails shows the error popup and closes the client.
    bool ReqInterrupt(const std::string& json);
    /// Connects and logs in anew, and waits for the match that the server then sends. That match is no answer to a
    /// management change: `interruptWaiting` is left as it was found. False when it has not been read within 6 s,
    /// when the match is over first, and after a `Close`.
    bool ReconnectAndAwaitMatch();
    void Close();

    [[gnu::format(printf, 1, 2)]] static std::string string_format(const char* format, ...);

private:
    void SessionConnected();
    void SessionClosed();
    void ReqLogin(const std::string& authKey, int gameno, int leagueType);
    bool Send(const std::string& json);

    /// Null when there is none. It stays whole for as long as the caller holds it, whatever becomes of the match.
    std::shared_ptr<ASyncSocketClient> Client();
    std::shared_ptr<ASyncSocketClient> CreateClient();

    std::string m_strServerIp;
    int m_nServerPort = 0;
    /// Guards `GameServerLink::socket`, and the making and breaking of a client's connections to this receiver.
    std::mutex m_mutexClient;
};

extern SocketCreate& g_cSocketCreate;
