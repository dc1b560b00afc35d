/*
 * Holds the commentator's whole repertoire as one constant table, which ties each cue to its
 * dictionary keys, to what fills each template and to whether a draw is remembered. The rows stand
 * in the order of the Cue enumerators, so familyOf can index the table directly, and a
 * compile-time check guards that order. Variant numbers count from 0 by position in a row, not by
 * the digits in a key: "pass_short_4" is variant 3 of SHORT_PASS. Reordering a row therefore
 * renumbers its lines, and narrateGoal relies on "goal_gab3_1" being variant 1 of THREE_GOAL_LEAD.
 */
#include "presentation/Script.h"

#include <iterator>

namespace {

using enum Cue;
using enum Form;
using enum Draw;

// clang-format off
constexpr Family SCRIPT[] = {
    {LEAGUE_MATCH,           {{"kickoff_league_0", MATCH_TYPE_AND_NAME}}},
    {LEAGUE_RUN_IN,          {{"kickoff_league_1", MATCH_NAME}}},
    {LEAGUE_CUP_TIE,         {{"kickoff_leaCup_0", MATCH_TYPE_AND_NAME}}},
    {LEAGUE_CUP_FINAL,       {{"kickoff_leaCup_1", MATCH_TYPE_AND_NAME}}},
    {INTERNATIONAL_OPENER,   {{"kickoff_intCup_0", MATCH_TYPE_AND_NAME}}},
    {INTERNATIONAL_TIE,      {{"kickoff_intCup_1", MATCH_TYPE_AND_NAME}}},
    {INTERNATIONAL_FINAL,    {{"kickoff_intCup_2", MATCH_TYPE_AND_NAME}}},
    {CLUB_CUP_TIE,           {{"kickoff_qvCup_0", MATCH_TYPE_AND_NAME}}},
    {CLUB_CUP_FINAL,         {{"kickoff_qvCup_1", MATCH_TYPE_AND_NAME}}},

    {UNDER_WAY,              {{"kickoff_start_0"}, {"kickoff_start_1"}, {"kickoff_start_2"}}, UNRECORDED},
    {FIRST_HALF_ADDED_TIME,  {{"time_injury_0", MINUTES}}},
    {SECOND_HALF_ADDED_TIME, {{"time_injury_1", MINUTES}}},
    {HALF_TIME,              {{"end_first_half"}}},
    {FULL_TIME,              {{"end_game"}}},
    {SHOOT_OUT_OVER,         {{"end_game", AFTER_SHOOT_OUT_SCORE}}},

    {SHORT_PASS,             {{"pass_short_0", PLAYER}, {"pass_short_1", PLAYER}, {"pass_short_2", PLAYER},
                              {"pass_short_4", PASSER_AND_RECEIVER}, {"pass_short_5", PLAYER}}},
    {RETURN_PASS,            {{"pass_short_3", PLAYER}}},
    {LONG_PASS,              {{"pass_long_0", PLAYER}, {"pass_long_1"}}},
    {LONG_PASS_INTO_BOX,     {{"pass_long_2"}}},
    {CROSS,                  {{"pass_cross_0", PLAYER}, {"pass_cross_1"}}},
    {CROSS_INTO_BOX,         {{"pass_cross_2"}}},
    {PASS_CARRIED_ON,        {{"pass_dribble_0", PLAYER}, {"pass_dribble_1", PLAYER}, {"pass_dribble_2", PLAYER}},
                             UNRECORDED},
    {TACKLE_BEATEN,          {{"break_dribble_0", PLAYER}, {"break_dribble_1", PLAYER}, {"break_dribble_2", PLAYER}},
                             UNRECORDED},
    {SOLO_RUN,               {{"dribble_alone_0", PLAYER}, {"dribble_alone_1", PLAYER}}, UNRECORDED},
    {TACKLE,                 {{"def_tackle_0", PLAYER}, {"def_tackle_1"}, {"def_tackle_2"}, {"def_tackle_3", PLAYER},
                              {"def_tackle_4", PLAYER}}},
    {BLOCK,                  {{"def_block_0", PLAYER}, {"def_block_1", PLAYER}}},
    {LOOSE_BALL_LOST,        {{"def_block_2"}, {"def_block_3"}, {"def_block_4"}, {"def_block_5"}}},

    {SHOT,                   {{"shoot_all_0", PLAYER}}},
    {SAVE,                   {{"shoot_save_0", PLAYER}, {"shoot_save_1"}, {"shoot_save_2"}, {"shoot_save_3"},
                              {"shoot_save_4"}, {"shoot_save_5"}}, UNRECORDED},
    {CLEARANCE,              {{"shoot_clear_0", PLAYER}, {"shoot_clear_1", PLAYER}}, UNRECORDED},
    {DEFLECTION,             {{"shoot_touchout", PLAYER}}},
    {POST,                   {{"shoot_post"}}},
    {CROSSBAR,               {{"shoot_crossbar"}}},
    {OFF_TARGET,             {{"shoot_nogoal_0"}, {"shoot_nogoal_1"}, {"shoot_nogoal_2"}, {"shoot_nogoal_3"},
                              {"shoot_nogoal_4"}, {"shoot_nogoal_5"}}, UNRECORDED},

    {GOAL,                   {{"goal_default_0"}, {"goal_default_1"}, {"goal_default_2"}, {"goal_default_3"},
                              {"goal_default_4"}, {"goal_default_5"}, {"goal_default_6"}, {"goal_default_7", PLAYER}}},
    {PENALTY_SCORED,         {{"goal_penalty_0"}}},
    {LONG_RANGE_FINISH,      {{"goal_mid_0"}, {"goal_mid_1"}, {"goal_mid_2"}, {"goal_mid_3"}, {"goal_mid_4"},
                              {"goal_mid_5", PLAYER}}},
    {HEADED_FINISH,          {{"goal_head_0"}, {"goal_head_1"}}},
    {BRACE,                  {{"goal_multi2_0"}, {"goal_multi2_1", PLAYER}, {"goal_multi2_2", PLAYER}}},
    {HAT_TRICK,              {{"goal_multi3_0"}, {"goal_multi3_1"}, {"goal_multi3_2", PLAYER}, {"goal_multi3_3"}}},
    {FOURTH_GOAL,            {{"goal_multi4_0"}}},
    {EQUALISER,              {{"goal_gab0_0"}, {"goal_gab0_1"}, {"goal_gab0_2"}}},
    {LEAD_REGAINED,          {{"goal_gab1_0"}}},
    {COMEBACK,               {{"goal_gab1_1"}}},
    {TWO_GOAL_LEAD,          {{"goal_gab2_0"}, {"goal_gab2_1"}}},
    {THREE_GOAL_LEAD,        {{"goal_gab3_0"}, {"goal_gab3_1"}}},
    {ROUT,                   {{"goal_gab3_1"}}},

    {AHEAD_WITH_THE_BALL,     {{"posScore_same_0", CLUB}}},
    {BEHIND_WITHOUT_THE_BALL, {{"posScore_same_1", CLUB}}},
    {AHEAD_WITHOUT_THE_BALL,  {{"posScore_diff_0", CLUB}}},
    {BEHIND_WITH_THE_BALL,    {{"posScore_diff_1", CLUB}}},

    {THROW_IN,                    {{"throwin"}}},
    {FREE_KICK,                   {{"freekick"}}},
    {GOAL_KICK,                   {{"goalkick_0"}}},
    {LONG_GOAL_KICK,              {{"goalkick_1"}}},
    {CORNER,                      {{"cornerkick_0"}, {"cornerkick_2", PLAYER}}},
    {FIRST_CORNER,                {{"cornerkick_1"}}},
    {ANOTHER_CORNER,              {{"cornerkick_3"}}},
    {PENALTY,                     {{"penalty_kick_0"}, {"penalty_kick_1"}, {"penalty_kick_2"}}},
    {PENALTY_TO_OPEN_THE_SCORING, {{"penalty_kick_3"}}},
    {PENALTY_FOR_THE_LEAD,        {{"penalty_kick_4", CLUB}}},

    {FOUL,                   {{"foul_default_0", PLAYER}, {"foul_default_1"}, {"foul_default_2", PLAYER},
                              {"foul_default_3"}, {"foul_default_4"}, {"foul_default_5"}, {"foul_default_6", PLAYER},
                              {"foul_default_7"}, {"foul_default_8"}, {"foul_default_9", PLAIN_FOR_OPPONENTS}}},
    {OFFSIDE,                {{"foul_offside_0"}, {"foul_offside_1"}, {"foul_offside_2", PLAYER}, {"foul_offside_3"}}},
    {FIRST_YELLOW,           {{"foul_yc1_0"}, {"foul_yc1_1"}, {"foul_yc1_2"}, {"foul_yc1_3", PLAYER}, {"foul_yc1_4"}}},
    {SECOND_YELLOW,          {{"foul_yc2_0"}, {"foul_yc2_1"}, {"foul_yc2_2", CLUB}}},
    {OFF_FOR_TWO_YELLOWS,    {{"foul_out_0"}, {"foul_out_1"}}},
    {RED_CARD,               {{"foul_rc1_0"}, {"foul_rc1_1"}, {"foul_rc1_2"}}},
    {OFF_FOR_A_RED,          {{"foul_out_0"}, {"foul_out_1"}, {"foul_out_2"}, {"foul_out_3", CLUB}, {"foul_out_4"}}},
    {INJURY,                 {{"injury_0"}, {"injury_1", PLAYER}, {"injury_2"}, {"injury_3"}}},
    {SUBSTITUTION,           {{"interrupt_change_player", CLUB_IN_AND_OUT}}},
};
// clang-format on

consteval bool hasEveryCueInOrder() {
    // Counts the position that each row should have and compares it with the row's cue. A row that
    // is missing from the middle, repeated or swapped puts some later cue out of step: without
    // LEAGUE_RUN_IN, position 1 would hold LEAGUE_CUP_TIE, whose value is 2, and the check would
    // fail there.
    int expected = 0;
    for (const Family& family : SCRIPT)
        if (family.cue != static_cast<Cue>(expected++))
            return false;
    // The loop can't notice rows missing from the end, since those that remain still match their
    // positions. Without the SUBSTITUTION row, the table would end at INJURY and pass the loop,
    // but fail here. This names the last enumerator by hand, so a cue added after SUBSTITUTION
    // must be named here instead, or the check will reject its new row.
    return std::rbegin(SCRIPT)->cue == SUBSTITUTION;
}

// A table out of step with the enumeration stops the build, instead of making the commentator say
// another cue's line. It checks cues only: a misspelt key or a form that doesn't suit its template
// still compiles.
static_assert(hasEveryCueInOrder());

} // namespace

// The span views the static table itself, so it stays valid for the whole run and copies nothing.
// A family's index in it equals the value of its cue.
std::span<const Family> script() {
    return SCRIPT;
}

// The enumerator's value is the row number: LEAGUE_MATCH is 0 and UNDER_WAY, after nine
// introductions, is 9. There is no bounds check, so the cue must be a named enumerator and not a
// number cast to Cue. The reference is to the static table and never dangles.
const Family& familyOf(Cue cue) {
    return SCRIPT[static_cast<int>(cue)];
}
