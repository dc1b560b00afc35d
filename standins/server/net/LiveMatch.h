#pragma once

#include "standins/server/Wire.h"
#include "standins/server/net/Guarded.h"

namespace standin {

/// The match that the servers share, with the changes that its manager has made. Safe to use from any thread.
class LiveMatch {
public:
    LiveMatch(const Match& match, int margin);

    Match current() const;
    /// The text of the whole-match packet.
    std::string packet() const;
    void overridePacket(std::string text) { _packetOverride.set(std::move(text)); }

    void restart();
    /// Plays the rest of the match again with this change. A command that repeats the last one changes nothing: its
    /// sender only missed the answer.
    void manage(const Command& command);

private:
    const Match _original;
    const int _margin;
    Guarded<std::optional<std::string>> _packetOverride;

    mutable std::mutex _mutex;
    Match _current;
    std::vector<Instruction> _instructions;
    std::optional<Command> _lastCommand;
};

} // namespace standin
