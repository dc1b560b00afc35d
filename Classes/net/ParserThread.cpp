/*
 * Runs one endless loop on a thread of its own: take the oldest frame, inflate it, hand the text
 * to the packet reader, then rest. An exception costs the frame in hand and not the thread,
 * because the outer loop enters the inner one again.
 */
#include "net/ParserThread.h"

#include "model/TicPacketReader.h"
#include "net/Packet.h"
#include "net/PacketQueue.h"
#include "net/WallTime.h"
#include "platform/Log.h"

#include <system_error>

namespace {

constexpr long POLL_MS = 10, REST_MS = 1000;

/// False when there was none.
bool readNextPacket() {
    const std::optional<PacketInfo> received = takePacket();
    if (!received)
        return false;
    Packet packet;
    packet.SetPacket(received->length, received->data.data());
    // The flag is cleared only after the reader has returned true, so whoever waits on it finds
    // the match already read.
    if (TicPacketReader::parsingJSONDataRapid(packet.text.c_str(), received->serial) && received->matchAwaited)
        *received->matchAwaited = false;
    return true;
}

} // namespace

void ParserThread::startParserThread() {
    // A failed start leaves the thread object empty, so a later call tries again.
    if (threadParsingJSONData.joinable())
        return;
    try {
        threadParsingJSONData = std::thread(_ThreadParsingJSONData);
    } catch (const std::system_error& error) {
        platform::logLine("The parser thread cannot be started: %s", error.what());
    }
}

void ParserThread::_ThreadParsingJSONData() {
    for (;;) {
        try {
            ThreadParsingJSONData();
        } catch (const std::exception& error) {
            platform::logLine("A packet was lost: %s", error.what());
        }
    }
}

void ParserThread::ThreadParsingJSONData() {
    for (;;)
        Sleep(readNextPacket() ? REST_MS : POLL_MS);
}
