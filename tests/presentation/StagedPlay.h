#pragma once

#include "support/Viewing.h"

#include <gmock/gmock.h>

/// A match held just after its kick-off, so that nothing is seen or heard but what the test calls for.
class StagedPlay : public testing::Test, public Viewing {
protected:
    static constexpr TeamType HOME = TeamType::HOME, AWAY = TeamType::AWAY;

    void SetUp() override {
        ASSERT_TRUE(kickOff());
        ASSERT_TRUE(playUntil(3));
        layer().stopTicTimer();
        run(3);
        host.forget();
        audio.forget();
    }

    /// The file that a sprite shows; empty for any other node.
    static std::string pictureOf(const platform::Node* node) {
        const auto* sprite = dynamic_cast<const platform::Sprite*>(node);
        return sprite && sprite->frame().texture ? sprite->frame().texture->name() : "";
    }
};
