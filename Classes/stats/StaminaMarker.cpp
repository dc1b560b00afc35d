/*
 * Books the tic's stamina, then blinks the marker on each of my tired players' tokens, where a
 * non-zero opacity doubles as the record that it is already up.
 */
#include "playback/GameLayer.h"
#include "stats/Stamina.h"

using namespace platform;

void GameLayer::playerStamina(int index) {
    updateStamina(index);
    for (const int player : myTiredPlayers()) {
        const Node* token = tokenOf(myTeamType, player);
        Node* marker = token ? token->childByTag(player) : nullptr;
        // A marker that is up already does not blink again.
        if (!marker || marker->opacity() != 0)
            continue;
        marker->setVisible(true);
        marker->setOpacity(255);
        marker->run(sequence(delay(0.5f), blink(2, 2)));
    }
}
