/*
 * Builds one `tic` from one JSON object. `decodeTic` reads the plain keys itself, passes the three
 * event objects to `decodeEvent` with a table of keys and members, and has `each` run a small
 * decoder on every element of the four lists. No function here reports failure: a bad key marks
 * the whole document, so the caller must ask `isSound()` after decoding and before using any tic.
 */
#include "model/TicDecoder.h"

#include <algorithm>
#include <span>

namespace {

Cell decodeCell(JsonValue json) {
    using namespace grid;
    // A coordinate too far out is moved to the nearest bound, not refused, so a decoded cell lies
    // at most `MARGIN` cells beyond the pitch lines.
    return {std::clamp(json["x"].integer(), LEFT_GOAL_LINE - MARGIN, RIGHT_GOAL_LINE + MARGIN),
            std::clamp(json["y"].integer(), TOP_TOUCH_LINE - MARGIN, BOTTOM_TOUCH_LINE + MARGIN)};
}

TicStatus decodeStatus(JsonValue json) {
    // A name we do not know becomes `UNKNOWN` and the packet still counts.
    return StatusNames::convertStatusToEnum(json.text());
}

TeamType teamOf(JsonValue json) {
    return static_cast<TeamType>(json["team"].integer());
}

teamPlayer decodePlayer(JsonValue json) {
    const Cell cell = decodeCell(json["c"]);
    return {cell.x, cell.y, json["p"].integer()};
}

icp decodeSubstitution(JsonValue json) {
    return {teamOf(json), json["in"].integer(), json["out"].integer()};
}

icl decodePositionChange(JsonValue json) {
    return {teamOf(json), json["player"].integer(), json["position"].integer()};
}

/// Where one key of an event's object goes in the tic.
struct Field {
    const char* key;
    // A pointer to member lets one loop fill whichever `int` the table names.
    int tic::*member;
};

// Each in the order in which the server writes the keys, after the team.
constexpr Field INJURY_FIELDS[] = {{"ipi", &tic::injuryIpi}};
constexpr Field TACTICS_FIELDS[] = {{"style", &tic::changeTacticsStyle},     {"pass", &tic::changeTacticsPass},
                                    {"penet", &tic::changeTacticsPenet},     {"def", &tic::changeTacticsDef},
                                    {"offside", &tic::changeTacticsOffside}, {"dist", &tic::changeTacticsDist}};
constexpr Field ROLE_FIELDS[] = {
    {"cap", &tic::changeKickerCap},      {"play", &tic::changeKickerPlay},    {"target", &tic::changeKickerTarget},
    {"acb", &tic::changeKickerAcb},      {"ca1", &tic::changeKickerCa1},      {"ca2", &tic::changeKickerCa2},
    {"ca3", &tic::changeKickerCa3},      {"f_left", &tic::changeKickerFLeft}, {"f_right", &tic::changeKickerFRight},
    {"f_long", &tic::changeKickerFLong}, {"c_left", &tic::changeKickerCLeft}, {"c_right", &tic::changeKickerCRight},
    {"p_1", &tic::changeKickerP1}};

/// An event that did not happen is an object without members, and leaves the tic's defaults.
void decodeEvent(JsonValue json, TeamType tic::*team, std::span<const Field> fields, tic& step) {
    // The keys must not be read here, since a missing one would spoil the document. The team stays
    // `NONE`, which tells a reader that nothing happened.
    if (!json.hasMembers())
        return;
    step.*team = teamOf(json);
    // With `TACTICS_FIELDS`, a "style" of 3 ends up in `step.changeTacticsStyle`.
    for (const auto& [key, member] : fields)
        step.*member = json[key].integer();
}

} // namespace

tic decodeTic(JsonValue json) {
    tic step;
    const Cell ball = decodeCell(json["ball"]);
    step.ballX = ball.x;
    step.ballY = ball.y;
    step.prev = decodeStatus(json["prev"]);
    step.next = decodeStatus(json["next"]);
    step.curr = decodeStatus(json["curr"]);
    step.attack = StatusNames::convertAttackTeamToEnum(json["attack"].text());
    step.bi = json["bi"].integer();
    step.di = json["di"].integer();
    step.hts = json["hts"].integer();
    step.ats = json["ats"].integer();
    decodeEvent(json["injury"], &tic::injuryTeam, INJURY_FIELDS, step);
    decodeEvent(json["ict"], &tic::changeTacticsTeam, TACTICS_FIELDS, step);
    decodeEvent(json["ick"], &tic::changeKickerTeam, ROLE_FIELDS, step);
    step.icl = json["icl"].each(decodePositionChange);
    step.icp = json["icp"].each(decodeSubstitution);
    // A player's place in these two lists is his team index, so the packet's order has to be kept.
    step.away = json["away"].each(decodePlayer);
    step.home = json["home"].each(decodePlayer);
    return step;
}
