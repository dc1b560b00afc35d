/*
 * Hangs a hidden glow on the token of each starter who has one, gold for a star and white for the
 * rest. It is a child of the token, so it moves with it, and carries a tag.
 */
#include "playback/GameLayer.h"
#include "playback/Kits.h"

using namespace platform;

void GameLayer::playEffectOra() {
    for (const TeamType side : AWAY_THEN_HOME) {
        const Squad& squad = squadOf(side);
        for (int index = 0; index < STARTERS; ++index) {
            Node* token = tokenAt(side, valueAt(squad.positions, index, OFF_THE_PITCH));
            const Ref<GameSprite> glow = GameSprite::gameSpriteWithFile(kit::TOKEN_PICTURE);
            if (!token || !glow)
                continue;
            glow->setColor(squad.isStar(index) ? kit::GOLD : WHITE);
            glow->setPosition(token->contentSize().centre());
            // The glow's light is added to the colours beneath it.
            glow->setBlendFunc({BlendFactor::SRC_ALPHA, BlendFactor::ONE});
            glow->setScale(1.2f);
            glow->setVisible(false);
            token->addChild(glow, depth::token::GLOW, tags::GLOW);
        }
    }
}
