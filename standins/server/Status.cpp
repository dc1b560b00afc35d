/*
 * Keeps one table that pairs statuses with the spelling of their enumerators. nameOf searches it
 * for a name and allStatuses lists its statuses, so both know exactly what the table holds.
 */
#include "standins/server/Status.h"

#include <algorithm>

namespace standin {
namespace {

// The name views a string literal, which lives as long as the program, so callers may keep what
// nameOf returns.
struct Named {
    Status status;
    std::string_view name;
};

// Writes value and text from one word, so they cannot drift apart: NAMED(GAME_END) gives
// Status::GAME_END and "GAME_END". A misspelt entry does not compile, and renaming an enumerator
// changes its text as well.
#define NAMED(status)                                                                                                  \
    Named {                                                                                                            \
        Status::status, #status                                                                                        \
    }
// The compiler does not check that the table is complete. A status left out would still build, but
// would have an empty name and be absent from allStatuses. One entered twice would be listed
// twice.
constexpr Named STATUSES[] = {
    NAMED(ATTACT_DRIBBLE),
    NAMED(ATTACT_SHORT_PASS),
    NAMED(ATTACT_THROUGH_PASS),
    NAMED(ATTACT_LOBBING_THROUGH_PASS),
    NAMED(ATTACT_LONG_PASS),
    NAMED(ATTACT_LONG_LONG_PASS),
    NAMED(DEFENCE_TACKLE),
    NAMED(DEFENCE_BLOCKING),
    NAMED(BREAK_TACKLE),
    NAMED(BREAK_DRIBBLE),
    NAMED(BREAK_KILL_PASS),
    NAMED(BREAK_CROSS),
    NAMED(DRIBBLE_ALONE),
    NAMED(DRIBBLE_FORWARD),
    NAMED(DRIBBLE_CROSS),
    NAMED(SHOOT_GENERAL),
    NAMED(SHOOT_SPEED),
    NAMED(SHOOT_LOBBING),
    NAMED(SHOOT_TURNNING),
    NAMED(SHOOT_HEADING),
    NAMED(SHOOT_DIVING),
    NAMED(SHOOT_MID_RANGE),
    NAMED(SHOOT_PUSH),
    NAMED(SHOOT_VOLLEY),
    NAMED(ATTACK_FOUL),
    NAMED(ATTACK_YELLOW_CARD),
    NAMED(ATTACK_RED_CARD),
    NAMED(ATTACK_OFFSIDE),
    NAMED(DEFENCE_FOUL),
    NAMED(DEFENCE_YELLOW_CARD),
    NAMED(DEFENCE_RED_CARD),
    NAMED(COMPETE_LOOSE_BALL),
    NAMED(COMPETE_AERIAL_BALL),
    NAMED(COMPETE_BODY_BATTLE),
    NAMED(CONNECT_GOAL_IN),
    NAMED(CONNECT_DEFENCE_TOUCH_OUT),
    NAMED(CONNECT_DEFENCE_CLEAR),
    NAMED(CONNECT_CROSS_BAR),
    NAMED(CONNECT_GOAL_POST),
    NAMED(CONNECT_GK_PUNCHING),
    NAMED(CONNECT_GK_CLEAR),
    NAMED(CONNECT_GK_SHOOTING_BALL_CATCH),
    NAMED(CONNECT_GK_LOOSE_BALL_CATCH),
    NAMED(CONNECT_GK_AERIAL_BALL_CATCH),
    NAMED(CONNECT_GOAL_LINE_OUT),
    NAMED(CONNECT_TOUCH_LINE_OUT),
    NAMED(CONNECT_OVER_CROSS_BAR),
    NAMED(CONNECT_BESIDE_GOAL_POST),
    NAMED(STOP_KICK_OFF),
    NAMED(STOP_GOAL_KICK),
    NAMED(STOP_CORNER_KICK),
    NAMED(STOP_THROW_IN),
    NAMED(STOP_FREE_KICK),
    NAMED(STOP_PENALTY_KICK),
    NAMED(CONNECT_GOAL_KICK_NEXT1),
    NAMED(CONNECT_GOAL_KICK_NEXT2),
    NAMED(CONNECT_GK_CATCH_NEXT1),
    NAMED(CONNECT_GK_CATCH_NEXT2),
    NAMED(CONNECT_PENALTY_KICK_NEXT1),
    NAMED(CONNECT_GOAL_IN_NEXT1),
    NAMED(CONNECT_GOAL_IN_NEXT2),
    NAMED(END_FIRST_HALF),
    NAMED(END_SECOND_HALF),
    NAMED(END_EXTRA_FIRST_HALF),
    NAMED(END_EXTRA_SECOND_HALF),
    NAMED(PENALTY_SHOOT_OUT_START),
    NAMED(PENALTY_SHOOT_OUT_HOME),
    NAMED(PENALTY_SHOOT_OUT_AWAY),
    NAMED(PENALTY_SHOOT_OUT_GOAL_IN),
    NAMED(PENALTY_SHOOT_OUT_NO_GOAL),
    NAMED(GAME_END),
    NAMED(INTERRUPT_PLAY),
};
#undef NAMED

} // namespace

std::string_view nameOf(Status status) {
    // Compares the status member of each entry in turn, so the order of the table does not matter
    // here.
    const Named* found = std::ranges::find(STATUSES, status, &Named::status);
    // An unlisted value, such as a number cast to Status, gives an empty name and no error.
    return found == std::end(STATUSES) ? "" : found->name;
}

std::vector<Status> allStatuses() {
    std::vector<Status> statuses;
    for (const Named& named : STATUSES)
        statuses.push_back(named.status);
    // The order is that of the table, which need not be that of the numeric values.
    return statuses;
}

} // namespace standin
