#pragma once

#include <string>

/// The session with the game server.
class SocketCreate {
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
    /// management change: `interruptWaiting` is left as it was found. False when it has not been read within 6 s.
    bool ReconnectAndAwaitMatch();
    void Close();
};

extern SocketCreate& g_cSocketCreate;
