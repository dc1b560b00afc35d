#pragma once

#include <chrono>

namespace standin {

/// The moments in a viewer's conversation with the servers.
enum class Step {
    SetupRequest,
    ReplayTicsRequest,
    PictureRequest,
    /// The game server takes a connection. With nothing to send yet, it can only be late, deaf or gone.
    Accept,
    Login,
    Management,
};

/// What becomes of an answer. A management command that meets Silence, HangUp or Reset is lost: it changes nothing.
enum class Mishap {
    /// It comes after `Fault::delay`.
    Delay,
    /// It waits for `Servers::release`.
    Hold,
    /// It comes in pieces, the first ones a single byte each.
    Split,
    /// Its body is garbled, but as long as announced.
    Corrupt,
    /// The server hangs up half-way through its body.
    Truncate,
    /// It never comes, and the connection stays open.
    Silence,
    HangUp,
    Reset,
};

struct Fault {
    static constexpr int ALWAYS = 0;

    Step step = Step::Login;
    Mishap mishap = Mishap::Silence;
    /// Strikes the nth time that the step comes round after the fault was set, or every time for `ALWAYS`.
    int nth = 1;
    std::chrono::milliseconds delay{50};
};

} // namespace standin
