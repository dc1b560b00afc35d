/*
 * Renders small scenes through the canvas and checks the resulting pixels: placement, blending,
 * scaling, clipping, batching, particles and a page turn. Most tests build nodes, draw once or
 * more, and compare chosen points with values worked out by hand. The animated ones advance a
 * scheduler or a transition between draws. Some also check the number of draw calls or the log.
 */
#include "Canvas.h"

#include "platform/ClippingNode.h"
#include "platform/Director.h"
#include "platform/DrawNode.h"
#include "platform/Label.h"
#include "platform/Layer.h"
#include "platform/PageTurn.h"
#include "platform/ParticleSystem.h"

#include <set>

using namespace platform;

namespace {

using Drawing = Canvas;

// The clip itself stays at the parent's origin and only the stencil moves to the centre, so
// children of the clip are placed in the parent's coordinates.
Ref<ClippingNode> addRoundClip(Node& parent, Point centre, float radius) {
    auto stencil = std::make_shared<DrawNode>();
    stencil->drawDot({}, radius, {1, 1, 1, 0.5f});
    stencil->setPosition(centre);
    auto clip = std::make_shared<ClippingNode>(stencil);
    parent.addChild(clip);
    return clip;
}

TEST_F(Drawing, APictureStandsUprightAndAFrameShowsItsPartFromTheTopLeft) {
    Image image(20, 20, {0, 0, 255, 255});
    // This paints the upper left quarter red, as rows in an image count from the top.
    for (int i = 0; i < 100; ++i)
        image.at(i % 10, i / 10) = {255, 0, 0, 255};
    addPicture(image, {20, 80});
    const auto corner = addPicture(image, {100, 20});
    // The sprite shrinks to the 10 x 10 frame around its centre and covers x from 95 to 105, so
    // 106 is already outside.
    corner->setFrame({corner->frame().texture, {{0, 0}, {10, 10}}});
    for (const int zoom : {1, 3}) {
        useZoom(zoom);
        draw();
        EXPECT_TRUE(shows(RED, 12, 88));
        EXPECT_TRUE(shows(BLUE, 12, 72));
        EXPECT_TRUE(shows(BLUE, 28, 88));
        EXPECT_TRUE(shows(BLACK, 9, 88));
        EXPECT_TRUE(shows(RED, 103, 17));
        EXPECT_TRUE(shows(BLACK, 106, 17));
    }
}

TEST_F(Drawing, TintOpacityAndBlendingMixWithWhatLiesBelow) {
    // initWithColor is given no size, so the director gets a view with the canvas's measures
    // first.
    Director::instance().setView(View("layer", {{}, POINTS}, 1));
    const auto ground = std::make_shared<LayerColor>();
    // Over black, 200 at an opacity of 128 comes to about 100, so the pictures lie on {0, 100,
    // 100}.
    ASSERT_TRUE(ground->initWithColor({0, 200, 200}, 128));
    scene->addChild(ground);

    const struct {
        std::uint8_t pictureAlpha, opacity;
        BlendFunc blend;
        // With opacity 128 the tint gives {100, 50, 0} and half the ground {0, 50, 50}, together
        // {100, 100, 50}. With ONE and ONE the whole ground is kept, which gives {100, 150, 100}:
        // opacity scales the colour even there.
        Color expected;
    } cases[] = {{255, 255, {}, {200, 100, 0}},
                 {255, 128, {}, {100, 100, 50}},
                 {128, 255, {}, {100, 100, 50}},
                 {255, 0, {}, {0, 100, 100}},
                 {255, 128, {BlendFactor::ONE, BlendFactor::ONE}, {100, 150, 100}},
                 {255, 255, {BlendFactor::SRC_ALPHA, BlendFactor::ONE}, {200, 200, 100}}};
    int x = 0;
    for (const auto& [pictureAlpha, opacity, blend, expected] : cases) {
        const auto sprite = addPicture({10, 10, {255, 255, 255, pictureAlpha}}, {static_cast<float>(x += 20), 50});
        sprite->setColor({200, 100, 0});
        sprite->setOpacity(opacity);
        sprite->setBlendFunc(blend);
        draw();
        EXPECT_TRUE(shows(expected, x, 50)) << x;
    }
}

TEST_F(Drawing, AStretchedPictureKeepsItsColourToTheEdgeAndAShrunkenOneIsAveraged) {
    // Two pixels stretched a hundredfold span the full width, so a filter that reached past the
    // picture's border would dull the red at 0 and 199.
    addSquare(RED, 2, {100, 90})->setScaleX(100);
    addSquare(GREEN, 2, {100, 80});
    Image lines(256, 256, {0, 0, 0, 255});
    // The width is a multiple of 4, so the white pixels form columns. At a quarter of the size,
    // four columns share one pixel, and 255 / 4 is about 64; picking a single texel would give
    // black or white.
    for (int i = 0; i < 256 * 256; i += 4)
        lines.at(i % 256, i / 256) = {255, 255, 255, 255};
    addPicture(lines, {100, 40})->setScale(0.25f);
    draw();
    EXPECT_TRUE(shows(RED, 0, 90));
    EXPECT_TRUE(shows(RED, 199, 90));
    EXPECT_TRUE(shows({64, 64, 64}, 100, 40));
}

TEST_F(Drawing, ClipsShowTheirChildrenOnlyInsideEveryStencilAroundThem) {
    const auto outer = addRoundClip(*scene, {50, 50}, 30);
    // Moving the clip moves its stencil too: the outer circle is now centred on x = 70 and reaches
    // from 40 to 100, and the inner one reaches from 80 to 120.
    outer->setPosition({20, 0});
    addSquare(RED, 400, {50, 50}, outer.get());
    addSquare(GREEN, 400, {50, 50}, addRoundClip(*outer, {80, 50}, 20).get());
    addSquare(BLUE, 4, {50, 50}, outer.get());
    addSquare(WHITE, 4, {150, 50}, addRoundClip(*scene, {150, 50}, 10).get());
    addSquare(BLUE, 4, {190, 90});
    draw();
    EXPECT_TRUE(shows(RED, 45, 50));
    // This point is 25 off the centre in both directions, about 35 away, so it lies outside the
    // radius of 30 but inside the bounding box.
    EXPECT_TRUE(shows(BLACK, 45, 75)) << "the corner of the circle's box";
    EXPECT_TRUE(shows(GREEN, 95, 50));
    EXPECT_TRUE(shows(BLACK, 110, 50)) << "inside the inner stencil only";
    EXPECT_TRUE(shows(BLUE, 70, 50)) << "after the inner clip";
    EXPECT_TRUE(shows(WHITE, 150, 50));
    // The white square ends at 152, so 156 is inside the stencil with nothing drawn there.
    EXPECT_TRUE(shows(BLACK, 156, 50)) << "a stencil is not seen itself";
    EXPECT_TRUE(shows(BLUE, 190, 90)) << "after all clips";
}

TEST_F(Drawing, SmallPicturesLabelsAndGlowsShareOneDrawCall) {
    for (int i = 0; i < 60; ++i) {
        const auto token = addSquare(RED, 10 + i % 30, {3.f * i, 50});
        token->addChild(Label::create(std::to_string(i), "fonts/Helvetica-Bold.otf", 24));
        if (i % 3 == 0)
            token->setBlendFunc({BlendFactor::SRC_ALPHA, BlendFactor::ONE});
    }
    draw();
    // The sprites differ in picture and size, carry text, and every third one has another blend
    // function, yet none of this may split the batch.
    EXPECT_EQ(display->drawCalls(), 1);
}

TEST_F(Drawing, MorePicturesThanTheAtlasHoldsAreAllDrawn) {
    const auto colorOf = [](int i) { return Color{static_cast<std::uint8_t>(5 * i), 0, 255}; };
    for (int i = 0; i < 50; ++i)
        addSquare(colorOf(i), 150, {75 + 4.f * i, 50});
    // The second frame shows that pictures still come out right after the first has filled the
    // atlas.
    for (int frames = 0; frames < 2; ++frames) {
        draw();
        for (int i = 0; i < 50; ++i)
            EXPECT_TRUE(shows(colorOf(i), 4 * i + 1, 50)) << i;
    }
}

TEST_F(Drawing, ParticlesAreBornInTurnFlyFadeAndTakeTheirSystemWithThem) {
    folder.write("p.png", pngOf(Image(4, 4, {255, 255, 255, 255})));
    std::string entries = "<key>textureFileName</key><string>p.png</string>";
    // Two particles with a life of 2 seconds make one birth per second, at 0 and at 1. The final
    // alpha is not given and counts as 0, so they fade out.
    for (const auto& [key, value] : {std::pair{"maxParticles", 2},
                                     {"duration", 2},
                                     {"particleLifespan", 2},
                                     {"angle", 90},
                                     {"speed", 40},
                                     {"gravityx", 80},
                                     {"startParticleSize", 6},
                                     {"finishParticleSize", 6},
                                     {"startColorRed", 1},
                                     {"finishColorRed", 1},
                                     {"startColorAlpha", 1},
                                     {"blendFuncDestination", 1}})
        entries += std::string("<key>") + key + "</key><integer>" + std::to_string(value) + "</integer>";
    folder.writeDictionary("p.plist", entries);
    addSquare(BLUE, 400, {});
    const auto system = ParticleSystem::create("p.plist");
    system->setPosition({10, 10});
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    Scheduler scheduler;

    scheduler.advance(*scene, 0.5f);
    draw();
    // After half a second the particle has risen 40 * 0.5 = 20 and drifted 80 * 0.25 / 2 = 10 from
    // {10, 10}. A quarter of its life is over, so 0.75 * 255 = 191 of the red is left, added to
    // the blue.
    EXPECT_TRUE(shows({191, 0, 255}, 20, 30));
    EXPECT_EQ(count(0xFF0000FF), 200 * 100 - 6 * 6);

    scheduler.advance(*scene, 1);
    draw();
    // The first particle is now 1.5 seconds old and has a quarter of its alpha left, while the
    // second is where the first was before.
    EXPECT_TRUE(shows({64, 0, 255}, 100, 70));
    EXPECT_TRUE(shows({191, 0, 255}, 20, 30));

    scheduler.advance(*scene, 1.25f);
    // At 2.75 seconds emission is over, but the second particle lives until 3, and the system
    // stays until then.
    EXPECT_TRUE(system->parent());
    scheduler.advance(*scene, 0.25f);
    EXPECT_FALSE(system->parent());
}

TEST_F(Drawing, APageTurnsFromTheRightShowingItsShadedBack) {
    const auto incoming = std::make_shared<Scene>();
    addSquare(GREEN, 400, {}, incoming.get());
    addSquare(RED, 400, {});
    addSquare(BLUE, 10, {5, 95});
    const auto turn = std::make_shared<PageTurn>(1.f, incoming);
    // The exchange makes the transition the scene to be drawn and hands it the old scene as the
    // one that leaves.
    turn->begin(std::exchange(scene, turn));

    draw();
    // Before any time has passed, no green may show through.
    EXPECT_EQ(count(0xFFFF0000) + count(0xFF0000FF), 200 * 100);

    turn->update(0.35f);
    draw();
    EXPECT_TRUE(shows(BLUE, 5, 95));
    EXPECT_TRUE(shows(RED, 5, 5));
    EXPECT_TRUE(shows(GREEN, 195, 5));
    // Red, blue and green as painted never have blue and green parts at once, so pixels that have
    // both belong to the page's back. More than 20 different values mean that it is shaded, not
    // flat.
    std::set<std::uint32_t> shadesOfPaper;
    std::ranges::copy_if(frame, std::inserter(shadesOfPaper, shadesOfPaper.end()),
                         [](std::uint32_t argb) { return (argb & 0xFF) && (argb & 0xFF00); });
    EXPECT_GT(shadesOfPaper.size(), 20u);

    turn->update(0.65f);
    draw();
    EXPECT_EQ(count(0xFF00FF00), 200 * 100);
}

TEST_F(Drawing, WithoutAContextTheLogSaysWhyAndTheFrameIsLeftAlone) {
    testing::internal::CaptureStderr();
    // The capture has to begin before this display is made, and two draws must still leave just
    // one line in the log.
    display = std::make_unique<Display>(View("none", {{}, POINTS}, 1), ContextAttributes{.stencil = 99});
    addSquare(RED, 10, {});
    draw();
    draw();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "log: Nothing will be drawn: no configuration has the bits asked for\n");
    // The buffer was filled with zeros by the fixture, so a count of the full area means that
    // nothing was written to it.
    EXPECT_EQ(count(0), 200 * 100);
    EXPECT_EQ(display->drawCalls(), 0);
}

} // namespace
