#pragma once

#include "platform/Forever.h"

#include <atomic>
#include <string>

/// Where the game server is, and whether we are talking to it.
struct GameServerLink {
    static inline std::string& getServerIp = platform::Forever();
    static inline std::atomic<int> getServerPort;
    /// The connection is taken to be up.
    static inline std::atomic<bool> _conSocket;
};
