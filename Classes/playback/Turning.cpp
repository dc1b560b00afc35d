// Turns the players' eyes to where they are looking.

#include "platform/Random.h"
#include "playback/Facing.h"
#include "playback/GameLayer.h"

using namespace platform;
using enum TicStatus;

namespace {

// Each look gets its own sequence, timed in shares of the tic: 1.0 for FIXED and KEEPER, 0.9 for
// PASSING and 0.8 for RUNNING. Keep a sum at 1 or below, or the eyes are still moving when the
// next tic turns them.
void ballPlayerRotationAction(Node& eyes, facing::BallPlayerLook look) {
    using enum facing::BallPlayerLook::Manner;
    const float T = ticLength();
    // The side is drawn once, when the lambda is made, so the glances of one sequence stay in
    // step: 15 and then -30 swing the eyes from 15 degrees on one side to 15 on the other.
    const auto glance = [T, side = randomSign()](float share, float degrees) {
        return rotateBy(share * T, degrees * side);
    };
    const auto settle = [&](float share) { return rotateTo(share * T, look.angle); };

    switch (look.manner) {
    case FIXED:
        eyes.setRotation(look.angle);
        eyes.run(sequence(settle(0.2f), glance(0.2f, 15), glance(0.4f, -30), settle(0.2f)));
        break;
    // After settling, -40 and then 20 leave the eyes 20 degrees off the angle, on the side
    // opposite the first glance.
    case PASSING: eyes.run(sequence(glance(0.2f, 20), settle(0.4f), glance(0.2f, -40), glance(0.1f, 20))); break;
    case KEEPER:
        eyes.run(sequence(settle(0.4f), glance(0.1f, 20), glance(0.2f, -40), delay(0.1f * T), settle(0.2f)));
        break;
    case RUNNING: eyes.run(sequence(glance(0.2f, 30), glance(0.3f, -60), settle(0.3f))); break;
    }
}

void normalPlayerRotationAction(Node& eyes, const tic& now, const facing::Onlooker& player, float angle) {
    const float T = ticLength();
    if (isShootOut(now.curr) || isOneOf(now.curr, STOP_CORNER_KICK, STOP_FREE_KICK)) {
        // At a set piece the eyes jump to the angle; no action is run.
        eyes.setRotation(angle);
    } else if (player.index == KEEPER_INDEX) {
        const float swing = 15 * randomSign();
        eyes.run(sequence(rotateTo(0.4f * T, angle), rotateBy(0.2f * T, swing), rotateBy(0.2f * T, -2 * swing),
                          rotateTo(0.2f * T, angle)));
    } else {
        // The higher the alertness, the sooner the player has turned. The sway then takes the last
        // fifth of a tic.
        const float turn = 0.8f * T - facing::alertness(player.entry.cell(), now.ball()) / MatchSettings::s_var;
        eyes.run(sequence(rotateTo(turn, angle), rotateBy(0.2f * T, player.sway)));
    }
}

// This runs for 2.6 tics, which works only because turnPlayers leaves the eyes alone in the two
// tics after the goal.
void goalPlayerRotationAction(Node& eyes, float angle) {
    const float T = ticLength(), swing = randomBelow(91) - 45;
    eyes.run(sequence(rotateTo(T, angle), rotateBy(0.4f * T, swing), rotateBy(0.6f * T, -2 * swing),
                      rotateTo(0.6f * T, angle)));
}

/// 15 to 30 degrees either way.
float drawSway() {
    // A draw of 0 gives -15 and a draw of 1 gives 16, so no sway is smaller than 15 degrees.
    const int drawn = randomBelow(31) - 15;
    return drawn > 0 ? drawn + 15 : drawn - 15;
}

void turn(Node& eyes, const PitchGrid& pitch, const PlayedTic& tics, const PlayerOnPitch& player) {
    const tic& now = tics.now;
    const bool hasBall = player.side == now.attack && player.index == now.bi;
    if (now.curr == STOP_KICK_OFF) {
        eyes.setRotation(facing::upfield(tics.index));
    } else if (now.curr == CONNECT_GOAL_IN) {
        // Everyone but the scorer gets no new turn in this tic.
        if (hasBall)
            goalPlayerRotationAction(eyes, facing::towards(pitch, player.side, player.entry.cell(), CENTRE_SPOT));
    } else {
        const facing::Onlooker onlooker{player.side, player.index, player.entry, drawSway()};
        if (!hasBall)
            normalPlayerRotationAction(eyes, now, onlooker, facing::offTheBall(pitch, tics, onlooker));
        else if (const auto look = facing::onTheBall(pitch, tics, onlooker, dribbleStatus))
            ballPlayerRotationAction(eyes, *look);
    }
}

} // namespace

void GameLayer::turnPlayers(const PlayedTic& tics) {
    // The scorer's turn lasts through the celebration.
    if (isOneOf(tics.now.curr, CONNECT_GOAL_IN_NEXT1, CONNECT_GOAL_IN_NEXT2))
        return;

    const PitchGrid pitch = pitchGrid();
    forEachPlayer(tics.now, [&](const PlayerOnPitch& player) {
        if (const Ref<Sprite> eyes = eyesOf(player.side, player.index))
            turn(*eyes, pitch, tics, player);
    });
}
