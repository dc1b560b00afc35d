#pragma once

#include "platform/Forever.h"

#include <atomic>
#include <memory>
#include <string>

class ASyncSocketClient;

/// Where the game server is, and whether we are talking to it.
struct GameServerLink {
    static inline std::string& getServerIp = platform::Forever();
    static inline std::atomic<int> getServerPort;
    /// The live match's client. It is the session's, which reaches it under a lock of its own.
    static inline std::shared_ptr<ASyncSocketClient>& socket = platform::Forever();
    /// The connection is taken to be up.
    static inline std::atomic<bool> _conSocket;
};
