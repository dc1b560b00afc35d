#include "model/TicDecoder.h"

#include <algorithm>

namespace {

Cell decodeCell(JsonValue json) {
    using namespace grid;
    return {std::clamp(json["x"].integer(), LEFT_GOAL_LINE - MARGIN, RIGHT_GOAL_LINE + MARGIN),
            std::clamp(json["y"].integer(), TOP_TOUCH_LINE - MARGIN, BOTTOM_TOUCH_LINE + MARGIN)};
}

TicStatus decodeStatus(JsonValue json) {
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

// An event that did not happen is an object without members, and leaves the tic's defaults.

void decodeInjury(JsonValue json, tic& step) {
    if (!json.hasMembers())
        return;
    step.injuryTeam = teamOf(json);
    step.injuryIpi = json["ipi"].integer();
}

void decodeTactics(JsonValue json, tic& step) {
    if (!json.hasMembers())
        return;
    step.changeTacticsTeam = teamOf(json);
    step.changeTacticsStyle = json["style"].integer();
    step.changeTacticsPass = json["pass"].integer();
    step.changeTacticsPenet = json["penet"].integer();
    step.changeTacticsDef = json["def"].integer();
    step.changeTacticsOffside = json["offside"].integer();
    step.changeTacticsDist = json["dist"].integer();
}

void decodeRoles(JsonValue json, tic& step) {
    if (!json.hasMembers())
        return;
    step.changeKickerTeam = teamOf(json);
    step.changeKickerCap = json["cap"].integer();
    step.changeKickerPlay = json["play"].integer();
    step.changeKickerTarget = json["target"].integer();
    step.changeKickerAcb = json["acb"].integer();
    step.changeKickerCa1 = json["ca1"].integer();
    step.changeKickerCa2 = json["ca2"].integer();
    step.changeKickerCa3 = json["ca3"].integer();
    step.changeKickerFLeft = json["f_left"].integer();
    step.changeKickerFRight = json["f_right"].integer();
    step.changeKickerFLong = json["f_long"].integer();
    step.changeKickerCLeft = json["c_left"].integer();
    step.changeKickerCRight = json["c_right"].integer();
    step.changeKickerP1 = json["p_1"].integer();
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
    decodeInjury(json["injury"], step);
    decodeTactics(json["ict"], step);
    decodeRoles(json["ick"], step);
    step.icl = json["icl"].each(decodePositionChange);
    step.icp = json["icp"].each(decodeSubstitution);
    step.away = json["away"].each(decodePlayer);
    step.home = json["home"].each(decodePlayer);
    return step;
}
