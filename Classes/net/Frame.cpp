/*
 * Builds outgoing frames, whose bodies `Packet` deflates, and decodes the length in incoming
 * headers; a body of 300 bytes is announced as 00 00 01 2C.
 */
#include "net/Frame.h"

#include "net/Packet.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

std::vector<unsigned char> frame::of(const std::string& json) {
    Packet packet;
    packet.SetPacket(json);
    std::vector<unsigned char> bytes(HEADER_SIZE + packet.data.size());
    const std::uint32_t header = htonl(packet.length);
    std::memcpy(bytes.data(), &header, HEADER_SIZE);
    std::ranges::copy(packet.data, bytes.begin() + HEADER_SIZE);
    return bytes;
}

int frame::bodyLength(const unsigned char* header) {
    std::uint32_t length = 0;
    // Copied, as the header bytes need not be aligned for an integer.
    std::memcpy(&length, header, HEADER_SIZE);
    return static_cast<std::int32_t>(ntohl(length));
}
