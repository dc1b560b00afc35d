#pragma once

#include "model/Lookup.h"
#include "model/Tic.h"
#include "platform/Label.h"
#include "platform/ParticleSystem.h"
#include "playback/GameSprite.h"
#include "playback/PanZoomLayer.h"
#include "playback/SceneTags.h"

#include <array>

inline constexpr const char* fontPath = "fonts/Helvetica.otf";
inline constexpr const char* fontBoldPath = "fonts/Helvetica-Bold.otf";

/// The scale at which tokens are drawn.
inline constexpr float TOKEN_SCALE = 0.9f;

/// The ball has a list of frames for each way of rolling to the left, and then one for each to the right.
inline constexpr int ROLL_KINDS = 5;

/// A player of a tic who has a token on the pitch.
struct PlayerOnPitch {
    TeamType side;
    int index;
    const teamPlayer& entry;
    platform::Node& token;
};

/// The nodes of the match scene, and the way from a player to his token. Main thread only.
struct PitchScene {
    template <class T>
    using Ref = platform::Ref<T>;

    Ref<PanZoomLayer> _pitchLayer;
    Ref<platform::Sprite> _pitchSprite, _goalNetSprite;
    Ref<GameSprite> _ballSprite;
    Ref<platform::Sprite> _bannerBase, _statusBar;
    Ref<platform::Label> _ballPlayerLabel, _opponentLabel;
    Ref<platform::Sprite> _ballPlayerStar, _opponentStar;
    Ref<GameSprite> _homePosBar, _awayPosBar;
    platform::WeakRef<platform::ParticleSystem> _ringParticle;
    /// By team index. They go with their token when a player is sent off.
    std::array<platform::WeakRef<platform::Sprite>, STARTERS> _homeEyeSprites, _awayEyeSprites;
    std::array<std::vector<platform::SpriteFrame>, 2 * ROLL_KINDS> _ballRollFrames;
    platform::Color _homeRGB, _homeGKRGB, _awayRGB, _awayGKRGB;
    /// Points to a column and to a row.
    float _fOneGridWidth = 0, _fOneGridHeight = 0;

    /// The tag of the token in this position; `Node::NO_TAG` for a code that no token can bear.
    static int tokenTag(TeamType side, int positionCode);
    /// The token in this position, or null.
    platform::Node* tokenAt(TeamType side, int positionCode) const;
    /// The token of the player with this team index. Null for an index that names nobody, or a player sent off.
    platform::Node* tokenOf(TeamType side, int index) const;
    /// The token in the position that the player's entry names, or else his own. Null for a player sent off.
    platform::Node* tokenOfEntry(TeamType side, int index, const teamPlayer& entry) const;
    platform::Node* keeperToken(TeamType side) const { return tokenAt(side, KEEPER_CODE); }
    /// The overlay that shows where a starter is looking. Null once his token has left the scene.
    Ref<platform::Sprite> eyesOf(TeamType side, int index) const;
    platform::Node& topAssistant() const { return *_pitchLayer->childByTag(tags::TOP_ASSISTANT); }
    platform::Node& bottomAssistant() const { return *_pitchLayer->childByTag(tags::BOTTOM_ASSISTANT); }

    /// At a sending-off: from now on no look-up finds the player's token, and a team-mate may take his position code.
    void giveUpToken(TeamType side, int index) const;

    /// Visits the tic's players who have a token: the away list, then the home list.
    template <class Visitor>
    void forEachPlayer(const tic& step, Visitor visit) const {
        for (const TeamType side : AWAY_THEN_HOME)
            for (int index = 0; index < sizeOf(step.players(side)); ++index)
                if (platform::Node* token = tokenOf(side, index))
                    visit(PlayerOnPitch{side, index, step.players(side)[index], *token});
    }
};
