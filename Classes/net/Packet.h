#pragma once

#include <string>
#include <vector>

/// One message, as JSON text and as the zlib stream that travels.
class Packet {
public:
    /// Deflates an outgoing text, up to its first NUL.
    void SetPacket(const std::string& json);
    /// Inflates a received body. A corrupt one, or one that grows to more than 20 times its length, gives no text.
    void SetPacket(int bodyLength, const unsigned char* body);
    void RemovePacket();

    int length = 0;
    std::vector<unsigned char> data;
    std::string text;
};
