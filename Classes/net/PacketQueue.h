#pragma once

#include "platform/Forever.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

/// A received frame body on its way from the connection thread to the parser thread.
struct PacketInfo {
    std::vector<unsigned char> data;
    int length = 0;
    /// The `matchSerial` of the match that it belongs to.
    unsigned serial = 0;
    /// Its connection's flag, to be cleared if this turns out to be the whole match. May be null.
    std::shared_ptr<std::atomic<bool>> matchAwaited;
};

/// Guards `g_deqPacket`, and is never held together with another lock.
inline std::mutex g_mutexPacket;
/// Oldest first.
inline std::deque<PacketInfo>& g_deqPacket = platform::Forever();

void queuePacket(PacketInfo packet);
/// The oldest, if there is one.
std::optional<PacketInfo> takePacket();
void dropQueuedPackets();
/// The parser reads a packet a second. What a server sends beyond this has to wait in the network.
bool isPacketQueueFull();
