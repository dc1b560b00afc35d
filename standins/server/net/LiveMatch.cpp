/*
 * Keeps one match that several threads read while its manager's commands rewrite it. A command
 * becomes an instruction in a growing list, and the match is generated again from its options and
 * that whole list, so earlier changes survive later ones. Readers get a copy taken under the
 * mutex.
 */
#include "standins/server/net/LiveMatch.h"

#include <algorithm>

namespace standin {
namespace {

/// Renumbers a change that was written before its author saw this substitution.
void renumber(Change& change, const Substitution& unseen) {
    // The two players trade places, so both directions matter: with 3 out and 14 in, a 3 becomes
    // 14 and a 14 becomes 3.
    const auto follow = [&](int& index) {
        index = index == unseen.out ? unseen.in : index == unseen.in ? unseen.out : index;
    };
    for (Substitution& swap : change.substitutions) {
        follow(swap.out);
        follow(swap.in);
    }
    for (PositionChange& move : change.positions)
        follow(move.player);
    if (change.roles)
        std::ranges::for_each(*change.roles, follow);
}

} // namespace

LiveMatch::LiveMatch(const Match& match, int margin) : _original(match), _margin(margin), _current(match) {}

Match LiveMatch::current() const {
    const std::scoped_lock lock(_mutex);
    return _current;
}

std::string LiveMatch::packet() const {
    const std::optional<std::string> text = _packetOverride.copy();
    return text ? *text : ticPacket(current().tics);
}

void LiveMatch::restart() {
    const std::scoped_lock lock(_mutex);
    _current = _original;
    _instructions.clear();
    // With no last command, the same command counts as new after a restart.
    _lastCommand.reset();
}

void LiveMatch::manage(const Command& command) {
    const std::scoped_lock lock(_mutex);
    if (command == _lastCommand)
        return;
    _lastCommand = command;

    const int length = static_cast<int>(_current.tics.size());
    const int lastSeen = std::clamp(command.lastTic, 0, length);
    // The tic before the change announces it in its "next", so that one lies beyond the margin too.
    Instruction instruction{lastSeen + _margin + 2, command.change};
    // With a lastTic of 40 and a margin of 3, the change is set for tic 45, and its side's
    // substitutions from tic 41 on are followed in the order they happen.
    for (int index = lastSeen + 1; index < length; ++index) {
        const std::optional<Change>& pending = _current.tics[index].change;
        if (pending && pending->side == command.change.side)
            for (const Substitution& unseen : pending->substitutions)
                renumber(instruction.change, unseen);
    }
    _instructions.push_back(instruction);
    _current.tics = generateMatch(_current.options, _instructions).tics;
}

} // namespace standin
