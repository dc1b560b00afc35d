/*
 * Passes received frame bodies on in arrival order, under one lock for every access.
 */
#include "net/PacketQueue.h"

void queuePacket(PacketInfo packet) {
    const std::lock_guard lock(g_mutexPacket);
    g_deqPacket.push_back(std::move(packet));
}

std::optional<PacketInfo> takePacket() {
    const std::lock_guard lock(g_mutexPacket);
    if (g_deqPacket.empty())
        return std::nullopt;
    PacketInfo oldest = std::move(g_deqPacket.front());
    g_deqPacket.pop_front();
    return oldest;
}

void dropQueuedPackets() {
    const std::lock_guard lock(g_mutexPacket);
    g_deqPacket.clear();
}

bool isPacketQueueFull() {
    constexpr std::size_t MOST_PACKETS = 16;
    const std::lock_guard lock(g_mutexPacket);
    // Queueing itself refuses nothing, so the limit of 16 holds only if the feeding thread asks
    // here first.
    return g_deqPacket.size() >= MOST_PACKETS;
}
