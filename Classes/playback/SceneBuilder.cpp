// Builds the match scene. All that moves is hidden until the kick-off.

#include "model/MatchReset.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "playback/GameLayer.h"
#include "playback/Kits.h"
#include "presentation/Sounds.h"

using namespace platform;

namespace {

/// At this speed the host wants the result, not the match.
constexpr float SKIP_SPEED = 20;

/// Null, and said in the log, when the picture is missing.
Ref<GameSprite> picture(const std::string& file) {
    Ref<GameSprite> sprite = GameSprite::gameSpriteWithFile(file);
    if (!sprite)
        logLine("the match scene needs the picture %s", file.c_str());
    return sprite;
}

// Returns null and leaves the parent unchanged when the picture is missing. Callers must test the
// result before they use it.
Ref<GameSprite> addPicture(Node& parent, const std::string& file, int z, int tag = Node::NO_TAG) {
    Ref<GameSprite> sprite = picture(file);
    if (sprite)
        parent.addChild(sprite, z, tag);
    return sprite;
}

// The position is in the token's own coordinates, so the overlay moves and scales with the token.
Ref<GameSprite> addOverlay(Node& token, const std::string& file, int z, int tag = Node::NO_TAG) {
    Ref<GameSprite> overlay = addPicture(token, file, z, tag);
    if (overlay)
        overlay->setPosition(token.contentSize().centre());
    return overlay;
}

// Must come first: the later steps hang their nodes in this layer and place them by its grid.
bool addPitch(GameLayer& layer) {
    layer._pitchLayer = PanZoomLayer::create();
    layer.addChild(layer._pitchLayer, -1);
    layer._pitchSprite = addPicture(*layer._pitchLayer, layer.pitchPicture(), depth::PITCH);
    if (!layer._pitchSprite)
        return false;
    layer._goalNetSprite = addPicture(*layer._pitchLayer, "pitch_goal_2.png", depth::GOALS);
    if (!layer._goalNetSprite)
        return false;

    const Size size = layer._pitchSprite->contentSize();
    // Puts the middle of the pitch on the layer's origin: a picture of 1000 by 600 then runs from
    // -500 to 500 and from -300 to 300. The net is shifted by the pitch's size, not its own, so
    // that the two line up.
    for (const Ref<Sprite>& sprite : {layer._pitchSprite, layer._goalNetSprite}) {
        sprite->setAnchor({0, 0});
        sprite->setPosition(-size.centre());
    }
    // The same rectangle as the shifted picture. The camera also derives its smallest scale from
    // it.
    layer._pitchLayer->SetPanBoundsRect({-size.centre(), size});
    layer.recentreCamera();
    layer._fOneGridWidth = layer.pitchGrid().cellWidth();
    layer._fOneGridHeight = layer.pitchGrid().cellHeight();
    return true;
}

// Must run before the cast and the possession bars are made, since they read these colours.
void chooseKits(GameLayer& layer) {
    const Color home = layer._homeRGB = kit::fromHex(MatchSettings::homeColor);
    const Color away = layer._awayRGB = kit::fromHex(MatchSettings::awayColor);
    layer._homeGKRGB = kit::fromHex(MatchSettings::homeGKColor);
    layer._awayGKRGB = kit::fromHex(MatchSettings::awayGKColor);
    logLine("home color rgb %d, %d, %d / away color rgb %d, %d, %d", home.r, home.g, home.b, away.r, away.g, away.b);
}

bool addOffsideLine(GameLayer& layer) {
    const Ref<Sprite> line = addPicture(*layer._pitchLayer, "offsideline.png", depth::PLAYERS, tags::OFFSIDE_LINE);
    if (!line)
        return false;
    line->setPosition(layer.pointOf({60, grid::MIDDLE_ROW}));
    line->setScaleX(0.33f);
    line->setVisible(false);
    return true;
}

/// Null when a picture is missing.
Ref<Sprite> addToken(GameLayer& layer, Color shirt, const char* light, int z, int tag) {
    Ref<Sprite> token = addPicture(*layer._pitchLayer, kit::TOKEN_PICTURE, z, tag);
    if (!token)
        return nullptr;
    token->setColor(shirt);
    token->setScale(TOKEN_SCALE);
    token->setVisible(false);
    const Ref<Sprite> outline = addOverlay(*token, "player_s.png", depth::token::OUTLINE);
    if (!outline)
        return nullptr;
    outline->setColor(kit::DARK_GREY);
    // On failure the token is already in the pitch layer; `startGame` clears it away with
    // everything else.
    return addOverlay(*token, light, depth::token::LIGHT) ? token : nullptr;
}

void printOnShirt(Node& token, const std::string& text, Point offset, int tag = Node::NO_TAG) {
    const Ref<Label> label = Label::create(text, fontBoldPath, 24);
    label->setPosition(token.contentSize().centre() + offset);
    // Derived from the token's colour, so the shirt must be coloured before anything is printed on
    // it.
    label->setColor(kit::numberColour(token.color()));
    token.addChild(label, depth::token::NUMBER, tag);
}

bool addTeam(GameLayer& layer, TeamType side, const char* light) {
    const bool home = side == TeamType::HOME;
    const Squad& squad = Squads::squadOf(side);
    const Color outfield = home ? layer._homeRGB : layer._awayRGB, keeper = home ? layer._homeGKRGB : layer._awayGKRGB;

    for (int index = 0; index < STARTERS; ++index) {
        // The tag comes from the position code, not from the team index, because `tokenOf` looks
        // the player up by that code.
        const int tag = PitchScene::tokenTag(side, valueAt(squad.positions, index, TicList::OFF_THE_PITCH));
        const Ref<Sprite> token =
            addToken(layer, index == KEEPER_INDEX ? keeper : outfield, light, depth::PLAYERS, tag);
        if (!token)
            return false;
        // Lines the side up three columns from the halfway line, one player to every third row:
        // index 0 in row 2, index 3 in row 11.
        token->setPosition(layer.pointOf({grid::HALFWAY + (home ? -3 : 3), 3 * index + 2}));
        printOnShirt(*token, kit::shirtText(squad.id(index).value_or(NOBODY), squad.backNumber(index)), {-2.5f, -3},
                     tags::BACK_NUMBER);

        // The token owns the overlay, and the scene's array holds only a weak reference to it.
        const Ref<Sprite> eyes =
            addOverlay(*token, home ? "player_eyes_right_white.png" : "player_eyes_left_white.png", depth::token::EYES);
        if (!eyes)
            return false;
        eyes->setOpacity(128);
        (home ? layer._homeEyeSprites : layer._awayEyeSprites)[index] = eyes;

        // Only the viewer's own side has these markers. They start both hidden and fully
        // transparent, so showing one takes an opacity as well as visibility.
        if (MatchSettings::isMyTeam(side)) {
            const Ref<Sprite> spent = addOverlay(*token, "stamina40.png", depth::token::STAMINA, index);
            if (!spent)
                return false;
            spent->setOpacity(0);
            spent->setVisible(false);
        }
    }
    // The keeper's cell is kept apart from his token: the cell starts on the goal line, while the
    // token was lined up near halfway with the others.
    Keepers::setKeeperCell(side, {home ? grid::LEFT_GOAL_LINE : grid::RIGHT_GOAL_LINE, grid::MIDDLE_ROW});
    return true;
}

bool addBall(GameLayer& layer, Color colour) {
    layer._ballSprite = addPicture(*layer._pitchLayer, "soccerball_001.png", depth::BALL, tags::BALL);
    if (!layer._ballSprite)
        return false;
    layer._ballSprite->setPosition(layer.pointOf(CENTRE_SPOT));
    layer._ballSprite->setColor(colour);
    layer._ballSprite->setScale(layer._ballBaseScale);
    layer._ballSprite->setVisible(false);
    return true;
}

struct Flag {
    int tag;
    const char* picture;
    /// Where he holds it: a fraction of his token's size, and so many points from there.
    Point hand, offset;
    // The point of the flag's picture that is put on the hand, as a fraction of the picture: {0,
    // 1} is its top left corner, so the flag spreads to the right and down.
    Point anchor;
};

// The top assistant's offside flags hang from the lower edge of his token.
constexpr std::array<Flag, 4> TOP_FLAGS{{
    {tags::OFFSIDE_FLAG_POINTING_RIGHT, "offside_flag_right_down.png", {0.5f, 0}, {-2, 1}, {0, 1}},
    {tags::OFFSIDE_FLAG_POINTING_LEFT, "offside_flag_right.png", {0.5f, 0}, {2, 1}, {1, 1}},
    {tags::OUT_FLAG_LEFT, "out_flag_up_left.png", {0, 0.5f}, {3, 7}, {1, 1}},
    {tags::OUT_FLAG_RIGHT, "out_flag_up_right.png", {1, 0.5f}, {-3, 7}, {0, 1}},
}};

// The bottom assistant's offside flags rise from the upper edge instead. The same four tags serve
// both tables, because a flag is looked up on one assistant's token at a time.
constexpr std::array<Flag, 4> BOTTOM_FLAGS{{
    {tags::OFFSIDE_FLAG_POINTING_RIGHT, "offside_flag_left.png", {0.5f, 1}, {-2, -1}, {0, 0}},
    {tags::OFFSIDE_FLAG_POINTING_LEFT, "offside_flag_left_up.png", {0.5f, 1}, {2, -1}, {1, 0}},
    {tags::OUT_FLAG_LEFT, "out_flag_down_left.png", {0, 0.5f}, {3, -6}, {1, 0}},
    {tags::OUT_FLAG_RIGHT, "out_flag_down_right.png", {1, 0.5f}, {-3, -6}, {0, 0}},
}};

bool addAssistant(GameLayer& layer, Color shirt, const char* light, int tag, const std::array<Flag, 4>& flags) {
    const Ref<Sprite> token = addToken(layer, shirt, light, depth::IN_PLAY, tag);
    if (!token)
        return false;
    printOnShirt(*token, "A", {-1.5f, -2});

    const auto [width, height] = token->contentSize();
    for (const Flag& flag : flags) {
        const Ref<Sprite> sprite = addPicture(*token, flag.picture, depth::token::FLAGS, flag.tag);
        if (!sprite)
            return false;
        // On a token of 40 by 40, a hand of {0.5, 0} with an offset of {-2, 1} gives the point
        // (18, 1).
        sprite->setPosition(Point{flag.hand.x * width, flag.hand.y * height} + flag.offset);
        sprite->setAnchor(flag.anchor);
        sprite->setVisible(false);
    }
    return true;
}

bool addCast(GameLayer& layer) {
    // Chosen once, from the local time and the stadium level, so that players and assistants all
    // get the same lighting.
    const char* light = kit::lightOverlay(localTime(wallClock()->nowMs()), MatchSettings::_stadiumLevel);
    // The ball's and the assistants' colours depend on both shirts, so the kits must be known by
    // now.
    const kit::Officials officials = kit::officialsFor(layer._homeRGB, layer._awayRGB);

    // The home side is added last, which agrees with `homeSpriteUp` starting as true.
    for (const TeamType side : AWAY_THEN_HOME)
        if (!addTeam(layer, side, light))
            return false;
    layer.playEffectOra();
    if (!addBall(layer, officials.ball) ||
        !addAssistant(layer, officials.assistants, light, tags::TOP_ASSISTANT, TOP_FLAGS) ||
        !addAssistant(layer, officials.assistants, light, tags::BOTTOM_ASSISTANT, BOTTOM_FLAGS))
        return false;
    // Only now do both assistants exist; `topAssistant` and `bottomAssistant` dereference whatever
    // the tag finds.
    layer.placeAssistants(ASSISTANTS_AT_KICK_OFF);
    return true;
}

// The base hangs in the game layer, not in the pitch layer, so panning and zooming do not move the
// banners.
bool addBannerBase(GameLayer& layer) {
    layer._bannerBase = addPicture(layer, "transparent.png", 1);
    if (!layer._bannerBase)
        return false;
    layer._bannerBase->setPosition(layer.contentSize().centre());

    const Ref<Sprite> bar = layer._statusBar = addPicture(*layer._bannerBase, "bar.png", 1, tags::TEXT_BAR);
    if (!bar)
        return false;
    // With its anchor in the middle of its top edge, the bar hangs below the base: 15 points below
    // for a width of 960.
    bar->setPosition({layer._bannerBase->contentSize().width / 2, -MatchSettings::s_width / 64});
    bar->setAnchor({0.5f, 1});
    bar->setColor(BLACK);
    bar->setVisible(false);

    const Ref<Label> text = Label::create("", fontBoldPath, 30);
    text->setPosition(bar->contentSize().centre());
    // Anchored at its right end, the text extends leftwards from the middle of the bar.
    text->setAnchor({1, 0.5f});
    bar->addChild(text, 2, tags::TEXT_BAR_LABEL);
    return true;
}

// Fills the caller's two fields, so the same steps serve both the ball player's tag and the
// opponent's.
bool addNameTag(Node& pitch, Ref<Sprite>& star, Ref<Label>& label) {
    star = addPicture(pitch, "star_live.png", depth::BALL);
    if (!star)
        return false;
    // An anchor beyond the right edge leaves a gap between star and name: a star 20 wide ends 4
    // points to the left of its position.
    star->setAnchor({1.2f, 0.5f});
    star->setVisible(false);
    // Needs no hiding yet, as an empty text draws nothing until a tic sets a name.
    label = Label::create("", fontBoldPath, 21.6f);
    pitch.addChild(label, depth::BALL);
    return true;
}

/// A strip along the top edge, as wide as the view. Null when its picture is missing.
Ref<GameSprite> addStrip(GameLayer& layer, const char* file, Color colour, Point position, Point anchor, int z) {
    Ref<GameSprite> strip = addPicture(layer, file, z);
    if (!strip)
        return nullptr;
    strip->setColor(colour);
    strip->setPosition(position);
    strip->setAnchor(anchor);
    strip->setScaleX(layer.fullWidthScale());
    return strip;
}

/// The home side's share is drawn over an away bar of the full width, between two black lines.
bool makePosBar(GameLayer& layer, Color home, Color away) {
    const auto [width, height] = layer.contentSize();
    // The first line hangs from the top edge, and the second stands on a level 12 points below it.
    // Both are drawn above the bars.
    if (!addStrip(layer, "statusbarendline.png", BLACK, {0, height}, {0, 1}, 4) ||
        !addStrip(layer, "statusbarendline.png", BLACK, {0, height - 12}, {0, 0}, 4))
        return false;

    // Anchored on the left, so a change of its horizontal scale moves only its right end.
    layer._homePosBar = addStrip(layer, "statusbar.png", home, {0, height}, {0, 1}, 3);
    if (!layer._homePosBar)
        return false;
    layer._awayPosBar = addStrip(layer, "statusbar.png", away, {width, height}, {1, 1}, 2);
    if (!layer._awayPosBar)
        return false;
    // Half the width stands for an even share, and the away bar shows in the other half. This must
    // follow `addStrip`, which stretches every strip to the full width.
    layer._homePosBar->setScaleX(layer.fullWidthScale() / 2);
    layer._homePosBar->setScaleY(0.8f);
    layer._awayPosBar->setScaleY(0.8f);
    return true;
}

bool cutRollFrames(GameLayer& layer) {
    struct Spin {
        /// The ball pictures of one turn, by number.
        std::string_view turn;
        // The length of the whole list, which need not be a multiple of the turn.
        std::size_t frames;
    };
    // The order is fixed: entry `i` rolls to the left, and entry `i + ROLL_KINDS` is the same roll
    // to the right, with its pictures in reverse order.
    constexpr std::array<Spin, 2 * ROLL_KINDS> SPINS{{
        {"2341", 12},
        {"234561", 9},
        {"23451", 20},
        {"234561", 30},
        {"234561", 18}, // Leftwards.
        {"4321", 12},
        {"654321", 9},
        {"54321", 20},
        {"654321", 30},
        {"654321", 18}, // Rightwards.
    }};

    for (std::size_t list = 0; list < SPINS.size(); ++list) {
        const auto [turn, frames] = SPINS[list];
        for (std::size_t frame = 0; frame < frames; ++frame) {
            // The turn repeats until the list is full: "234561" with 9 frames gives 2, 3, 4, 5, 6,
            // 1, 2, 3, 4.
            const std::string file = std::string("soccerball_00") + turn[frame % turn.size()] + ".png";
            const Ref<GameSprite> ball = picture(file);
            if (!ball)
                return false;
            // The sprite is never added to the scene; only its texture is kept, with a cut of 16
            // by 16 points from the corner.
            layer._ballRollFrames[list].push_back({ball->frame().texture, {{0, 0}, {16, 16}}});
        }
    }
    return true;
}

/// False, with the scene half built, as soon as a picture is missing: every step that adds pictures stops there.
bool buildScene(GameLayer& layer) {
    if (!addPitch(layer))
        return false;
    chooseKits(layer);
    // The chain stops at the first failure, so a later step can rely on the nodes of the earlier
    // ones.
    return addOffsideLine(layer) && addCast(layer) && addBannerBase(layer) &&
           addNameTag(*layer._pitchLayer, layer._ballPlayerStar, layer._ballPlayerLabel) &&
           addNameTag(*layer._pitchLayer, layer._opponentStar, layer._opponentLabel) &&
           makePosBar(layer, layer._homeRGB, layer._awayRGB) && cutRollFrames(layer);
}

} // namespace

// On false the layer has no children left and nothing has been scheduled here.
bool GameLayer::startGame() {
    {
        // The lock covers only the reset and is released before the pictures are loaded, so other
        // threads need not wait for the scene.
        const std::lock_guard lock(_playerStateMutex);
        subPlayer1 = subPlayer2 = subPlayer3 = NOBODY;
    }
    if (!buildScene(*this)) {
        removeAllChildren();
        return false;
    }

    // True when the viewer enters a match that is already past its first tic.
    if (currTicInt > 0)
        sound::startCrowd();

    // Only exactly this speed skips the match; 19 or 21 plays it in the usual way.
    if (s_var == SKIP_SPEED) {
        logLine("(%s, %d)", __func__, __LINE__);
        closeMatchForGood();
        // A skipped match gets this single delayed call in place of the three repeating checks
        // below.
        scheduleOnce(&GameLayer::endTimeKickOff, 3.2f);
    } else {
        for (const auto check : {&GameLayer::checkPMVstatus, &GameLayer::firstKickOff, &GameLayer::interruptGauge})
            schedule(check, 1);
    }
    return true;
}
