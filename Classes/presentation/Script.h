#pragma once

#include <initializer_list>
#include <span>

/// Everything that the commentator remarks on.
enum class Cue {
    // Before the kick-off
    LEAGUE_MATCH,
    LEAGUE_RUN_IN,
    LEAGUE_CUP_TIE,
    LEAGUE_CUP_FINAL,
    INTERNATIONAL_OPENER,
    INTERNATIONAL_TIE,
    INTERNATIONAL_FINAL,
    CLUB_CUP_TIE,
    CLUB_CUP_FINAL,

    // The clock
    UNDER_WAY,
    FIRST_HALF_ADDED_TIME,
    SECOND_HALF_ADDED_TIME,
    HALF_TIME,
    FULL_TIME,
    SHOOT_OUT_OVER,

    // Open play
    SHORT_PASS,
    RETURN_PASS,
    LONG_PASS,
    LONG_PASS_INTO_BOX,
    CROSS,
    CROSS_INTO_BOX,
    PASS_CARRIED_ON,
    TACKLE_BEATEN,
    SOLO_RUN,
    TACKLE,
    BLOCK,
    LOOSE_BALL_LOST,

    // Shots
    SHOT,
    SAVE,
    CLEARANCE,
    DEFLECTION,
    POST,
    CROSSBAR,
    OFF_TARGET,

    // Goals
    GOAL,
    PENALTY_SCORED,
    LONG_RANGE_FINISH,
    HEADED_FINISH,
    BRACE,
    HAT_TRICK,
    FOURTH_GOAL,
    EQUALISER,
    LEAD_REGAINED,
    COMEBACK,
    TWO_GOAL_LEAD,
    THREE_GOAL_LEAD,
    ROUT,

    // The run of play
    AHEAD_WITH_THE_BALL,
    BEHIND_WITHOUT_THE_BALL,
    AHEAD_WITHOUT_THE_BALL,
    BEHIND_WITH_THE_BALL,

    // Restarts
    THROW_IN,
    FREE_KICK,
    GOAL_KICK,
    LONG_GOAL_KICK,
    CORNER,
    FIRST_CORNER,
    ANOTHER_CORNER,
    PENALTY,
    PENALTY_TO_OPEN_THE_SCORING,
    PENALTY_FOR_THE_LEAD,

    // Stoppages
    FOUL,
    OFFSIDE,
    FIRST_YELLOW,
    SECOND_YELLOW,
    OFF_FOR_TWO_YELLOWS,
    RED_CARD,
    OFF_FOR_A_RED,
    INJURY,
    SUBSTITUTION,
};

/// What a line's template is filled with.
enum class Form {
    /// Nothing.
    PLAIN,
    /// Nothing, and the line goes to the other side than the rest of its family.
    PLAIN_FOR_OPPONENTS,
    /// Nothing, and the line follows the score of the shoot-out.
    AFTER_SHOOT_OUT_SCORE,

    // Tokens, for which the host gets the names.
    PLAYER,
    CLUB,
    PASSER_AND_RECEIVER,
    CLUB_IN_AND_OUT,

    // The values themselves.
    MATCH_TYPE_AND_NAME,
    MATCH_NAME,
    MINUTES,
};

struct Line {
    /// In the commentary dictionary.
    const char* key;
    Form form = Form::PLAIN;
};

/// Whether the variant drawn becomes the one that the next draw, of whatever family, avoids.
enum class Draw { RECORDED, UNRECORDED };

/// The ways of saying one thing, in the order of their variant numbers. A family of one needs no draw.
struct Family {
    Cue cue;
    std::initializer_list<Line> lines;
    Draw draw = Draw::RECORDED;
};

/// One family to a cue.
std::span<const Family> script();
const Family& familyOf(Cue cue);
