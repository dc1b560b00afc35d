#pragma once

#include "model/Cell.h"
#include "model/TeamType.h"
#include "model/TicStatus.h"

#include <array>
#include <vector>

/// Where one player stands in a tic.
struct teamPlayer {
    int x = 0, y = 0;
    /// His position code.
    int p = 0;

    Cell cell() const { return {x, y}; }
    /// The server parks a player who has left the pitch one column behind a goal line.
    bool isParked() const { return x == grid::LEFT_GOAL_LINE - 1 || x == grid::RIGHT_GOAL_LINE + 1; }
    bool operator==(const teamPlayer&) const = default;
};

/// A substitution, by team index.
struct icp {
    TeamType team = TeamType::NONE;
    int in = NOBODY, out = NOBODY;

    bool operator==(const icp&) const = default;
};

/// A position change: the player's team index and his new position code.
struct icl {
    TeamType team = TeamType::NONE;
    int player = NOBODY, position = 0;

    bool operator==(const icl&) const = default;
};

/// One step of the match, 15 seconds of match time. Players are named by team index, and any index may name nobody.
struct tic {
    int ballX = CENTRE_SPOT.x, ballY = CENTRE_SPOT.y;
    TicStatus prev = TicStatus::UNKNOWN;
    /// Always home or away. In a stoppage it is the side that restarts play.
    TeamType attack = TeamType::HOME;
    std::vector<teamPlayer> away, home;
    TicStatus next = TicStatus::UNKNOWN, curr = TicStatus::UNKNOWN;
    /// The ball player, of the attacking side, and the defender, of the other.
    int bi = NOBODY, di = NOBODY;
    /// Home and away team spirit.
    int hts = 0, ats = 0;

    TeamType changeTacticsTeam = TeamType::NONE;
    int changeTacticsStyle = 1, changeTacticsPass = 1, changeTacticsPenet = 1;
    int changeTacticsDef = 1, changeTacticsOffside = 1, changeTacticsDist = 1;

    TeamType changeKickerTeam = TeamType::NONE;
    int changeKickerCap = NOBODY, changeKickerPlay = NOBODY, changeKickerTarget = NOBODY, changeKickerAcb = NOBODY;
    int changeKickerCa1 = NOBODY, changeKickerCa2 = NOBODY, changeKickerCa3 = NOBODY;
    int changeKickerFLeft = NOBODY, changeKickerFRight = NOBODY, changeKickerFLong = NOBODY;
    int changeKickerCLeft = NOBODY, changeKickerCRight = NOBODY, changeKickerP1 = NOBODY;

    TeamType injuryTeam = TeamType::NONE;
    int injuryIpi = NOBODY;

    std::vector<::icp> icp;
    std::vector<::icl> icl;

    Cell ball() const { return {ballX, ballY}; }
    TeamType defence() const { return opponentOf(attack); }
    const std::vector<teamPlayer>& players(TeamType side) const { return side == TeamType::HOME ? home : away; }

    /// In the order of the committed tactics.
    std::array<int, 6> changedTactics() const {
        return {changeTacticsStyle, changeTacticsPass,    changeTacticsPenet,
                changeTacticsDef,   changeTacticsOffside, changeTacticsDist};
    }
    /// In the order of the committed set-piece roles.
    std::array<int, 13> changedRoles() const {
        return {changeKickerCap,   changeKickerPlay,   changeKickerTarget, changeKickerAcb,    changeKickerCa1,
                changeKickerCa2,   changeKickerCa3,    changeKickerFLeft,  changeKickerFRight, changeKickerFLong,
                changeKickerCLeft, changeKickerCRight, changeKickerP1};
    }

    bool operator==(const tic&) const = default;
};
