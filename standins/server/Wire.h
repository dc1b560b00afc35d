#pragma once

#include "standins/server/Match.h"

#include <string>
#include <string_view>

namespace standin {

/// What a set-up reply says besides the squads.
struct Venue {
    std::string ip = "127.0.0.1";
    int port = 0;
    int gameNumber = 4711;
    /// Milliseconds since 1970.
    std::int64_t startTime = 1'700'000'000'000;
};

/// The JSON text of the set-up reply, as the manager of `match.options.managedSide` receives it.
std::string setupReply(const Match& match, const Venue& venue = {});

/// The JSON text of the whole-match packet.
std::string ticPacket(const std::vector<Tic>& tics);

/// A zlib stream of the text: the body of a frame, or of the answer to a replay's tics request.
std::string deflated(std::string_view text);

/// The text of a zlib stream, or nothing when it is not one.
std::optional<std::string> inflated(std::string_view body);

/// A whole frame: the big-endian length of the deflated text, then the deflated text.
std::string framed(std::string_view text);

/// The four bytes that announce a body of this length.
std::string frameHeader(std::uint32_t length);

/// What a client asks of the game server.
struct Command {
    enum class Kind { Login = 1, Management = 2 };

    Kind kind = Kind::Login;
    /// For management: the tic on the viewer's screen, and the change.
    int lastTic = 0;
    Change change;

    bool operator==(const Command&) const = default;
};

/// Nothing when the text is not a command. The parts of a change that are malformed are left out of it.
std::optional<Command> parseCommand(std::string_view text);

} // namespace standin
