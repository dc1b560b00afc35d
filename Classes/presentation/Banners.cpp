/*
 * Puts banners over the match, with setTransitionEffect as the way in. A goal gets a picture and a
 * bar made for the occasion, which remove themselves when their sequences end. Other kinds reuse
 * the layer's _bannerBase and, for a text bar, _statusBar; these are only moved or toggled, so
 * they must be back in their resting state before the next banner. Goal banners are timed through
 * scaled(), the others in tic units.
 */
#include "playback/GameLayer.h"
#include "presentation/BannerParts.h"
#include "presentation/FaceCard.h"

using namespace platform;
using banner::scaled;

namespace {

constexpr Color BOOKED{255, 212, 0}, SENT_OFF{255, 0, 0};
constexpr Color STAR_SCORER{200, 130, 35}, SCORER{200, 159, 35};

/// The height to which the goal bar drops, to leave the celebrations in view.
constexpr float GOAL_BAR_REST = 80;

// The picture and the text bar both wait this long, so they leave the screen together.
float bannerTime() {
    return 2 * ticUnit();
}

Color nameColor(TicStatus status) {
    return isYellowCard(status) ? BOOKED : isRedCard(status) ? SENT_OFF : WHITE;
}

/// Sets a face card to the left of a bar's name, and the two of them in its middle.
void addFaceBeside(Node& name, Node& bar, const std::string& playerCode, int tag, const char* logPrefix = "") {
    const Point middle = bar.contentSize().centre();
    // The width is read here, so the name must already have its final text. For a label anchored
    // at its right end and 120 wide, half is 60: the name runs from -15 to 105 around the middle
    // and the card's centre is at -85. The gap of 70 from there to the name is the same for every
    // length.
    const float halfName = name.contentSize().width / 2;
    name.setPosition(middle + Point{halfName + 45, 0});
    bar.addChild(faceCard(playerCode, middle - Point{halfName + 25, 0}, logPrefix), banner::FACE_Z, tag);
}

/// The carrier takes the text bar along, on and off the screen. False when the picture cannot be loaded.
bool showPicture(GameLayer& layer, const char* image) {
    // When this fails the carrier stays where it is, and the caller shows no text bar either.
    if (!layer._bannerBase->setPicture(image))
        return false;
    const Size screen = layer.contentSize();
    const Point outOfSight{2 * screen.width, screen.height / 2};
    layer._bannerBase->run(sequence(place(screen.centre()), delay(bannerTime()), place(outOfSight)));
    return true;
}

// The bar is used again, so the old card has to go or the next one would lie on top of it.
void discardStopBarChildren(Node& bar) {
    bar.removeChildByTag(tags::FACE_CARD);
}

void showTextBar(Node& bar, const std::string& text, const std::string& playerCode) {
    Label& name = *bar.childByTag<Label>(tags::TEXT_BAR_LABEL);
    name.setText(text);
    name.setColor(nameColor(TicList::shownTic()->curr));
    addFaceBeside(name, bar, playerCode, tags::FACE_CARD);
    // The two toggles cancel out, so the bar must be hidden when the sequence starts. The card is
    // removed only once the bar is out of sight.
    bar.run(sequence(toggleVisibility(), delay(bannerTime()), toggleVisibility(),
                     call([&bar] { discardStopBarChildren(bar); })));
}

void discardGoalBarChildren(Node& bar) {
    bar.removeFromParent();
}

void showGoalBar(GameLayer& layer, const std::string& scorer, const std::string& playerCode) {
    const Point middle = layer.contentSize().centre();
    // With the middle at 320, a base 200 high and s_width 960, the bar's top starts at 320 - 200 -
    // 15 = 105, and then drops to 80.
    const float top = middle.y - layer._bannerBase->contentSize().height - MatchSettings::s_width / 64;
    const Ref<Sprite> bar = banner::addBar(layer, top, tags::GOAL_BAR);
    if (!bar)
        return;

    const TicCopy goal = TicList::shownTic();
    const Color color = Squads::squadOf(goal->attack).isStar(goal->bi) ? STAR_SCORER : SCORER;
    addFaceBeside(banner::addName(*bar, scorer, color), *bar, playerCode, Node::NO_TAG, "goal : ");

    const Action drop = easeOut(moveTo(scaled(0.35f), {middle.x, GOAL_BAR_REST}), 2.5f);
    // Before scaling, the bar lasts 0.9 + 0.35 + 1.95 + 0.1 = 3.3 seconds. The goal picture is
    // gone after 1.6, so the bar stays on alone.
    bar->run(sequence(delay(scaled(0.9f)), drop, delay(scaled(1.95f)), fadeOut(scaled(0.1f)),
                      call([&done = *bar] { discardGoalBarChildren(done); })));
}

void showGoal(GameLayer& layer, const char* image, const std::string& scorer, const std::string& playerCode) {
    const Ref<Sprite> picture = banner::addPicture(layer, image);
    if (!picture)
        return;
    picture->run(sequence(delay(scaled(1.5f)), fadeOut(scaled(0.1f)), banner::removal(*picture)));
    showGoalBar(layer, scorer, playerCode);
}

} // namespace

void GameLayer::setTransitionEffect(const char* image, BannerKind kind, const std::string& text,
                                    const std::string& playerCode) {
    // A banner that comes while this is set is dropped, not kept for later.
    if (subEffectPlay)
        return;
    if (kind == BannerKind::GOAL)
        showGoal(*this, image, text, playerCode);
    else if (showPicture(*this, image) && kind == BannerKind::TEXT_BAR)
        showTextBar(*_statusBar, text, playerCode);
}
