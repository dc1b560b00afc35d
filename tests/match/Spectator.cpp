/*
 * Drives a viewer through a match one frame at a time and reports broken rules as test failures. A
 * frame first waits for a pending change, except at half time, then advances the engine, then
 * checks the scene tree and, once a tic has been played, the score and the players on show.
 * Changes run on a second thread, and the future that holds one ties that thread to the frame
 * loop. The tic vector has a mutex, which the helpers that walk it hold.
 */
#include "match/Spectator.h"

#include "platform/Director.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;
using namespace std::chrono_literals;

namespace {

/// A full pitch has about 180 nodes, and a busy tic about 100 actions.
constexpr std::size_t MOST_NODES = 300, MOST_ACTIONS = 200;
/// The viewer itself gives up on a kick-off after 32 seconds.
constexpr float LONGEST_LULL = 60;

struct Census {
    std::size_t nodes = 0, actions = 0;
    bool allFinite = true;

    void count(const Node& node) {
        ++nodes;
        actions += node.runningActions();
        // One NaN or infinity makes the whole sum non-finite, so a single test covers all four
        // values.
        allFinite &= std::isfinite(node.position().x + node.position().y + node.scale() + node.rotation());
        for (const Ref<Node>& child : node.children())
            count(*child);
    }
};

// Recounts the goals from the tics themselves, with index included. With a HOME goal at tic 12 and
// one by the other side at tic 30, index 29 gives {1, 0} and index 30 gives {1, 1}.
std::pair<int, int> goalsUpTo(int index) {
    std::pair<int, int> goals;
    const std::lock_guard lock(TicList::_ticMutex);
    for (int i = 0; i <= index; ++i)
        if (const tic& played = TicList::_vecTics[i]; played.curr == TicStatus::CONNECT_GOAL_IN)
            ++(played.attack == TeamType::HOME ? goals.first : goals.second);
    return goals;
}

bool myChangeLiesAhead() {
    const std::lock_guard lock(TicList::_ticMutex);
    return std::any_of(TicList::_vecTics.begin() + TicList::currTicInt, TicList::_vecTics.end(),
                       [](const tic& step) { return MatchSettings::isMyTeam(step.changeTacticsTeam); });
}

} // namespace

// The match must end here, before the members go: the destructor of a future from std::async
// blocks until its thread has finished.
Spectator::~Spectator() {
    // A change that is still waiting returns when the match goes.
    _viewing.end();
}

void Spectator::takeSeat() {
    // An end noted in an earlier sitting would make watchFrame return false at once.
    _viewing.host.forget();
    ASSERT_TRUE(_viewing.setUp());
    MatchSettings::actualStart = MatchSettings::closePMV = true;
}

bool Spectator::watchFrame(float seconds) {
    letTheServerKeepUp();
    const int before = TicList::ticCount;
    // Read before the frame, which may clear the flag. A tic played in that same frame is neither
    // checked nor counted as the end of a lull.
    const bool wasRunning = !MatchFlags::m_bScheduleFirstKickOff;
    Viewing::frame(seconds);

    checkNodes();
    _secondsSinceATic += seconds;
    if (wasRunning && TicList::ticCount != before) {
        _secondsSinceATic = 0;
        checkPlayedTic(TicList::currTicInt);
    }
    EXPECT_LT(_secondsSinceATic, LONGEST_LULL) << "play is stuck on tic " << TicList::currTicInt;
    return !testing::Test::HasFailure() && _viewing.host.noted(&HostNotes::ends) == 0 && MatchFlags::alertClose;
}

void Spectator::manage(std::vector<int> formation, std::vector<int> tactics) {
    // A valid future is a change not yet collected, so a further request is dropped, not queued.
    if (!_change.valid() && !interruptGaugeOn)
        _change = std::async(std::launch::async, Interrupts::setInterruptData, formation, tactics, std::vector<int>{});
}

/// Frames run far faster than a server answers, so they wait for it; but a packet held for half time waits for them.
void Spectator::letTheServerKeepUp() {
    if (!_change.valid() || MatchFlags::m_bExecHalfTime)
        return;
    ASSERT_EQ(_change.wait_for(120s), std::future_status::ready) << "the host's thread is stuck";
    // This leaves the future invalid, which lets manage accept the next change.
    _change.get();
    // The watchdog reports success as soon as it has sent the command again.
    const std::vector<int> states = _viewing.host.noted(&HostNotes::interruptStates);
    if (states.back() == static_cast<int>(InterruptState::APPLIED) && MatchFlags::alertClose)
        EXPECT_TRUE(eventually(myChangeLiesAhead));
}

void Spectator::checkNodes() {
    Census census;
    census.count(*Director::instance().runningScene());
    if (!census.allFinite || census.nodes > MOST_NODES || census.actions > MOST_ACTIONS)
        ADD_FAILURE() << "on tic " << TicList::currTicInt << ": " << census.nodes << " nodes, " << census.actions
                      << " actions, " << (census.allFinite ? "all finite" : "something not finite");
}

void Spectator::checkPlayedTic(int index) {
    SCOPED_TRACE("tic " + std::to_string(index));
    EXPECT_EQ(_viewing.host.noted(&HostNotes::scores).back(), goalsUpTo(index));

    const TicCopy now = TicList::ticAt(index);
    // The score is compared on every tic that gets here, the players only at restarts.
    if (!isRestart(now->curr))
        return;
    const GameLayer& layer = _viewing.layer();
    EXPECT_TRUE(layer._ballSprite->isVisible());
    for (const TeamType side : HOME_THEN_AWAY)
        for (int player = 0; player < STARTERS; ++player) {
            const Node* token = layer.tokenOf(side, player);
            // A parked player may have a hidden token or none at all; any other player needs a
            // visible one.
            EXPECT_EQ(token && token->isVisible(), !now->players(side)[player].isParked())
                << "player " << player << " of side " << static_cast<int>(side);
        }
}

void Spectator::lingerAfterTheEnd() {
    Director::instance().resume();
    // These frames add up to 40 seconds of engine time.
    for (int frame = 0; frame < 400; ++frame)
        Viewing::frame(0.1f);
    letTheServerKeepUp();
}
