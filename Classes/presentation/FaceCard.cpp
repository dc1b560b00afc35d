/*
 * Builds a round card with a player's portrait for the banners. faceCard clips a pale disc and the
 * portrait to a circle. The portrait is put together from layers around a fetched photo; if the
 * code has no photo, the fetch fails or a layer is missing, a stock picture takes its place. If
 * that cannot be loaded either, the card shows the disc alone.
 */
#include "presentation/FaceCard.h"

#include "model/MatchSettings.h"
#include "platform/ClippingNode.h"
#include "platform/DrawNode.h"
#include "platform/Log.h"
#include "playback/GameSprite.h"
#include "startup/XBridge.h"

#include <array>
#include <cstdio>

using namespace platform;

namespace {

constexpr std::size_t CODE_LENGTH = 12;
// Styles count from 1; any other number means that no back hair is drawn.
constexpr int HAIR_STYLES = 23;

constexpr float PORTRAIT_SCALE = 0.25f, BACKING_RADIUS = 35;
/// The head is up and to the left of a portrait's middle.
constexpr Point PORTRAIT_OFFSET{5, -10};

std::string padded(int number, int digits) {
    std::array<char, 16> text{};
    // The number is filled up with zeros: 7 in 3 digits gives "007". One with more digits than
    // asked for is not shortened to fit them.
    std::snprintf(text.data(), text.size(), "%0*d", digits, number);
    return text.data();
}

/// "noData" and "youth" fail on their length.
bool hasPhoto(const std::string& code) {
    return code.size() >= CODE_LENGTH && code != "000000000000";
}

bool fetchPhoto(const std::string& code, const char* logPrefix) {
    const std::string url = "http://" + MatchSettings::settingServerUrl + "/images/player/face/" +
                            padded(XBridge::playerClupNum(code), 3) + '/' + code + ".png";
    logLine("%sprofile url %s", logPrefix, url.c_str());
    // The code goes along with the address because layeredPortrait later looks up the cached
    // picture by the same code.
    return GameSprite::gameSpriteWithData(url, code);
}

Ref<Sprite> shirtOf(const std::string& code) {
    const Ref<Sprite> shirt =
        Sprite::create(XBridge::playerCountry(code) + (XBridge::playerPos(code) ? "2" : "1") + ".png");
    return shirt ? shirt : Sprite::create("notyet.png");
}

/// Hair, shirt and photo on a neck. Null when any of them cannot be loaded.
Ref<Sprite> layeredPortrait(const std::string& code) {
    Ref<Sprite> neck = Sprite::create("neck_" + padded(XBridge::playerNeck(code), 2) + ".png");
    if (!neck)
        return nullptr;

    // The numbers are the drawing order relative to the neck: hair at -1 goes behind it, the shirt
    // at 1 in front and the photo at 2 on top.
    std::vector<std::pair<Ref<Sprite>, int>> layers{{shirtOf(code), 1},
                                                    {Sprite::create(GameSprite::cachedPicturePath(code)), 2}};
    if (const int hair = XBridge::playerBackhair(code); hair >= 1 && hair <= HAIR_STYLES)
        layers.emplace_back(Sprite::create("bhair_" + padded(hair, 2) + ".png"), -1);

    for (const auto& [layer, z] : layers) {
        // One missing layer gives up the whole portrait, so that no half-built figure is shown.
        // Back hair outside the range never gets into the list and does no harm.
        if (!layer)
            return nullptr;
        layer->setPosition(neck->contentSize().centre());
        neck->addChild(layer, z);
    }
    return neck;
}

Ref<Sprite> portraitOf(const std::string& code, const char* logPrefix) {
    // The order matters: the photo has to be fetched before the layers are loaded, and a code
    // without a photo causes no request.
    if (hasPhoto(code) && fetchPhoto(code, logPrefix))
        if (Ref<Sprite> portrait = layeredPortrait(code))
            return portrait;
    return Sprite::create(code == "youth" ? "player_youth@2x.png" : "player_error@2x.png");
}

Ref<Node> circleAt(Point centre) {
    // One degree in radians. The circle is a polygon with a corner at every degree.
    constexpr float DEGREE = 0.017453292f;
    std::array<Point, 360> corners;
    for (std::size_t angle = 0; angle < corners.size(); ++angle)
        corners[angle] = Point{FACE_CARD_RADIUS, 0}.turned(angle * DEGREE);

    const auto circle = std::make_shared<DrawNode>();
    circle->drawPolygon(corners, {1, 1, 1, 0.5f});
    // The shape is drawn around its own origin and then moved, so the same centre serves circle,
    // disc and portrait.
    circle->setPosition(centre);
    return circle;
}

Ref<Node> backingAt(Point centre) {
    const auto disc = std::make_shared<DrawNode>();
    disc->drawDot({}, BACKING_RADIUS, {1, 1, 1, 0.9f});
    disc->setPosition(centre);
    return disc;
}

} // namespace

// The card node itself is not moved. Its contents are placed at `centre`, which is therefore a
// point in the coordinates of the node that the card is added to.
Ref<Node> faceCard(const std::string& pictureCode, Point centre, const char* logPrefix) {
    const auto card = std::make_shared<ClippingNode>(circleAt(centre));
    card->addChild(backingAt(centre), -1);
    if (const Ref<Sprite> portrait = portraitOf(pictureCode, logPrefix)) {
        portrait->setScale(PORTRAIT_SCALE);
        portrait->setPosition(centre + PORTRAIT_OFFSET);
        card->addChild(portrait);
    }
    return card;
}
