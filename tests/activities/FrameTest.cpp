// The frame operations that no level scene of the game reaches yet: the
// touch hold-off and dragging, on a small scene built on the frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/base/Files.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "engine/store/KeyStore.h"
#include "game/activities/ActivityScene.h"
#include "game/app/Globals.h"
#include "game/top/Levels.h"
#include "tests/activities/LevelFixture.h"

namespace {

using eng::Point;

// Level 4's frame (listeners after 2 s) with a tool in a moved and scaled
// holder, and a count of the touches that reach the scene's items.
class ProbeScene : public ActivityScene {
public:
    explicit ProbeScene(const ActivityFacts& facts) : ActivityScene(facts) {}
    void drag(bool on) { dragged_ = on ? tool : nullptr; }

    int itemTouches = 0;
    eng::SceneNode* holder = nullptr;
    eng::SceneNode* tool = nullptr;

protected:
    const char* backgroundImage() const override { return ""; }
    void createContent() override {
        auto h = eng::make<eng::SceneNode>();
        addChild(h, 3);
        h->setPosition(Point(100, 50));
        h->setScale(2, 0.5f);
        holder = h.get();
        auto t = eng::make<eng::SceneNode>();
        holder->addChild(t);
        tool = t.get();
    }
    bool touchItems(Point) override {
        ++itemTouches;
        return true;
    }
};

class Frame : public LevelFixture {
protected:
    // Runs the probe until its listeners are registered.
    void start() {
        auto stage = makeActivityScene<ProbeScene>(levelNumbered(4)->facts, ScreenCapture());
        scene = dynamic_cast<ProbeScene*>(stage->children().front().get());
        eng::conductor().runStage(stage);
        run(2.05);
        ASSERT_NE(scene->touchListener(), nullptr);
    }
    static Point view(Point design) { return eng::conductor().viewport().designToView(design); }
    // A tap on the middle of the screen, away from the settings cluster.
    bool tapReachesItems() {
        const int before = scene->itemTouches;
        eng::conductor().touchDown(0, view(Point(384, 512)));
        eng::conductor().touchUp(0, view(Point(384, 512)));
        return scene->itemTouches > before;
    }

    std::string dir_;
    ProbeScene* scene = nullptr;
};

TEST_F(Frame, HoldTouchOffKeepsTouchesAwayForItsTimeAndTheLastCallDecides) {
    start();
    ASSERT_TRUE(tapReachesItems());

    scene->HoldTouchOFF(0.5f);
    EXPECT_FALSE(tapReachesItems());
    run(0.45);
    EXPECT_FALSE(tapReachesItems());
    run(0.1);
    EXPECT_TRUE(tapReachesItems());

    // A longer hold-off asked for during a short one cancels its re-enable.
    scene->HoldTouchOFF(0.5f);
    run(0.1);
    scene->HoldTouchOFF(2.0f);
    run(0.6);
    EXPECT_FALSE(tapReachesItems());
    run(1.45);
    EXPECT_TRUE(tapReachesItems());

    // And a shorter one asked for during a long one ends it early.
    scene->HoldTouchOFF(2.0f);
    run(0.1);
    scene->HoldTouchOFF(0.3f);
    run(0.35);
    EXPECT_TRUE(tapReachesItems());

    scene->DisableTouch();
    EXPECT_FALSE(tapReachesItems());
    scene->EnableTouch();
    EXPECT_TRUE(tapReachesItems());
}

TEST_F(Frame, ADraggedToolStaysUnderTheFingerAlsoOnAPhone) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        isPhone = phone;
        phoneScale = phone ? 0.75f : 1.0f;
        phonePosChange = phone ? 128.0f : 0.0f;
        start();
        scene->drag(true);
        const Point finger(300, 700);
        eng::conductor().touchDown(0, view(Point(200, 400)));
        eng::conductor().touchMove(0, view(finger));
        const Point shown = scene->holder->toWorldSpace(scene->tool->position());
        EXPECT_NEAR(shown.x, finger.x, 0.01);
        EXPECT_NEAR(shown.y, finger.y, 0.01);

        // Touch-up keeps the point in the holder's space.
        eng::conductor().touchUp(0, view(finger));
        EXPECT_NEAR(scene->touchPoint().x, scene->tool->position().x, 0.01);
        EXPECT_NEAR(scene->touchPoint().y, scene->tool->position().y, 0.01);

        // Without a dragged node the tool stays and the point is the layer's.
        scene->drag(false);
        const Point before = scene->tool->position();
        eng::conductor().touchDown(0, view(Point(200, 400)));
        eng::conductor().touchMove(0, view(Point(500, 300)));
        eng::conductor().touchUp(0, view(Point(500, 300)));
        EXPECT_EQ(scene->tool->position().x, before.x);
        EXPECT_EQ(scene->tool->position().y, before.y);
        const Point layerPoint = scene->toNodeSpace(Point(500, 300));
        EXPECT_NEAR(scene->touchPoint().x, layerPoint.x, 0.01);
        EXPECT_NEAR(scene->touchPoint().y, layerPoint.y, 0.01);
        eng::resetConductor();
        eng::conductor().viewport().setWindowSize(eng::Extent(768, 1024));
    }
}

}  // namespace
