/*
 * Checks both directions of the wire format: frame::of turns text into bytes, and SetPacket turns
 * a deflated body back into text.
 */
#include "net/Packet.h"

#include "net/Frame.h"
#include "standins/server/Wire.h"

#include <gtest/gtest.h>

namespace {

std::string textOf(const std::string& body) {
    Packet packet;
    packet.SetPacket(static_cast<int>(body.size()), reinterpret_cast<const unsigned char*>(body.data()));
    return packet.text;
}

} // namespace

TEST(Packet, AFrameHoldsTheTextUpToItsFirstNul) {
    // The explicit 19 counts the 14 characters before the NUL, the NUL itself and "rest"; without
    // it the string would end at the NUL and the cut would go untested.
    const std::vector<unsigned char> bytes = frame::of(std::string("{\"command\": 1}\0rest", 19));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), standin::framed(R"({"command": 1})"));
}

TEST(Packet, ABodyGrowsToTwentyTimesItsLengthAndNoMore) {
    bool metTheLimit = false;
    for (std::string text(200, 'x'); text.size() < 400; text += 'x') {
        const std::string body = standin::deflated(text);
        EXPECT_EQ(textOf(body), text.size() <= 20 * body.size() ? text : "");
        // Notes that some length met the limit exactly, the one case that tells <= from <.
        metTheLimit |= text.size() == 20 * body.size();
    }
    EXPECT_TRUE(metTheLimit);
}

TEST(Packet, ADamagedBodyGivesNoText) {
    const std::string body = standin::deflated(R"({"command": 999})");
    for (const std::string& damaged : {std::string(), std::string("plain"), body.substr(0, body.size() - 1)})
        EXPECT_EQ(textOf(damaged), "");
}
