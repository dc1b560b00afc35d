#pragma once

#include "model/TeamType.h"

#include <string>
#include <string_view>

/// What happens in a tic. The names are the server's, spelling included.
enum class TicStatus : int {
    /// A name that the server sent and we do not know.
    UNKNOWN = 0,

    ATTACT_DRIBBLE = 1,
    ATTACT_SHORT_PASS = 2,
    ATTACT_THROUGH_PASS = 3,
    ATTACT_LOBBING_THROUGH_PASS = 4,
    ATTACT_LONG_PASS = 5,
    ATTACT_LONG_LONG_PASS = 6,

    DEFENCE_TACKLE = 100,
    DEFENCE_BLOCKING = 101,

    BREAK_TACKLE = 200,
    BREAK_DRIBBLE = 201,
    BREAK_KILL_PASS = 202,
    BREAK_CROSS = 203,
    DRIBBLE_ALONE = 204,
    DRIBBLE_FORWARD = 205,
    DRIBBLE_CROSS = 206,

    SHOOT_GENERAL = 300,
    SHOOT_SPEED = 301,
    SHOOT_LOBBING = 302,
    SHOOT_TURNNING = 303,
    SHOOT_HEADING = 304,
    SHOOT_DIVING = 305,
    SHOOT_MID_RANGE = 306,
    SHOOT_PUSH = 307,
    SHOOT_VOLLEY = 308,

    ATTACK_FOUL = 400,
    ATTACK_YELLOW_CARD = 401,
    ATTACK_RED_CARD = 402,
    ATTACK_OFFSIDE = 403,
    DEFENCE_FOUL = 450,
    DEFENCE_YELLOW_CARD = 451,
    DEFENCE_RED_CARD = 452,

    COMPETE_LOOSE_BALL = 500,
    COMPETE_AERIAL_BALL = 501,
    COMPETE_BODY_BATTLE = 502,

    CONNECT_GOAL_IN = 600,
    CONNECT_DEFENCE_TOUCH_OUT = 601,
    CONNECT_DEFENCE_CLEAR = 602,
    CONNECT_CROSS_BAR = 603,
    CONNECT_GOAL_POST = 604,
    CONNECT_GK_PUNCHING = 605,
    CONNECT_GK_CLEAR = 606,
    CONNECT_GK_SHOOTING_BALL_CATCH = 607,
    CONNECT_GK_LOOSE_BALL_CATCH = 608,
    CONNECT_GK_AERIAL_BALL_CATCH = 609,
    CONNECT_GOAL_LINE_OUT = 610,
    CONNECT_TOUCH_LINE_OUT = 611,
    CONNECT_OVER_CROSS_BAR = 612,
    CONNECT_BESIDE_GOAL_POST = 613,

    STOP_KICK_OFF = 700,
    STOP_GOAL_KICK = 701,
    STOP_CORNER_KICK = 702,
    STOP_THROW_IN = 703,
    STOP_FREE_KICK = 704,
    STOP_PENALTY_KICK = 705,

    CONNECT_GOAL_KICK_NEXT1 = 800,
    CONNECT_GOAL_KICK_NEXT2 = 801,
    CONNECT_GK_CATCH_NEXT1 = 802,
    CONNECT_GK_CATCH_NEXT2 = 803,
    CONNECT_PENALTY_KICK_NEXT1 = 804,
    CONNECT_GOAL_IN_NEXT1 = 805,
    CONNECT_GOAL_IN_NEXT2 = 806,

    END_FIRST_HALF = 900,
    END_SECOND_HALF = 901,
    END_EXTRA_FIRST_HALF = 902,
    END_EXTRA_SECOND_HALF = 903,
    PENALTY_SHOOT_OUT_START = 904,
    PENALTY_SHOOT_OUT_HOME = 905,
    PENALTY_SHOOT_OUT_AWAY = 906,
    PENALTY_SHOOT_OUT_GOAL_IN = 907,
    PENALTY_SHOOT_OUT_NO_GOAL = 908,
    GAME_END = 909,

    INTERRUPT_PLAY = 1000,
};

/// Both ends included.
constexpr bool isBetween(TicStatus status, TicStatus first, TicStatus last) {
    return status >= first && status <= last;
}

template <class... Statuses>
constexpr bool isOneOf(TicStatus status, Statuses... candidates) {
    return ((status == candidates) || ...);
}

/// From a short pass to a very long one.
constexpr bool isPass(TicStatus status) {
    return isBetween(status, TicStatus::ATTACT_SHORT_PASS, TicStatus::ATTACT_LONG_LONG_PASS);
}

constexpr bool isCross(TicStatus status) {
    return isOneOf(status, TicStatus::BREAK_CROSS, TicStatus::DRIBBLE_CROSS);
}

/// Any ball played to a team-mate: a pass, a killer pass or a cross.
constexpr bool isPassOrCross(TicStatus status) {
    return isPass(status) || isCross(status) || status == TicStatus::BREAK_KILL_PASS;
}

constexpr bool isSoloRun(TicStatus status) {
    return isOneOf(status, TicStatus::DRIBBLE_ALONE, TicStatus::DRIBBLE_FORWARD);
}

constexpr bool isDribble(TicStatus status) {
    return status == TicStatus::ATTACT_DRIBBLE || isSoloRun(status);
}

/// The ball player beats his man.
constexpr bool isBreakThrough(TicStatus status) {
    return isOneOf(status, TicStatus::BREAK_TACKLE, TicStatus::BREAK_DRIBBLE);
}

constexpr bool isTackleOrBlock(TicStatus status) {
    return isOneOf(status, TicStatus::DEFENCE_TACKLE, TicStatus::DEFENCE_BLOCKING);
}

/// In open play or from a free kick.
constexpr bool isShot(TicStatus status) {
    return isBetween(status, TicStatus::SHOOT_GENERAL, TicStatus::SHOOT_VOLLEY);
}

constexpr bool isShotOrPenalty(TicStatus status) {
    return isShot(status) || status == TicStatus::CONNECT_PENALTY_KICK_NEXT1;
}

constexpr bool isYellowCard(TicStatus status) {
    return isOneOf(status, TicStatus::ATTACK_YELLOW_CARD, TicStatus::DEFENCE_YELLOW_CARD);
}

constexpr bool isRedCard(TicStatus status) {
    return isOneOf(status, TicStatus::ATTACK_RED_CARD, TicStatus::DEFENCE_RED_CARD);
}

constexpr bool isCard(TicStatus status) {
    return isYellowCard(status) || isRedCard(status);
}

/// With or without a card. An offside is no foul.
constexpr bool isFoul(TicStatus status) {
    return isOneOf(status, TicStatus::ATTACK_FOUL, TicStatus::DEFENCE_FOUL) || isCard(status);
}

constexpr bool isDuel(TicStatus status) {
    return isBetween(status, TicStatus::COMPETE_LOOSE_BALL, TicStatus::COMPETE_BODY_BATTLE);
}

/// A defender deflects or clears.
constexpr bool isDefenderTouch(TicStatus status) {
    return isOneOf(status, TicStatus::CONNECT_DEFENCE_TOUCH_OUT, TicStatus::CONNECT_DEFENCE_CLEAR);
}

constexpr bool isWoodwork(TicStatus status) {
    return isOneOf(status, TicStatus::CONNECT_CROSS_BAR, TicStatus::CONNECT_GOAL_POST);
}

/// The keeper punches or clears.
constexpr bool isKeeperParry(TicStatus status) {
    return isOneOf(status, TicStatus::CONNECT_GK_PUNCHING, TicStatus::CONNECT_GK_CLEAR);
}

constexpr bool isKeeperCatch(TicStatus status) {
    return isBetween(status, TicStatus::CONNECT_GK_SHOOTING_BALL_CATCH, TicStatus::CONNECT_GK_AERIAL_BALL_CATCH);
}

constexpr bool isKeeperAction(TicStatus status) {
    return isKeeperParry(status) || isKeeperCatch(status);
}

/// The ball comes back off a defender, the woodwork or the keeper.
constexpr bool isRebound(TicStatus status) {
    return isDefenderTouch(status) || isWoodwork(status) || isKeeperParry(status);
}

/// Over a goal line or a touch line.
constexpr bool isOutOfPlay(TicStatus status) {
    return isOneOf(status, TicStatus::CONNECT_GOAL_LINE_OUT, TicStatus::CONNECT_TOUCH_LINE_OUT);
}

/// Over the bar or wide of the post.
constexpr bool isOffTarget(TicStatus status) {
    return isOneOf(status, TicStatus::CONNECT_OVER_CROSS_BAR, TicStatus::CONNECT_BESIDE_GOAL_POST);
}

constexpr bool isRestart(TicStatus status) {
    return isBetween(status, TicStatus::STOP_KICK_OFF, TicStatus::STOP_PENALTY_KICK);
}

constexpr bool isPeriodEnd(TicStatus status) {
    return isBetween(status, TicStatus::END_FIRST_HALF, TicStatus::END_EXTRA_SECOND_HALF);
}

constexpr bool isShootOut(TicStatus status) {
    return isBetween(status, TicStatus::PENALTY_SHOOT_OUT_START, TicStatus::PENALTY_SHOOT_OUT_NO_GOAL);
}

/// Scored or missed.
constexpr bool isShootOutKick(TicStatus status) {
    return isOneOf(status, TicStatus::PENALTY_SHOOT_OUT_GOAL_IN, TicStatus::PENALTY_SHOOT_OUT_NO_GOAL);
}

/// Between the server's words and ours.
struct StatusNames {
    /// `UNKNOWN` for any text but an exact name.
    static TicStatus convertStatusToEnum(std::string_view name);
    /// "null" for a code without a name.
    static std::string convertEnumToStatus(TicStatus status);
    /// Anything but "AWAY" is the home side.
    static TeamType convertAttackTeamToEnum(std::string_view attack);
    /// The text of an error popup.
    static std::string convertEnumToErrorMassage(int code);
};
