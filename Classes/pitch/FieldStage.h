#pragma once

#include "playback/GameLayer.h"

/// The kinds of tic in which the outfield players behave differently.
enum class FieldPlay {
    SHOT_RUN_IN,
    SHOT_FOLLOW_THROUGH,
    RESTART_PLACEMENT,
    OFFSIDE,
    BREAK_THROUGH,
    TACKLE_OR_BLOCK,
    FOUL,
    WALK_OFF,
    DRIBBLE,
    DUEL,
    PASS,
    OTHER,
    STANDSTILL
};

FieldPlay fieldPlayOf(const tic& now, bool dribbling);

/// Moves the outfield players for one tic. Each rule gives a part to the few who are involved; the rest just run.
class FieldStage {
public:
    FieldStage(GameLayer& layer, const PlayedTic& tics)
        : _layer(layer), _tics(tics), _before(tics.before), _now(tics.now), _flight(layer._ballMoveTime),
          _rest(layer._ballRestTime) {}

    void play() const;

private:
    using Action = platform::Action;
    using Player = const PlayerOnPitch&;

    void forEachOutfielder(void (FieldStage::*rule)(Player) const) const;
    void walkOff() const;

    // Open play.
    void inDribble(Player player) const;
    void inBreakThrough(Player player) const;
    void inDuel(Player player) const;
    void inPass(Player player) const;
    void inOtherPlay(Player player) const;

    // Reactions to shots, tackles and offences.
    void beforeShot(Player player) const;
    void afterShot(Player player) const;
    void atOffside(Player player) const;
    void inTackleOrBlock(Player player) const;
    void atFoul(Player player) const;
    Action shootersTwist() const;
    Action winningTheBall(Player winner) const;
    Action losingTheBall(Player loser) const;
    Action foulGoingForward(Player player) const;
    Action foulGoingBack(Player player) const;

    bool hasBall(Player player) const { return player.side == _now.attack && player.index == _now.bi; }
    bool hadBall(Player player) const { return player.side == _before.attack && player.index == _before.bi; }
    bool isDefender(Player player) const { return player.side != _now.attack && player.index == _now.di; }

    platform::Point placeOf(Player player) const { return _layer.pointOf(player.entry.cell()); }
    Action toHisCell(Player player, float duration) const { return platform::moveTo(duration, placeOf(player)); }
    /// He watches the ball that he has just played before he moves on.
    Action lateStart(Player player) const {
        return platform::sequence(platform::delay(0.4f * _ticLength), toHisCell(player, 0.6f * _ticLength));
    }
    void justRun(Player player) const { _layer.normalPlayerMovement(player, _now.attack, _before.attack); }

    GameLayer& _layer;
    const PlayedTic& _tics;
    const tic &_before, &_now;
    /// The seconds of the tic, of the ball's flight in it, and of what is left after that.
    const float _ticLength = ticLength(), _flight, _rest;
};
