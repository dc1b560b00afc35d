#include "playback/GameLayer.h"
#include "presentation/BannerParts.h"
#include "presentation/FaceCard.h"

using namespace platform;
using banner::scaled;

namespace {

/// The first row hangs this far below the middle of the screen.
constexpr float FIRST_ROW_DROP = 60, ROW_PITCH = 80;
/// A row reads arrow, face, name.
constexpr float ARROW_WIDTH = 48, GAP = 20;
constexpr float FACE_CENTRE = ARROW_WIDTH + GAP + FACE_CARD_RADIUS, NAME_START = FACE_CENTRE + FACE_CARD_RADIUS + GAP;

/// The seconds for which each of the two players is shown.
constexpr float TURN = 2;

/// Goes by the rows that are there, not by `inOutCount`: a later, smaller board may have begun the count again.
void discardSubBarChildren(GameLayer& layer) {
    for (int row = 0; layer.childByTag(tags::substitutionRow(row)); ++row) {
        // The player coming on, then the one going off.
        layer.removeChildByTag(tags::substitutionRow(row));
        layer.removeChildByTag(tags::substitutionRow(row));
    }
    layer.subEffectPlay = false;
}

/// False when the picture cannot be loaded.
bool putUpBoard(GameLayer& layer, const char* image) {
    const Ref<Sprite> board = banner::addPicture(layer, image);
    if (!board)
        return false;
    board->run(sequence(delay(scaled(2 * TURN)), fadeOut(scaled(0.1f)),
                        call([&layer] { discardSubBarChildren(layer); }), banner::removal(*board)));
    return true;
}

void fillRow(Node& bar, const char* arrowImage, const std::string& name, const std::string& pictureCode) {
    Label& label = banner::addName(bar, name, WHITE);
    const float width = NAME_START + label.contentSize().width;
    const Point left = bar.contentSize().centre() - Point{width / 2, 0};
    label.setPosition(left + Point{width, 0});

    if (const Ref<Sprite> arrow = Sprite::create(arrowImage)) {
        arrow->setAnchor({0, 0.5f});
        arrow->setPosition(left);
        bar.addChild(arrow, banner::TEXT_Z);
    }
    bar.addChild(faceCard(pictureCode, left + Point{FACE_CENTRE, 0}), banner::FACE_Z);
}

} // namespace

void GameLayer::setSubstituteEffect(const char* image, const std::string& inName, const std::string& inCode,
                                    const std::string& outName, const std::string& outCode) {
    if (inOutCount == 0 && !putUpBoard(*this, image))
        return;
    subEffectPlay = true;

    const int row = inOutCount++;
    const float top = contentSize().centre().y - FIRST_ROW_DROP - ROW_PITCH * row;
    if (const Ref<Sprite> comingOn = banner::addBar(*this, top, tags::substitutionRow(row))) {
        fillRow(*comingOn, "subs_in.png", inName, inCode);
        comingOn->run(sequence(delay(scaled(TURN)), fadeOut(scaled(0.05f)), hide()));
    }
    if (const Ref<Sprite> goingOff = banner::addBar(*this, top, tags::substitutionRow(row))) {
        fillRow(*goingOff, "subs_out.png", outName, outCode);
        goingOff->setVisible(false);
        goingOff->run(sequence(delay(scaled(TURN)), show(), delay(scaled(TURN)), fadeOut(scaled(0.1f)), hide()));
    }
}
