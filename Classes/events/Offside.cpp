/*
 * Shows an offside on the pitch by a line across it and an assistant's flag. `signalOffside` puts
 * up both, placing the line by `lastDefenderColumn`. The line hides itself after two tic units,
 * but the flag stays up until `lowerOffsideFlags` is called, so a signal has to be followed by
 * that call.
 */
#include "events/Offside.h"

#include <algorithm>

using namespace platform;

namespace {

void showOffsideLine(GameLayer& layer, const tic& pass, TeamType defenders) {
    // A column in front of the last defender, less a little.
    const int column = lastDefenderColumn(pass, defenders);
    const float x = Keepers::defendsRightGoal(defenders) ? layer.convertGridToPointX(column - 1) + 11
                                                         : layer.convertGridToPointX(column + 1) - 11;
    Node& line = *layer._pitchLayer->childByTag(tags::OFFSIDE_LINE);
    line.setPosition({x, layer.convertGridToPointY(grid::MIDDLE_ROW)});
    line.run(sequence(show(), delay(2 * ticUnit()), hide()));
}

} // namespace

int lastDefenderColumn(const tic& step, TeamType defenders) {
    const bool rightGoal = Keepers::defendsRightGoal(defenders);
    const std::vector<teamPlayer>& players = step.players(defenders);
    // The opponent's keeper is the starting value, and stands if no outfield player passes the
    // tests below.
    int deepest = Keepers::keeperCellOf(opponentOf(defenders)).x;
    for (int index = KEEPER_INDEX + 1; index < sizeOf(players); ++index) {
        const int column = players[index].x;
        // Entries beyond the goal line are off the pitch and must not count, or they would pass
        // for the deepest defender.
        if (rightGoal && column <= grid::RIGHT_GOAL_LINE)
            deepest = std::max(deepest, column);
        if (!rightGoal && column >= grid::LEFT_GOAL_LINE)
            deepest = std::min(deepest, column);
    }
    return deepest;
}

void signalOffside(GameLayer& layer, int index, TeamType defenders) {
    // The line is drawn from the tic before the offence, where the players stood when the ball was
    // played.
    showOffsideLine(layer, *TicList::nearestTic(index - 1), defenders);

    // The assistant who runs that half points towards its goal.
    const bool leftHalf = (defenders == TeamType::HOME) == isInOpeningHalf(index);
    Node* flag = leftHalf ? layer.topAssistant().childByTag(tags::OFFSIDE_FLAG_POINTING_LEFT)
                          : layer.bottomAssistant().childByTag(tags::OFFSIDE_FLAG_POINTING_RIGHT);
    flag->setVisible(true);
}

void lowerOffsideFlags(GameLayer& layer) {
    // Hides both flags of both assistants, so the caller need not know which was raised, and a
    // repeated call changes nothing.
    for (const Node* assistant : {&layer.topAssistant(), &layer.bottomAssistant()})
        for (const int flag : {tags::OFFSIDE_FLAG_POINTING_LEFT, tags::OFFSIDE_FLAG_POINTING_RIGHT})
            assistant->childByTag(flag)->setVisible(false);
}
