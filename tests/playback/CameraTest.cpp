/*
 * Moves and zooms a PanZoomLayer over pitches centred on the origin and checks where it ends up,
 * one update() at a time. The view is 640 wide, so a pitch of width w covers it from 640 - w/2 to
 * w/2.
 */
#include "platform/Director.h"
#include "playback/PanZoomLayer.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

Ref<PanZoomLayer> cameraOver(float pitchWidth) {
    Director::instance().setView(View("camera", {{}, {640, 700}}, 1));
    Ref<PanZoomLayer> camera = PanZoomLayer::create();
    camera->SetPanBoundsRect({{-pitchWidth / 2, -350}, {pitchWidth, 700}});
    camera->recentre();
    return camera;
}

TEST(Camera, HurriesAfterAFarTargetAndDriftsToANearOneWithinThePitch) {
    // The pitch covers the view while the camera is between 140 and 500.
    const struct {
        float x, targetX, afterOneFrame;
    } cases[] = {{320, 400, 311},    {320, -321, 329},   {320, 320, 314},  {320, 161, 314},
                 {320, 160, 319.5f}, {320, -1, 320.5f},  {320, 0, 320},    {140, 435, 140},
                 {140, 200, 139.5f}, {139.5f, 200, 140}, {500, -435, 500}, {509, 0, 500}};
    const Ref<PanZoomLayer> camera = cameraOver(1000);
    // The camera heads for 320 - targetX, and the distance picks the step. From 320, target 400
    // lies 400 away and gives 9 points; target 320 lies 320 away and gives 6; target 160 gives
    // half a point.
    for (const auto& [x, targetX, afterOneFrame] : cases) {
        camera->setPosition({x, 345});
        camera->movePosition({targetX, 0});
        camera->update(0);
        EXPECT_EQ(camera->position().x, afterOneFrame) << x << " towards " << targetX;
    }

    camera->setPosition({900, 345});
    camera->m_bExec = false;
    camera->update(0);
    EXPECT_EQ(camera->position().x, 900);
}

TEST(Camera, StaysCentredInAViewWiderThanThePitch) {
    const Ref<PanZoomLayer> camera = cameraOver(600);
    // For a width of 600 the range would run from 340 to 300, which is empty, so the target is
    // ignored.
    camera->movePosition({250, 0});
    camera->update(0);
    EXPECT_EQ(camera->position().x, 320);
}

TEST(Camera, ZoomsWithinItsLimits) {
    const Ref<PanZoomLayer> camera = cameraOver(1000);
    camera->setScale(3);
    EXPECT_EQ(camera->scale(), 2.5f);
    camera->setScale(1);
    EXPECT_EQ(camera->scale(), 1000.f / 640);
    EXPECT_EQ(camera->position(), (Point{320, 350}));
}

} // namespace
