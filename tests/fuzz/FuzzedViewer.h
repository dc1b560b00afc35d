#pragma once

#include "standins/server/Wire.h"
#include "support/Viewing.h"

#include <span>

/// The running viewer that all inputs of a fuzz target share. It is fed directly: the network would only slow it down.
class FuzzedViewer {
public:
    /// For the target's main thread, once libFuzzer has begun.
    static FuzzedViewer& instance();

    /// Leaves the last match and begins one from this set-up reply. False when the reply is refused.
    bool setUp(const std::string& reply);
    /// A packet of these tics, as JSON objects with commas between them, made up to length with final whistles.
    std::string packetOf(std::string_view tics) const;
    /// Plays the match that has been read. Aborts unless it ends for the host exactly once, with every node in place.
    void playOut();

    GameLayer& layer() { return *_layer; }

    const standin::Match match = standin::generateMatch(standin::DERBY);
    const std::string goodReply = standin::setupReply(match);
    /// The first few tics of the match.
    const std::string goodTics;

private:
    FuzzedViewer();

    Viewing _viewing;
    platform::Ref<GameLayer> _layer;
};

/// These tics as `packetOf` takes them.
std::string ticObjects(std::span<const standin::Tic> tics);

/// Aborts, for libFuzzer to keep the input, unless the condition holds.
void require(bool condition, const char* what);
