/*
 * Drives the engine frame by frame with a tiny application and checks how the scene graph, the
 * schedule and the director behave. A probe node writes a letter for each kind of call it
 * receives, so a test can compare the order of calls as a string. The fixture starts the engine
 * and ends it again, because the director is shared by the whole process. Child order alone is
 * tested without an engine.
 */
#include "platform/Actions.h"
#include "platform/Director.h"
#include "platform/Engine.h"
#include "platform/Layer.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace {

/// Writes down what the frames do to it.
struct Probe : Node {
    void update(float) override { trace += "u"; }
    void everyFrame(float seconds) {
        trace += "f";
        elapsed += seconds;
    }
    void slow(float) { trace += "s"; }
    void again(float) {
        trace += "r";
        // This removes and re-adds the very selector that is being called, which puts it behind
        // the others.
        unschedule(&Probe::again);
        schedule(&Probe::again);
    }
    void leave(float) { removeFromParent(); }

    std::string trace;
    float elapsed = 0;
};

class TestApplication final : public Application {
public:
    bool didFinishLaunching() override {
        Director::instance().view()->setDesignResolution({640, 700}, ResolutionPolicy::FIXED_HEIGHT);
        Director::instance().runWithScene(std::make_shared<Scene>());
        return true;
    }
    void didEnterBackground() override {}
    void willEnterForeground() override {}
    ContextAttributes contextAttributes() override { return {}; }
};

class Frames : public testing::Test {
protected:
    Frames() {
        // The engine creates its application through this factory, so it has to be set before
        // start.
        engine::setApplicationFactory(
            []() -> std::shared_ptr<Application> { return std::make_shared<TestApplication>(); });
        engine::start(".", 2000, 1400);
        // This frame comes before the running scene is used, so that the launch has put one in
        // place.
        engine::frame(0);
        director.runningScene()->addChild(probe);
    }
    ~Frames() override {
        director.end();
        // An end is carried out by the next frame, so without this one the next test would find
        // the engine still running.
        engine::frame(0);
    }

    Director& director = Director::instance();
    Ref<Probe> probe = std::make_shared<Probe>();
};

TEST(Nodes, AreOrderedByZAndThenByWhoCameLast) {
    const auto parent = std::make_shared<Node>();
    for (const auto [z, tag] : {std::array{1, 10}, {-1, 11}, {1, 12}, {0, 13}})
        parent->addChild(std::make_shared<Node>(), z, tag);
    // Reordering to the same z still counts as coming last, so 10 moves behind 12.
    parent->reorderChild(*parent->childByTag(10), 1);

    std::vector<int> order;
    for (const Ref<Node>& child : parent->children())
        order.push_back(child->tag());
    EXPECT_THAT(order, ElementsAre(11, 13, 12, 10));
}

TEST_F(Frames, ALayerFillsTheFixedHeightViewAndTurnsClockwiseAboutItsAnchor) {
    const Ref<Layer> layer = createLayer<Layer>();
    // 1400 pixels for 700 points is a scale of 2, so 2000 pixels give a width of 1000 instead of
    // the 640 asked for.
    ASSERT_EQ(layer->contentSize(), (Size{1000, 700}));

    layer->setAnchor({0.5f, 0.5f});
    layer->setPosition({10, 20});
    layer->setScale(2);
    layer->setRotation(90);
    // The point lies 500 to the right of the anchor, 1000 after scaling. A clockwise quarter turn
    // points that downwards from {10, 20}, to y = -980.
    const Point rightEdge = layer->transform()({1000, 350});
    EXPECT_LT((rightEdge - Point{10, -980}).length(), 0.01f);
}

TEST_F(Frames, RunActionsThenUpdatesThenSelectors) {
    probe->schedule(&Probe::everyFrame);
    // Scheduling the same selector again must not make it run twice per frame.
    probe->schedule(&Probe::everyFrame);
    probe->schedule(&Probe::slow, 1);
    probe->scheduleUpdate();
    probe->run(call([&] { probe->trace += "a"; }));
    for (int frame = 0; frame < 3; ++frame)
        engine::frame(0.5f);
    // One line stands for one frame. The slow selector is due after two frames of half a second,
    // and the action runs only in the first.
    EXPECT_EQ(probe->trace, "auf"
                            "ufs"
                            "uf");
}

TEST_F(Frames, ASelectorMayRescheduleItselfOrRemoveItsNode) {
    probe->schedule(&Probe::again);
    probe->scheduleOnce(&Probe::slow, 1);
    probe->scheduleOnce(&Probe::leave, 3);
    for (int frame = 0; frame < 5; ++frame)
        engine::frame(1);
    // By the third frame `again` has moved behind `leave`, which removes the node first, so no
    // third "r" is written.
    EXPECT_EQ(probe->trace, "rs"
                            "r");
    EXPECT_FALSE(probe->isScheduled(&Probe::again));
}

TEST_F(Frames, TimeSpentPausedOrStoppedIsNotCaughtUpOn) {
    probe->schedule(&Probe::everyFrame);
    director.pause();
    engine::frame(5);
    director.resume();
    // The first frame after resume or startFrameLoop still carries the time spent waiting, and it
    // counts as none.
    engine::frame(5);
    director.stopFrameLoop();
    engine::frame(5);
    director.startFrameLoop();
    engine::frame(5);
    // Had this reached the probe, elapsed would stay NaN from then on.
    engine::frame(NAN);
    engine::frame(0.25f);
    EXPECT_EQ(probe->elapsed, 0.25f);
}

TEST_F(Frames, TheIncomingSceneRunsThroughATransitionAndBeyond) {
    const auto incoming = std::make_shared<Scene>();
    incoming->addChild(probe);
    probe->schedule(&Probe::everyFrame);
    director.replaceScene(std::make_shared<Transition>(1, incoming));
    // The first frame after the replacement adds no time, so the 9 seconds do not finish the
    // transition. The probe gets 0.75 + 0.75 + 0.5 = 2.
    engine::frame(9);
    engine::frame(0.75f);
    EXPECT_NE(director.runningScene(), incoming.get());
    engine::frame(0.75f);
    EXPECT_EQ(director.runningScene(), incoming.get());
    engine::frame(0.5f);
    EXPECT_EQ(probe->elapsed, 2);
}

TEST_F(Frames, AnEndedEngineLetsGoOfItsSceneAndStartsAgain) {
    EXPECT_FALSE(engine::start(".", 640, 700)) << "it is running";
    const WeakRef<Node> watched = probe;
    // The waiting action holds a reference to the node that runs it, a cycle that lasts until the
    // action is dropped.
    probe->run(sequence(delay(99), call([keepsItself = probe] {})));
    probe.reset();

    // Ending has to work even while the frame loop is stopped.
    director.stopFrameLoop();
    director.end();
    EXPECT_FALSE(engine::frame(0));
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(engine::start(".", 0, 700));
    EXPECT_TRUE(engine::start(".", 640, 700));
    // The fixture's destructor ends this second run.
    EXPECT_TRUE(engine::frame(0));
}

} // namespace
