// Touch and key dispatch: topmost first, claiming, the enabled flag, the
// mapping of touch points, and handlers that go with their nodes.
#include <string>
#include <vector>

#include "tests/harness/CoreFixture.h"

namespace core_test {
namespace {

using eng::Point;
using eng::Touch;

// Handlers made here write to one shared log, so a test can compare the order of calls across
// nodes as well as their number.
class InputTest : public CoreTest {
protected:
    // A handler that logs every call as "<who>:<event>" and claims when told.
    eng::Ref<eng::TouchHandler> handler(eng::SceneNode* node, const std::string& who, bool claims) {
        auto h = eng::make<eng::TouchHandler>();
        // The name and the claim flag are copied into the closure, but log and last are reached
        // through the fixture, which must outlive the handler.
        h->onBegan = [this, who, claims](const Touch& t) {
            log.push_back(who + ":began");
            last = t;
            return claims;
        };
        h->onMoved = [this, who](const Touch& t) {
            log.push_back(who + ":moved");
            last = t;
        };
        h->onEnded = [this, who](const Touch& t) {
            log.push_back(who + ":ended");
            last = t;
        };
        h->onCancelled = [this, who](const Touch& t) {
            log.push_back(who + ":cancelled");
            last = t;
        };
        eng::addTouchHandler(node, h);
        // Returned so that a test can switch the handler off and on later.
        return h;
    }
    // The same id can serve again for the next tap because touchUp ends the touch. The handlers
    // made above never look at the point, so where the tap lands does not decide who claims it.
    void tap(Point at = Point(100, 100), int id = 1) {
        c().touchDown(id, at);
        c().touchUp(id, at);
    }

    std::vector<std::string> log;
    // The touch most recently delivered, whichever handler got it.
    Touch last;
};

TEST_F(InputTest, TopmostNodeFirstInDrawingOrder) {
    // drawn: back (z -1 under the layer), layer, front (z 1), then the
    // later sibling "over" (equal z, added after the layer)
    Probe* layer = addProbe();
    Probe* back = addProbe(layer);
    back->setLocalZ(-1);
    Probe* front = addProbe(layer);
    front->setLocalZ(1);
    Probe* over = addProbe();
    // The handlers are added in an order that is neither the drawing order nor its reverse, so the
    // expected sequence can come only from the tree. None claims, so the touch travels through all
    // four.
    handler(layer, "layer", false);
    handler(back, "back", false);
    handler(over, "over", false);
    handler(front, "front", false);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"over:began", "front:began", "layer:began", "back:began"}));

    // z changes reorder the dispatch
    log.clear();
    // At z -5 the node is drawn before the layer, which stays at z 0 with its two children, so it
    // moves from first to last without its handler being added again.
    over->setLocalZ(-5);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"front:began", "layer:began", "back:began", "over:began"}));
}

TEST_F(InputTest, OnlyTheClaimingHandlerGetsTheRestOfItsTouch) {
    Probe* below = addProbe();
    Probe* above = addProbe();
    handler(below, "below", true);
    // Added later, this node is asked first. It declines, and so hears nothing of the moves and
    // the end.
    handler(above, "above", false);
    c().touchDown(1, Point(10, 10));
    c().touchMove(1, Point(20, 20));
    c().touchMove(1, Point(30, 30));
    c().touchUp(1, Point(30, 30));
    EXPECT_EQ(log,
              (std::vector<std::string>{"above:began", "below:began", "below:moved", "below:moved", "below:ended"}));
    log.clear();
    c().touchDown(2, Point(10, 10));
    c().touchCancel(2, Point(10, 10));
    c().touchMove(2, Point(10, 10));  // the touch is over
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "below:began", "below:cancelled"}));
    log.clear();
    c().touchMove(7, Point(1, 1));  // never began
    c().touchUp(7, Point(1, 1));
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, FirstClaimStopsTheDispatch) {
    Probe* below = addProbe();
    Probe* above = addProbe();
    handler(below, "below", true);
    handler(above, "above", true);
    // The lower handler would claim too, but it is not even asked.
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "above:ended"}));
}

TEST_F(InputTest, DisabledHandlersDeliverNothing) {
    Probe* below = addProbe();
    Probe* above = addProbe();
    handler(below, "below", true);
    auto high = handler(above, "above", true);
    // A disabled handler is passed over as if absent, so the touch falls through to the node
    // below.
    high->setEnabled(false);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"below:began", "below:ended"}));
    log.clear();
    high->setEnabled(true);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "above:ended"}));
    // a hold-off in the middle of a touch: the rest of it is not delivered
    log.clear();
    c().touchDown(3, Point(5, 5));
    // The claim is not handed on: the lower handler hears nothing of this touch either, and the
    // disabled one gets no cancel.
    high->setEnabled(false);
    c().touchMove(3, Point(6, 6));
    c().touchUp(3, Point(6, 6));
    EXPECT_EQ(log, (std::vector<std::string>{"above:began"}));
}

TEST_F(InputTest, TouchPointsArriveInDesignUnitsWithYUp) {
    c().viewport().setWindowSize(eng::Extent(1080, 1920));
    Probe* node = addProbe();
    handler(node, "n", true);
    // The middle of the window is the middle of the 768 x 1024 design: 540 * 768 / 1080 = 384 and
    // 1024 - 960 * 1024 / 1920 = 512.
    c().touchDown(1, Point(540, 960));
    EXPECT_EQ(last.id, 1);
    EXPECT_EQ(last.view, Point(540, 960));
    EXPECT_NEAR(last.location.x, 384, 1e-3);
    EXPECT_NEAR(last.location.y, 512, 1e-3);
    c().touchMove(1, Point(0, 0));
    EXPECT_NEAR(last.location.x, 0, 1e-3);
    EXPECT_NEAR(last.location.y, 1024, 1e-3);
    // The start keeps the point where the touch began, in design units, while the location follows
    // the finger.
    EXPECT_NEAR(last.start.x, 384, 1e-3);
    EXPECT_NEAR(last.start.y, 512, 1e-3);
    c().touchUp(1, Point(0, 0));

    // and on into the phone-scaled scene layer's space
    auto root = eng::make<eng::Pane>();
    root->setScaleY(0.75f);
    stage_->addChild(root);
    // The window's top-right corner is (768, 1024) in the design. The pane scales about its
    // middle, so y becomes 512 + (1024 - 512) / 0.75, about 1194.67, and x is unchanged.
    const Point local = root->toNodeSpace(c().viewport().viewToDesign(Point(1080, 0)));
    EXPECT_NEAR(local.x, 768, 1e-3);
    EXPECT_NEAR(local.y, 512 + 512 / 0.75f, 1e-2);
}

TEST_F(InputTest, NodesNotRunningGetNoTouches) {
    eng::Ref<Probe> loose = eng::make<Probe>();
    // This handler would claim, so if it were asked the stage's one would be missing from the log.
    handler(loose.get(), "loose", true);
    Probe* onStage = addProbe();
    handler(onStage, "stage", false);
    tap();
    EXPECT_EQ(log, std::vector<std::string>{"stage:began"});

    log.clear();
    auto top = eng::make<ProbeStage>();
    handler(addProbe(top.get()), "top", false);
    c().pushStage(top);
    top.reset();
    // A push or pop is applied at the end of a frame, so one has to run before the tap can reach
    // the new top stage.
    c().frame(kDt);
    tap();
    EXPECT_EQ(log, std::vector<std::string>{"top:began"});
    log.clear();
    c().popStage();
    c().frame(kDt);
    // The lower stage's handler answers again after the pop without being added a second time.
    tap();
    EXPECT_EQ(log, std::vector<std::string>{"stage:began"});
}

TEST_F(InputTest, AHandlerGoesWithItsNode) {
    Probe* other = addProbe();
    Probe* node = addProbe();  // above the other
    handler(other, "other", true);
    auto h = eng::make<eng::TouchHandler>();
    int moved = 0;
    // a scene's handler reads its layer through a raw pointer
    h->onBegan = [node](const Touch&) { return node->opacity() == 255; };
    h->onMoved = [node, &moved](const Touch&) {
        node->setTag(1);
        ++moved;
    };
    h->onEnded = [node](const Touch&) { node->setTag(2); };
    eng::addTouchHandler(node, h);
    EXPECT_EQ(c().input().touchHandlerCount(), 2);
    c().touchDown(1, Point(1, 1));  // claimed by the node's handler
    // The test holds just a raw pointer, so removal destroys the node and the pointers in the
    // closures dangle. The held touch must be dropped, because a delivered move would write
    // through one of them.
    node->removeFromParent();       // released while its touch is held
    EXPECT_EQ(c().input().touchHandlerCount(), 1);
    c().touchMove(1, Point(2, 2));
    c().touchUp(1, Point(2, 2));
    EXPECT_EQ(moved, 0);
    tap();
    // The lower node logs the new tap alone: the rest of the held touch was not passed on to it.
    EXPECT_EQ(log, (std::vector<std::string>{"other:began", "other:ended"}));
}

TEST_F(InputTest, AHandlerMayRemoveNodesLaterInTheDispatch) {
    Probe* low = addProbe();
    Probe* high = addProbe();
    handler(low, "low", true);
    auto h = eng::make<eng::TouchHandler>();
    h->onBegan = [low](const Touch&) {
        low->removeFromParent();
        // Declining keeps the dispatch going, so it must cope with the next node having gone. That
        // node would have claimed and logged.
        return false;
    };
    eng::addTouchHandler(high, h);
    tap();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(c().input().touchHandlerCount(), 1);
}

TEST_F(InputTest, KeyReleasesReachRunningNodes) {
    Probe* node = addProbe();
    std::vector<eng::KeyCode> got;
    auto k = eng::make<eng::KeyHandler>();
    k->onReleased = [&got](eng::KeyCode key) { got.push_back(key); };
    eng::addKeyHandler(node, k);
    c().keyReleased(eng::KeyCode::Back);
    c().keyPressed(eng::KeyCode::Back);  // presses are not releases
    c().keyReleased(eng::KeyCode::Menu);
    EXPECT_EQ(got, (std::vector<eng::KeyCode>{eng::KeyCode::Back, eng::KeyCode::Menu}));
    // The extra reference separates two cases: first the node is alive but not running, then it is
    // destroyed. Neither gets the key.
    eng::Ref<Probe> keep(node);
    node->removeFromParent();
    c().keyReleased(eng::KeyCode::Back);
    EXPECT_EQ(got.size(), 2u);
    keep.reset();
    c().keyReleased(eng::KeyCode::Back);
    EXPECT_EQ(got.size(), 2u);
}

}  // namespace
}  // namespace core_test
