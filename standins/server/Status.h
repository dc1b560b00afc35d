#pragma once

#include <string_view>
#include <vector>

namespace standin {

/// What happens in a tic. Each enumerator is spelled as it is on the wire, and its value is the status's code.
enum class Status {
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

constexpr int codeOf(Status status) {
    return static_cast<int>(status);
}

/// Whether `status` lies in the run of codes from `first` to `last`.
constexpr bool isBetween(Status status, Status first, Status last) {
    return first <= status && status <= last;
}

/// The player who had the ball runs with it.
constexpr bool isDribble(Status status) {
    return status == Status::ATTACT_DRIBBLE || isBetween(status, Status::BREAK_TACKLE, Status::BREAK_DRIBBLE) ||
           isBetween(status, Status::DRIBBLE_ALONE, Status::DRIBBLE_FORWARD);
}

/// The ball goes to a team-mate, crosses included.
constexpr bool isPass(Status status) {
    return isBetween(status, Status::ATTACT_SHORT_PASS, Status::ATTACT_LONG_LONG_PASS) ||
           isBetween(status, Status::BREAK_KILL_PASS, Status::BREAK_CROSS) || status == Status::DRIBBLE_CROSS;
}

constexpr bool isShot(Status status) {
    return isBetween(status, Status::SHOOT_GENERAL, Status::SHOOT_VOLLEY);
}

constexpr bool isRestart(Status status) {
    return isBetween(status, Status::STOP_KICK_OFF, Status::STOP_PENALTY_KICK);
}

constexpr bool isPeriodEnd(Status status) {
    return isBetween(status, Status::END_FIRST_HALF, Status::END_EXTRA_SECOND_HALF);
}

/// The wire name; empty for a value that is no status.
std::string_view nameOf(Status status);

/// All 72 statuses, by rising code.
std::vector<Status> allStatuses();

} // namespace standin
