#include "playback/Facing.h"

#include "model/TicList.h"

#include <algorithm>
#include <numbers>

using enum TicStatus;

namespace facing {
namespace {

/// On the tic that ends a period, ends have already been changed.
bool homePlaysRightwards(int index) {
    return index < end1stHalf || (index >= end2ndHalf && index < end1stExHalf);
}

Cell goalAttackedBy(TeamType side, int index) {
    const bool rightwards = homePlaysRightwards(index) == (side == TeamType::HOME);
    return {rightwards ? grid::RIGHT_GOAL_LINE : grid::LEFT_GOAL_LINE, grid::MIDDLE_ROW};
}

/// Before a pushed shot he may well have his back to goal.
Cell shootersTarget(const PlayedTic& tics, const Onlooker& player) {
    return tics.now.next == SHOOT_PUSH && player.sway < 0 ? CENTRE_SPOT : goalAttackedBy(player.side, tics.index);
}

/// The three ways of standing, by a player's place across his line.
enum Stance { LEFT_SIDED, RIGHT_SIDED, CENTRAL };

Stance stanceOf(int positionCode) {
    constexpr std::array BY_PLACE{RIGHT_SIDED, CENTRAL, LEFT_SIDED, LEFT_SIDED, RIGHT_SIDED, RIGHT_SIDED, LEFT_SIDED};
    return positionCode > KEEPER_CODE ? BY_PLACE[positionCode % 7] : CENTRAL;
}

/// Only roughly at the ball, so that a line of players does not turn as one.
float roughlyAtTheBall(const PlayedTic& tics, const Onlooker& player) {
    struct Angles {
        std::array<float, 3> home, away;
    };
    // By where the ball is: above, level or below, then left, level or right. Then by stance.
    constexpr Angles ANGLES[3][3]{
        {{{-135, -165, -150}, {45, 15, 30}}, {{-90, -90, -90}, {90, 90, 90}}, {{-45, -15, -30}, {135, 165, 150}}},
        {{{-180, -180, -180}, {0, 0, 0}}, {{-15, 15, 0}, {15, -15, 0}}, {{0, 0, 0}, {-180, -180, -180}}},
        {{{165, 135, 150}, {-15, -45, -30}}, {{90, 90, 90}, {-90, -90, -90}}, {{15, 45, 30}, {-165, -135, -150}}}};
    constexpr Angles ON_THE_BALL_AFTER_CHANGING_ENDS{{-165, 165, 180}, {165, -165, 180}};

    const Cell ball = tics.now.ball(), cell = player.entry.cell();
    const auto third = [](int ours, int theirs) { return 1 + (theirs > ours) - (theirs < ours); };
    const Angles& angles = ball == cell && !homePlaysRightwards(tics.index)
                               ? ON_THE_BALL_AFTER_CHANGING_ENDS
                               : ANGLES[third(cell.y, ball.y)][third(cell.x, ball.x)];
    return (player.side == TeamType::HOME ? angles.home : angles.away)[stanceOf(player.entry.p)];
}

bool isInOwnHalf(TeamType side, int column, int index) {
    const bool betweenPeriods =
        index == end1stHalf || index == end2ndHalf || index == end1stExHalf || index >= end2ndExHalf;
    const bool attacksRight = goalAttackedBy(side, index).x == grid::RIGHT_GOAL_LINE;
    return !betweenPeriods && (attacksRight ? column < grid::HALFWAY : column > grid::HALFWAY);
}

/// While their side builds up, the forwards look where they mean to run, and in midfield they do so every other tic.
bool looksForARun(const PlayedTic& tics, const Onlooker& player) {
    constexpr int LAST_FORWARD_CODE = 7;
    if (player.side != tics.now.attack || player.entry.p <= KEEPER_CODE || player.entry.p > LAST_FORWARD_CODE)
        return false;
    const int column = tics.now.ballX;
    const bool inMidfield = std::min(std::abs(column), std::abs(grid::RIGHT_GOAL_LINE - column)) > 10;
    return isInOwnHalf(player.side, column, tics.index) || (inMidfield && tics.index % 2 == 0);
}

/// Turns a backward look right round.
float foldedUpfield(float angle, int index) {
    const bool backwards = homePlaysRightwards(index) ? std::abs(angle) > 90 : angle != 0 && std::abs(angle) < 90;
    return backwards ? angle - std::copysign(180.f, angle) : angle;
}

/// A keeper never turns his back on the play.
float withinKeepersView(float angle, int index) {
    if (homePlaysRightwards(index))
        return std::clamp(angle, -90.f, 90.f);
    return angle != 0 && std::abs(angle) < 90 ? std::copysign(90.f, angle) : angle;
}

/// Everybody looks at the tunnel when a period ends. In a shoot-out the keepers face all the others.
std::optional<float> outOfPlay(TicStatus status, const Onlooker& player) {
    const bool home = player.side == TeamType::HOME;
    if (isPeriodEnd(status))
        return home ? 90 : -90;
    if (isShootOut(status))
        return home == (player.entry.p == KEEPER_CODE) ? 180 : 0;
    return {};
}

float fromTheCornerFlag(TeamType side, Cell ball) {
    // Top then bottom, left then right.
    constexpr float HOME[2][2]{{75, 115}, {-75, -115}}, AWAY[2][2]{{-115, -75}, {115, 75}};
    return (side == TeamType::HOME ? HOME : AWAY)[ball.y != grid::TOP_TOUCH_LINE][ball.x != grid::LEFT_GOAL_LINE];
}

std::optional<float> overADeadBall(const PitchGrid& pitch, const PlayedTic& tics, const Onlooker& player) {
    switch (tics.now.curr) {
    case STOP_CORNER_KICK: return fromTheCornerFlag(player.side, tics.now.ball());
    case ATTACK_OFFSIDE:
    case STOP_PENALTY_KICK: return upfield(tics.index);
    case STOP_FREE_KICK: return towards(pitch, player.side, tics.now.ball(), goalAttackedBy(player.side, tics.index));
    default: return outOfPlay(tics.now.curr, player);
    }
}

float withoutLimits(const PitchGrid& pitch, const PlayedTic& tics, const Onlooker& player) {
    constexpr int FIRST_BACK_LINE_CODE = 29;
    if (const std::optional<float> angle = outOfPlay(tics.now.curr, player))
        return *angle;
    if (tics.now.curr == ATTACK_OFFSIDE && player.entry.p >= FIRST_BACK_LINE_CODE)
        return upfield(tics.index);
    if (isShot(tics.now.next) && player.side == tics.next.attack && player.index == tics.next.bi)
        return towards(pitch, player.side, tics.now.ball(), shootersTarget(tics, player));

    const float angle = roughlyAtTheBall(tics, player);
    return looksForARun(tics, player) ? foldedUpfield(angle, tics.index) : angle;
}

} // namespace

float upfield(int index) {
    return homePlaysRightwards(index) ? 0 : 180;
}

float towards(const PitchGrid& pitch, TeamType side, Cell from, Cell to) {
    const float behindHim = std::fmod(pitch.direction(to, from) * 180 / std::numbers::pi_v<float> + 360, 360.f);
    if (side == TeamType::HOME)
        return 180 - behindHim;
    return behindHim > 180 ? 360 - behindHim : -behindHim;
}

float offTheBall(const PitchGrid& pitch, const PlayedTic& tics, const Onlooker& player) {
    const float angle = withoutLimits(pitch, tics, player);
    return player.index == KEEPER_INDEX ? withinKeepersView(angle, tics.index) : angle;
}

float alertness(Cell player, Cell ball) {
    const float cells = distance(player, ball);
    if (cells < 5)
        return 0.3f;
    if (cells < 15)
        return 0.2f;
    return cells < 30 ? 0.1f : 0;
}

std::optional<BallPlayerLook> onTheBall(const PitchGrid& pitch, const PlayedTic& tics, const Onlooker& player,
                                        bool dribbling) {
    using enum BallPlayerLook::Manner;
    const tic& now = tics.now;
    const bool keeper = player.index == KEEPER_INDEX;

    if (const std::optional<float> angle = overADeadBall(pitch, tics, player))
        return {{FIXED, keeper ? upfield(tics.index) : *angle}};
    if (isPassOrCross(now.curr) && !dribbling)
        return {{PASSING, towards(pitch, player.side, now.ball(), tics.next.ball())}};
    if (isShot(now.curr))
        return {};
    if (keeper)
        return {{KEEPER, upfield(tics.index)}};
    const Cell target = isShot(now.next) ? shootersTarget(tics, player) : tics.next.ball();
    return {{RUNNING, towards(pitch, player.side, now.ball(), target)}};
}

} // namespace facing
