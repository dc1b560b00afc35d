/*
 * Picks the planned fault that strikes an answer and sends the answer damaged to match. A caller
 * first counts the step with faultAt, then hands the result to answer, whose false means that the
 * connection should carry no more. The mutex guards the plans but is not held while sending, so
 * another thread can release an answer that is on hold.
 */
#include "standins/server/net/Saboteur.h"

#include <algorithm>

namespace standin {
namespace {

constexpr std::chrono::milliseconds MOMENT{2};

/// The first bytes go singly, so that even a frame's length arrives in pieces.
bool sendInPieces(Connection& connection, std::string_view bytes) {
    constexpr int SINGLE_BYTES = 6;
    // Adding one keeps the chunk above zero for fewer than five bytes. For 100 bytes it is 21: six
    // single bytes, four chunks of 21 and a last one of 10.
    const std::size_t chunk = bytes.size() / 5 + 1;
    for (int piece = 0; !bytes.empty(); ++piece) {
        const std::string_view part = bytes.substr(0, piece < SINGLE_BYTES ? 1 : chunk);
        if (!connection.staysOpenFor(MOMENT) || !connection.send(part))
            return false;
        bytes.remove_prefix(part.size());
    }
    return true;
}

std::string garbled(std::string bytes) {
    for (char& byte : bytes)
        byte = static_cast<char>(~byte);
    return bytes;
}

} // namespace

void Saboteur::plan(const Fault& fault) {
    const std::scoped_lock lock(_mutex);
    _plans.push_back({fault});
}

void Saboteur::release() {
    const std::scoped_lock lock(_mutex);
    _plans.clear();
}

std::optional<Fault> Saboteur::faultAt(Step step) {
    const std::scoped_lock lock(_mutex);
    std::optional<Fault> striking;
    // The count goes up before ALWAYS is tested, because isHolding relies on a count above zero.
    // If two plans strike at once, the later one wins.
    for (Plan& plan : _plans)
        if (plan.fault.step == step && (++plan.seen == plan.fault.nth || plan.fault.nth == Fault::ALWAYS))
            striking = plan.fault;
    return striking;
}

bool Saboteur::isHolding(Step step) {
    const std::scoped_lock lock(_mutex);
    return std::ranges::any_of(_plans, [&](const Plan& plan) {
        return plan.fault.step == step && plan.fault.mishap == Mishap::Hold && plan.seen > 0;
    });
}

bool Saboteur::answer(Connection& connection, const std::optional<Fault>& fault,
                      const std::function<Answer()>& compose) {
    if (fault && fault->mishap == Mishap::Silence)
        return true;
    if (fault && (fault->mishap == Mishap::HangUp || fault->mishap == Mishap::Reset)) {
        connection.end(fault->mishap == Mishap::Reset ? Ending::Reset : Ending::HangUp);
        return false;
    }

    // Silence, HangUp and Reset have returned by now, so under them nothing that compose would
    // change is touched.
    const auto [head, body] = compose();
    if (!fault)
        return connection.send(head + body);
    switch (fault->mishap) {
    case Mishap::Delay: return connection.staysOpenFor(fault->delay) && connection.send(head + body);
    case Mishap::Split: return sendInPieces(connection, head + body);
    case Mishap::Corrupt: return connection.send(head + garbled(body));
    case Mishap::Truncate: connection.send(head + body.substr(0, body.size() / 2)); return false;
    default:
        // A hold ends when release clears the plans or when the connection closes. The answer was
        // composed before the wait, so it does not show what changed meanwhile.
        while (isHolding(fault->step))
            if (!connection.staysOpenFor(MOMENT))
                return false;
        return connection.send(head + body);
    }
}

} // namespace standin
