/*
 * Steps a scheduler by hand over a root with one child and checks where the child's actions have
 * brought it. The tests start actions on that node, let time pass through advance, and then read
 * its position, rotation, scale or visibility. Callbacks made by note append numbers to a shared
 * list, which shows what ran and in what order.
 */
#include "platform/Actions.h"
#include "platform/Scheduler.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace {

class Actions : public testing::Test {
protected:
    Actions() { root->addChild(node); }

    void advance(float seconds, int frames = 1) {
        while (frames-- > 0)
            scheduler.advance(*root, seconds);
    }
    Action note(int event) {
        return call([this, event] { events.push_back(event); });
    }

    Scheduler scheduler;
    Ref<Node> root = std::make_shared<Node>(), node = std::make_shared<Node>();
    std::vector<int> events;
};

TEST_F(Actions, MovesRideOnEachOtherAndOnAPlacement) {
    node->run(moveTo(1, {100, 0}));
    node->run(moveBy(1, {0, 40}));
    advance(0.5f);
    EXPECT_EQ(node->position(), (Point{50, 20}));

    // Both moves add their share frame by frame, so the second half adds {50, 20} to the new place
    // and moveTo does not head back to {100, 0}.
    node->setPosition({1000, 1000});
    advance(0.5f);
    EXPECT_EQ(node->position(), (Point{1050, 1020}));
    EXPECT_EQ(node->runningActions(), 0u);
}

TEST_F(Actions, PathsPassThroughTheirMiddlesAndEndExactly) {
    constexpr Point END{80.1f, 0.3f};
    // One jump is at its peak half way, 12 above the line's 0.15, while two jumps have just
    // touched down between them. Ease in at rate 2 gives 0.5 squared, 0.25.
    const struct {
        const char* name;
        Action action;
        Point halfWay;
    } paths[] = {
        {"jump", jumpTo(1, END, 12, 1), {40.05f, 12.15f}},
        {"two jumps", jumpTo(1, END, 12, 2), {40.05f, 0.15f}},
        {"bezier", bezierTo(1, {{0, 40}, {80, 40}, END}), {40.01f, 30.04f}},
        {"spline", cardinalSplineTo(1, {{}, {10, 30}, END}, 0), {10, 30}},
        {"ease in", easeIn(moveTo(1, END), 2), END * 0.25f},
        {"ease out", easeOut(moveTo(1, END), 2), END * 0.7071f},
        {"sine in", easeSineIn(moveTo(1, END)), END * 0.2929f},
        {"sine out", easeSineOut(moveTo(1, END)), END * 0.7071f},
        {"bounce out", easeBounceOut(moveTo(1, END)), END * 0.7656f},
        {"bounce in and out", easeBounceInOut(moveTo(1, END)), END * 0.5f},
    };
    for (const auto& [name, action, halfWay] : paths) {
        node->setPosition({});
        node->run(action);
        advance(0.125f, 4);
        EXPECT_LT((node->position() - halfWay).length(), 0.02f) << name;
        // The eight frames add 0.56 to the 0.5 already spent, so the action overshoots its second
        // and must still land on END to the last bit.
        advance(0.07f, 8);
        EXPECT_EQ(node->position(), END) << name;
    }
}

TEST_F(Actions, AToActionTakesItsBearingsWhenItsTurnComes) {
    node->setRotation(350);
    // The short way from 350 to 10 is 20 degrees, so half of it reaches 360, where the long way
    // would give 180. moveTo sets off from {10, 0}, where moveBy left the node.
    node->run(sequence(moveBy(1, {10, 0}), scaleBy(0, 2), spawn(moveTo(1, {10, 10}), rotateTo(1, 10), scaleBy(2, 2))));
    advance(1.5f);
    EXPECT_EQ(node->position(), (Point{10, 5}));
    EXPECT_FLOAT_EQ(std::remainder(node->rotation(), 360.f), 0) << "the short way round";
    advance(9);
    EXPECT_EQ(node->rotation(), 10);
    EXPECT_EQ(node->scale(), 4);
}

TEST_F(Actions, ALongFrameRunsEveryStepOnceAndInOrder) {
    const Action step = sequence(note(2), moveBy(0.2f, {1, 0}));
    // These steps last 1.5 seconds together, so the first frame covers them and the second would
    // expose a repeat.
    node->run(sequence(note(1), delay(0.1f), step, step, spawn(note(3), delay(1)), toggleVisibility(), note(4)));
    advance(60, 2);
    EXPECT_THAT(events, ElementsAre(1, 2, 2, 3, 4));
    EXPECT_EQ(node->position(), (Point{2, 0}));
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Actions, ACallBackMayRemoveItsOwnNode) {
    const WeakRef<Node> watched = node;
    node->run(sequence(call([&] { std::exchange(node, nullptr)->removeFromParent(); }), note(1)));
    node->run(note(2));
    advance(1);
    EXPECT_THAT(events, ElementsAre());
    EXPECT_TRUE(watched.expired());
}

TEST_F(Actions, ACallBackMayStopAndStartActions) {
    const auto changeCourse = [&] {
        // Tag 7 is the spawn that this callback runs in, so note(1) and note(2) are dropped with
        // it.
        node->stopAction(7);
        for (int i = 0; i < 20; ++i)
            node->run(moveBy(1, {0, 1}));
    };
    node->run(spawn(sequence(call(changeCourse), note(1)), note(2)), 7);
    node->run(moveBy(2, {8, 0}));
    advance(1);
    EXPECT_EQ(node->position(), (Point{4, 0})) << "the new ones start with the next frame";
    advance(1);
    EXPECT_EQ(node->position(), (Point{8, 20}));
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(Actions, ABlinkLeavesVisibilityAsItFoundItEvenWhenCutShort) {
    // A blink lasts one second and hides the node for its first half: hidden at 0.75, back at
    // 1.25, hidden again at 1.75.
    node->run(sequence(delay(0.5f), blink(2, 2)));
    advance(0.75f);
    EXPECT_FALSE(node->isVisible());
    advance(0.5f);
    EXPECT_TRUE(node->isVisible());
    advance(0.5f);
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

} // namespace
