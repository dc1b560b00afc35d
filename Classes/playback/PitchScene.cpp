/*
 * Leads from a player to his token in two steps: the team index gives a position code through
 * `TicList`, and the code gives the tag by which the pitch layer finds the node. Position codes
 * and tags must therefore change together.
 */
#include "playback/PitchScene.h"

#include "model/TicList.h"

using platform::Node;

int PitchScene::tokenTag(TeamType side, int positionCode) {
    // A wild code must not lead to the other side's tokens, or to the ball.
    if (!isTeam(side) || positionCode < 0 || positionCode >= tags::AWAY_TOKENS)
        return Node::NO_TAG;
    // Code 7 is tag 7 for the home side and 107 for the away side.
    return side == TeamType::AWAY ? positionCode + tags::AWAY_TOKENS : positionCode;
}

Node* PitchScene::tokenAt(TeamType side, int positionCode) const {
    return _pitchLayer->childByTag(tokenTag(side, positionCode));
}

Node* PitchScene::tokenOf(TeamType side, int index) const {
    const std::optional<int> code = TicList::positionCodeOf(side, index);
    return code ? tokenAt(side, *code) : nullptr;
}

Node* PitchScene::tokenOfEntry(TeamType side, int index, const teamPlayer& entry) const {
    if (!TicList::positionCodeOf(side, index))
        return nullptr;
    Node* token = tokenAt(side, entry.p);
    return token ? token : tokenOf(side, index);
}

platform::Ref<platform::Sprite> PitchScene::eyesOf(TeamType side, int index) const {
    if (index < 0 || index >= STARTERS)
        return nullptr;
    return (side == TeamType::HOME ? _homeEyeSprites : _awayEyeSprites)[index].lock();
}

void PitchScene::giveUpToken(TeamType side, int index) const {
    // The token must be found before the position is overwritten, because `tokenOf` goes by that
    // position.
    if (Node* token = tokenOf(side, index))
        token->setTag(Node::NO_TAG);
    if (TicList::positionCodeOf(side, index))
        TicList::positionsOf(side)[index] = TicList::OFF_THE_PITCH;
}
