#pragma once

#include "support/Viewing.h"

#include <future>

/// Watches a match frame by frame, and holds it to what must be true of any match whatever happens to it. A breach is
/// a test failure, and ends the watching.
class Spectator {
public:
    explicit Spectator(Viewing& viewing) : _viewing(viewing) {}
    ~Spectator();

    /// Launches the viewer and lets it kick off as soon as it can, as a host would.
    void takeSeat();
    /// False once the host has been told of the end or of an error, or something is wrong.
    bool watchFrame(float seconds);
    /// Hands a change to the viewer on a thread of its own.
    void manage(std::vector<int> formation, std::vector<int> tactics = {});
    /// Lets the engine run on for a while, in which nothing more must reach the host.
    void lingerAfterTheEnd();

private:
    void letTheServerKeepUp();
    void checkNodes();
    void checkPlayedTic(int index);

    Viewing& _viewing;
    std::future<void> _change;
    float _secondsSinceATic = 0;
};
