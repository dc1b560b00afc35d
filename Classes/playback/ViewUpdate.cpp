// Between the tics, the view follows whatever the animations are doing.

#include "platform/Random.h"
#include "playback/GameLayer.h"

using namespace platform;
using enum TicStatus;

namespace {

/// The column where the play is going, if the camera should be on its way there.
std::optional<int> columnToWatch(const TicGlance& shown) {
    // These comparisons rely on the order of the TicStatus enumerators: open play and set pieces
    // come before the period ends.
    if (shown.curr < END_FIRST_HALF)
        return shown.nextColumn;
    // In a break the camera already heads for the column of the match's first tic, where play will
    // resume.
    if (shown.curr < END_EXTRA_SECOND_HALF)
        return shown.kickOffColumn;
    if (shown.curr == END_EXTRA_SECOND_HALF && shown.next != GAME_END)
        return shown.columnAfterNext; // The spot of the shoot-out.
    // No column means that the camera gets no new target.
    return {};
}

// This runs on every frame, so the target is set again and again while a tic is shown. Only the
// column varies; the row is always the middle one.
void aimCamera(GameLayer& layer, const TicGlance& shown) {
    if (shown.curr == STOP_KICK_OFF) {
        // After a goal the kick-off itself has seen to it.
        if (shown.prev != CONNECT_GOAL_IN_NEXT2)
            layer.recentreCamera();
    } else if (isRestart(shown.curr) || shown.curr == CONNECT_GOAL_IN_NEXT2) {
        layer._pitchLayer->m_bExec = false;
    } else if (const std::optional<int> column = columnToWatch(shown)) {
        layer._pitchLayer->movePosition(layer.pointOf({*column, grid::MIDDLE_ROW}));
    }
}

void addSparkle(GameLayer& layer) {
    const Ref<Sprite> sparkle = Sprite::create("star_live.png");
    if (!sparkle)
        return;
    constexpr std::array ANCHOR_HEIGHTS{0.5f, 0.4f, 0.6f};
    sparkle->setPosition(layer._ballPosition);
    // One of three anchor heights is drawn, so that the sparkles do not lie on a single line.
    sparkle->setAnchor({0.5f, ANCHOR_HEIGHTS[randomBelow(ANCHOR_HEIGHTS.size())]});
    sparkle->setColor(layer._ballSprite->color());
    // With ONE for both factors, the sparkle's colour is added to what lies beneath it, which
    // makes it glow.
    sparkle->setBlendFunc({BlendFactor::ONE, BlendFactor::ONE});
    sparkle->setOpacity(160);
    layer._pitchLayer->addChild(sparkle, depth::IN_PLAY, tags::SPARKLE);

    const float unit = ticUnit();
    // These actions only make the sparkle invisible. The node stays on the pitch layer until
    // trailTheShot removes it by its tag.
    sparkle->run(spawn(fadeOut(0.6f * unit), scaleBy(0.15f * unit, 1.5f), scaleTo(0.45f * unit, 0.1f)));
}

void trailTheShot(GameLayer& layer, TicStatus status, float seconds) {
    if (!layer.m_bShotInFlight) {
        // One a frame, so that the trail dies away from its tail.
        layer._pitchLayer->removeChildByTag(tags::SPARKLE);
        return;
    }
    if (isBetween(status, STOP_KICK_OFF, END_EXTRA_SECOND_HALF))
        return;
    layer.sparkleTimeAccumulator += seconds;
    // This gives about ten sparkles per tic unit, and at most one a frame however long the frame
    // was. The time left over is dropped.
    if (layer.sparkleTimeAccumulator > ticUnit() / 10) {
        layer.sparkleTimeAccumulator = 0;
        addSparkle(layer);
    }
}

/// The nearer assistant points the way that the restarting side plays.
void raiseOutOfPlayFlag(const GameLayer& layer, const TicGlance& shown) {
    const Point out = layer.convertGridToPointForOutball(shown.index);
    const auto distanceOf = [&](const Node& assistant) {
        const Point gap = out - assistant.position();
        // For a ball over the touch line the gap across the pitch decides, otherwise the gap along
        // it. A tie goes to the top assistant.
        return std::abs(shown.curr == CONNECT_TOUCH_LINE_OUT ? gap.y : gap.x);
    };
    const Node &top = layer.topAssistant(), &bottom = layer.bottomAssistant();
    const Node& nearer = distanceOf(top) > distanceOf(bottom) ? bottom : top;
    // A side whose own keeper stands at or beyond halfway defends the right-hand end, so it plays
    // to the left.
    const bool playsLeftwards = Keepers::keeperCellOf(shown.nextAttack).x >= grid::HALFWAY;
    // This shows one flag and hides none. Between two out-of-play tics in a row, it is the call of
    // lowerOutOfPlayFlags in playTic that clears the old one.
    nearer.childByTag(playsLeftwards ? tags::OUT_FLAG_LEFT : tags::OUT_FLAG_RIGHT)->setVisible(true);
}

} // namespace

// One glance serves the whole frame, so that all steps agree on the tic even if another comes up
// meanwhile. The ball's position must be stored before trailTheShot, because addSparkle places the
// new sparkle there.
void GameLayer::update(float seconds) {
    if (closeGame || !m_bScheduleUpdate)
        return;

    const TicGlance shown = TicGlance::atShownTic();
    aimCamera(*this, shown);
    _ballPosition = _ballSprite->position();
    trailTheShot(*this, shown.curr, seconds);
    if (isOutOfPlay(shown.curr) || isOffTarget(shown.curr))
        raiseOutOfPlayFlag(*this, shown);
    else
        lowerOutOfPlayFlags();
    placeNameLabels(shown);
    shepherdBall();
}

void GameLayer::lowerOutOfPlayFlags() {
    for (const Node* assistant : {&topAssistant(), &bottomAssistant()})
        for (const int flag : {tags::OUT_FLAG_LEFT, tags::OUT_FLAG_RIGHT})
            assistant->childByTag(flag)->setVisible(false);
}

void GameLayer::recentreCamera() {
    _pitchLayer->recentre();
}
