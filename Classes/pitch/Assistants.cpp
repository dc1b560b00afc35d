/*
 * Works out the columns of the two assistant referees from the players' positions, then runs or
 * places their tokens there. The free functions only calculate; the `GameLayer` methods choose
 * among them and turn columns into points. During play `moveAssistants` animates them from tic to
 * tic, while `refreeSetPosition` puts them in place at once for a restart.
 */
#include "pitch/Assistants.h"

#include "playback/GameLayer.h"

using namespace platform;
using enum TicStatus;

namespace {

/// The first and the last column that a side's outfield players cover. Parked players do not count.
AssistantColumns spreadOf(const std::vector<teamPlayer>& players) {
    // Starts as an inverted, empty range. A side with nobody on the pitch returns it unchanged,
    // and it then drops out of the minimum and maximum taken over both sides.
    AssistantColumns spread{grid::RIGHT_GOAL_LINE, grid::LEFT_GOAL_LINE};
    for (int index = KEEPER_INDEX + 1; index < sizeOf(players); ++index) {
        const int column = players[index].x;
        if (column >= grid::LEFT_GOAL_LINE && column <= grid::RIGHT_GOAL_LINE)
            spread = {std::min(spread.top, column), std::max(spread.bottom, column)};
    }
    return spread;
}

bool assistantsStandStill(TicStatus status) {
    // Relies on the order of the enumeration: everything from the start of the shoot-out onwards
    // counts as part of it.
    return status >= PENALTY_SHOOT_OUT_START ||
           isOneOf(status, STOP_KICK_OFF, STOP_GOAL_KICK, STOP_FREE_KICK, STOP_PENALTY_KICK) ||
           isBetween(status, CONNECT_PENALTY_KICK_NEXT1, CONNECT_GOAL_IN_NEXT2);
}

// They run three points outside the first row beyond their line.

Point onTopLine(const GameLayer& layer, int column) {
    return layer.pointOf({column, grid::TOP_TOUCH_LINE - 1}) + Point{0, 3};
}

Point onBottomLine(const GameLayer& layer, int column) {
    return layer.pointOf({column, grid::BOTTOM_TOUCH_LINE + 1}) - Point{0, 3};
}

} // namespace

AssistantColumns assistantsInOpenPlay(const tic& now) {
    const AssistantColumns home = spreadOf(now.home), away = spreadOf(now.away);
    // Home covering columns 14 to 37 and away 20 to 41 gives 14 and 41.
    return {std::min(home.top, away.top), std::max(home.bottom, away.bottom)};
}

AssistantColumns assistantsAtOffside(const tic& pass, TeamType leftGoalSide) {
    // One is level with the furthest man, whoever he is; the other a step ahead of the attackers' own last line.
    const AssistantColumns everybody = assistantsInOpenPlay(pass), attackers = spreadOf(pass.players(pass.attack));
    // Attackers who defend the left goal have their last line at their lowest column. If they
    // cover 18 to 44 and everybody covers 12 to 46, the result is 19 and 46. Attacking the other
    // way, the last line is their highest column, and the step is taken downwards.
    if (pass.attack == leftGoalSide)
        return {attackers.top + 1, everybody.bottom};
    return {everybody.top, attackers.bottom - 1};
}

AssistantColumns assistantsAtRestart(const tic& restart) {
    if (restart.curr >= PENALTY_SHOOT_OUT_START)
        return {49, grid::RIGHT_GOAL_LINE};
    if (restart.curr == STOP_KICK_OFF)
        return ASSISTANTS_AT_KICK_OFF;
    if (restart.curr != STOP_PENALTY_KICK)
        return assistantsInOpenPlay(restart);
    // The ball's half tells which goal the penalty is at; a ball exactly on halfway counts as
    // left.
    if (restart.ballX <= grid::HALFWAY)
        return {grid::LEFT_GOAL_LINE, 8};
    return {46, grid::RIGHT_GOAL_LINE};
}

void GameLayer::moveAssistants(const PlayedTic& tics) {
    if (assistantsStandStill(tics.now.curr))
        return;

    const bool offside = tics.now.curr == ATTACK_OFFSIDE;
    const TeamType leftGoalSide = isInOpeningHalf(tics.index) ? TeamType::HOME : TeamType::AWAY;
    // An offside is judged from the positions of the tic before, and the run there takes only half
    // a tic.
    const auto [top, bottom] =
        offside ? assistantsAtOffside(tics.before, leftGoalSide) : assistantsInOpenPlay(tics.now);
    const float duration = offside ? 0.5f * ticLength() : ticLength();
    bottomAssistant().run(moveTo(duration, onBottomLine(*this, bottom)));
    topAssistant().run(moveTo(duration, onTopLine(*this, top)));
}

void GameLayer::placeAssistants(AssistantColumns columns) {
    topAssistant().setPosition(onTopLine(*this, columns.top));
    bottomAssistant().setPosition(onBottomLine(*this, columns.bottom));
}

void GameLayer::showAssistants() {
    topAssistant().setVisible(true);
    bottomAssistant().setVisible(true);
}

void GameLayer::refreeSetPosition(int index) {
    const TicCopy restart = nearestTic(index);
    // At the very start the kick-off places apply whatever the nearest tic says.
    const bool kickOff = currTicInt == 0 || restart->curr == STOP_KICK_OFF;
    placeAssistants(kickOff ? ASSISTANTS_AT_KICK_OFF : assistantsAtRestart(*restart));
    if (kickOff)
        showAssistants();
}
