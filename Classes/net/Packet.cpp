/*
 * Converts a message between JSON text and zlib stream, keeping both forms: one `SetPacket`
 * deflates for sending, the other inflates a received body.
 */
#include "net/Packet.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

void Packet::SetPacket(const std::string& json) {
    RemovePacket();
    const uLong textLength = std::strlen(json.c_str());
    // The worst case, so `compress2` has room enough; the vector is then cut to the real size.
    uLongf deflatedLength = compressBound(textLength);
    data.resize(deflatedLength);
    compress2(data.data(), &deflatedLength, reinterpret_cast<const Bytef*>(json.c_str()), textLength,
              Z_DEFAULT_COMPRESSION);
    data.resize(deflatedLength);
    length = static_cast<int>(deflatedLength);
    text = json;
}

void Packet::SetPacket(int bodyLength, const unsigned char* body) {
    constexpr uLong MAX_GROWTH = 20;
    RemovePacket();
    length = std::max(bodyLength, 0);
    data.assign(body, body + length);

    // The room is left uninitialised, so what the text does not need of it costs no memory.
    uLongf textLength = MAX_GROWTH * data.size();
    // A body of 1000 bytes may grow to 20000. Anything longer makes `uncompress` fail, which
    // leaves the text empty.
    const auto room = std::make_unique_for_overwrite<char[]>(textLength);
    const int result = uncompress(reinterpret_cast<Bytef*>(room.get()), &textLength, data.data(), data.size());
    if (result != Z_OK)
        std::printf("(%s, %d), ret is %d\n", __func__, __LINE__, result);
    text.assign(room.get(), result == Z_OK ? textLength : 0);
}

// Assigning a new vector gives the memory back, which `clear` would keep.
void Packet::RemovePacket() {
    data = std::vector<unsigned char>();
}
