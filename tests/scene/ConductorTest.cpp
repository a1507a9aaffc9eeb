// The conductor: stage changes at the end of the frame, the faded replace,
// push and pop, pause, end, what a replaced stage leaves behind, and the
// window-to-design mapping.
#include <ostream>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/harness/CoreFixture.h"

namespace core_test {
namespace {

using eng::Point;
namespace tw = eng::tw;

using Director = CoreTest;

// A stage with a screen layer full of pending work: tweens with closures,
// timers, a touch handler and a key handler, all using raw pointers to
// their nodes as the game's screens do.
struct BusyStage {
    eng::Ref<ProbeStage> stage = eng::make<ProbeStage>();
    explicit BusyStage(int* counter) {
        auto layer = eng::make<Probe>("layer");
        Probe* l = layer.get();
        stage->addChild(layer);
        for (int i = 0; i < 3; ++i) {
            auto item = eng::make<Probe>("item");
            Probe* it = item.get();
            l->addChild(item, i);
            it->runTween(tw::chain(tw::delay(5.0), tw::call([it, counter] {
                                       it->setTag(9);
                                       ++*counter;
                                   })));
            it->runTween(tw::forever(tw::rotateBy(1.0, 90)));
        }
        l->scheduleOnce(
            "later",
            [l, counter] {
                l->setTag(9);
                ++*counter;
            },
            5.0f);
        l->schedule("poll", [l](float) { l->setName("polled"); });
        auto touch = eng::make<eng::TouchHandler>();
        touch->onBegan = [l, counter](const eng::Touch&) {
            l->setTag(8);
            ++*counter;
            return true;
        };
        eng::addTouchHandler(l, touch);
        auto key = eng::make<eng::KeyHandler>();
        key->onReleased = [l, counter](eng::KeyCode) {
            l->setTag(7);
            ++*counter;
        };
        eng::addKeyHandler(l, key);
    }
};

// The ways a stage goes: replaced, replaced through a fade, popped.
struct GoCase {
    const char* name;
    bool pushed;  // the busy stage goes on top of the first one instead of replacing it
    void (*leave)();
    int frames;
    int probesAfter;  // the fixture's first stage, and the replacement if any
};
void PrintTo(const GoCase& g, std::ostream* os) { *os << g.name; }

const GoCase kGoCases[] = {
    {"replaced", false, [] { eng::conductor().replaceStage(eng::make<ProbeStage>()); }, 1, 2},
    {"replaced_through_a_fade", false, [] { eng::conductor().replaceStageFaded(eng::make<ProbeStage>(), 1.0); }, 10, 2},
    {"popped", true, [] { eng::conductor().popStage(); }, 1, 1},
};

class StageGoes : public CoreTest, public ::testing::WithParamInterface<GoCase> {};

TEST_P(StageGoes, WithEverythingPendingInIt) {
    const GoCase& g = GetParam();
    int staleCalls = 0;
    {
        BusyStage a(&staleCalls);
        if (g.pushed)
            c().pushStage(a.stage);
        else
            c().replaceStage(a.stage);
        step();
        ASSERT_EQ(c().runningStage(), a.stage.get());
        EXPECT_EQ(liveProbes(), 1 + 5);
        EXPECT_EQ(c().tweens().total(), 6);
        EXPECT_EQ(c().input().touchHandlerCount(), 1);
        c().touchDown(1, Point(384, 512));  // a finger is down on it when it goes
        EXPECT_EQ(staleCalls, 1);
        staleCalls = 0;
    }
    g.leave();
    step(g.frames);
    EXPECT_FALSE(c().inTransition());
    EXPECT_EQ(liveProbes(), g.probesAfter);
    EXPECT_EQ(c().tweens().total(), 0);
    EXPECT_EQ(c().timers().total(), 0);
    EXPECT_EQ(c().input().touchHandlerCount(), 0);
    // past every deadline, with touches and keys: nothing of the old stage runs
    c().touchMove(1, Point(380, 500));
    c().touchUp(1, Point(380, 500));
    step(60);
    c().touchDown(2, Point(384, 512));
    c().touchUp(2, Point(384, 512));
    c().keyReleased(eng::KeyCode::Back);
    EXPECT_EQ(staleCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StageGoes, ::testing::ValuesIn(kGoCases),
                         [](const auto& tpi) { return std::string(tpi.param.name); });

TEST_F(Director, ReplaceAskedDuringAFrameIsAppliedAtItsEnd) {
    Probe* mover = addProbe();
    eng::Ref<Probe> keep(mover);
    mover->runTween(tw::moveBy(1.0, Point(8, 0)));
    auto next = eng::make<ProbeStage>();
    ProbeStage* nextRaw = next.get();
    int nextTicks = 0;
    next->schedule("tick", [&nextTicks](float) { ++nextTicks; });
    stage_->scheduleOnce(
        "go", [next] { eng::conductor().replaceStage(next); }, 0.25f);
    next.reset();
    step(2);
    // the old stage's tweens still ran in the frame that asked for the change
    EXPECT_NEAR(mover->position().x, 2, 1e-4);
    EXPECT_EQ(c().runningStage(), nextRaw);
    EXPECT_FALSE(mover->running());
    EXPECT_EQ(nextTicks, 0);  // its first frame is the next one
    stage_.reset();
    EXPECT_EQ(liveProbes(), 2);  // the new stage and the kept node
    step();
    EXPECT_EQ(nextTicks, 1);
    EXPECT_NEAR(mover->position().x, 2, 1e-4);
}

TEST_F(Director, FadedReplaceStartsTheNewStageAndBlocksTouchesUntilItEnds) {
    std::vector<std::string> touches;
    auto claimAll = [&touches](eng::SceneNode* node, const std::string& who) {
        auto h = eng::make<eng::TouchHandler>();
        h->onBegan = [&touches, who](const eng::Touch&) {
            touches.push_back(who);
            return true;
        };
        eng::addTouchHandler(node, h);
    };
    claimAll(addProbe(), "old");
    auto next = eng::make<ProbeStage>();
    ProbeStage* nextRaw = next.get();
    claimAll(addProbe(next.get()), "new");
    int nextTicks = 0;
    next->schedule("tick", [&nextTicks](float) { ++nextTicks; });
    stage_->scheduleOnce(
        "go", [next] { eng::conductor().replaceStageFaded(next, 1.0); }, 0.125f);
    next.reset();

    step();  // asks for the fade: it starts at the end of this frame (t = 0.125)
    EXPECT_TRUE(c().inTransition());
    int frames = 0;
    while (c().inTransition() && frames < 100) {
        c().touchDown(1, Point(384, 512));
        c().touchUp(1, Point(384, 512));
        step();
        ++frames;
    }
    EXPECT_EQ(frames, 8);  // over on the first frame at or after t = 1.125
    EXPECT_TRUE(touches.empty());
    EXPECT_EQ(nextTicks, 8);  // the new stage ran from the start of the fade
    EXPECT_EQ(c().runningStage(), nextRaw);
    stage_.reset();
    EXPECT_EQ(liveProbes(), 2);  // the new stage and its node; the old one is gone
    c().touchDown(1, Point(384, 512));
    c().touchUp(1, Point(384, 512));
    EXPECT_EQ(touches, std::vector<std::string>{"new"});
}

// A finger that was down before the fade began: the old stage hears none
// of the rest of it (its touch-up could start a second change of scene).
TEST_F(Director, ATouchHeldIntoAFadeIsNotDeliveredDuringIt) {
    std::vector<std::string> log;
    auto h = eng::make<eng::TouchHandler>();
    h->onBegan = [&log](const eng::Touch&) {
        log.push_back("began");
        return true;
    };
    h->onMoved = [&log](const eng::Touch&) { log.push_back("moved"); };
    h->onEnded = [&log](const eng::Touch&) { log.push_back("ended"); };
    eng::addTouchHandler(addProbe(), h);
    c().touchDown(1, Point(5, 5));
    c().replaceStageFaded(eng::make<ProbeStage>(), 1.0);
    step();
    ASSERT_TRUE(c().inTransition());
    c().touchMove(1, Point(6, 6));
    c().touchUp(1, Point(6, 6));
    step(10);
    EXPECT_FALSE(c().inTransition());
    EXPECT_EQ(log, std::vector<std::string>{"began"});
}

// What a request made during a frame acts on: the stack with the changes
// already asked for in that frame, each kind in turn, as the frame's end
// will leave it.
TEST_F(Director, TheStackAfterChangesIsTheOneTheFramesEndLeaves) {
    auto a = eng::make<ProbeStage>(), b = eng::make<ProbeStage>(), d = eng::make<ProbeStage>();
    EXPECT_EQ(c().stackAfterChanges(), std::vector<eng::Stage*>{stage_.get()});
    c().pushStage(a);
    EXPECT_EQ(c().stackAfterChanges(), (std::vector<eng::Stage*>{stage_.get(), a.get()}));
    c().replaceStageFaded(b, 1.0);  // replaces the top, the pushed one
    EXPECT_EQ(c().stackAfterChanges(), (std::vector<eng::Stage*>{stage_.get(), b.get()}));
    c().pushStage(d);
    c().popStage();
    const std::vector<eng::Stage*> expected{stage_.get(), b.get()};
    EXPECT_EQ(c().stackAfterChanges(), expected);
    EXPECT_EQ(c().stack().size(), 1u);  // nothing is applied before the frame's end
    step();
    std::vector<eng::Stage*> now;
    for (const auto& s : c().stack()) now.push_back(s.get());
    EXPECT_EQ(now, expected);
    c().popStage();
    c().popStage();  // the last one: the conductor ends
    EXPECT_TRUE(c().stackAfterChanges().empty());
}

TEST_F(Director, PushAndPopKeepTheStageBelowAsItWas) {
    Probe* below = addProbe();
    below->setPosition(3, 4);
    auto top = eng::make<ProbeStage>();
    ProbeStage* topRaw = top.get();
    // the rewarded-video screen pops itself from its own timer
    top->scheduleOnce(
        "done", [] { eng::conductor().popStage(); }, 0.5f);
    c().pushStage(top);
    top.reset();
    step();
    ASSERT_EQ(c().runningStage(), topRaw);
    ASSERT_EQ(c().stack().size(), 2u);
    EXPECT_EQ(c().stack().front().get(), stage_.get());
    EXPECT_FALSE(below->running());
    EXPECT_EQ(liveProbes(), 3);
    step(5);
    EXPECT_EQ(c().runningStage(), stage_.get());
    EXPECT_EQ(c().stack().size(), 1u);
    EXPECT_TRUE(below->running());
    EXPECT_EQ(below->position(), Point(3, 4));
    EXPECT_EQ(liveProbes(), 2);
}

TEST_F(Director, PauseStopsTheClockForTweensAndTimersButNotForInput) {
    Probe* node = addProbe();
    node->runTween(tw::moveBy(1.0, Point(8, 0)));
    int ticks = 0, touches = 0;
    node->schedule("tick", [&ticks](float) { ++ticks; });
    auto h = eng::make<eng::TouchHandler>();
    h->onBegan = [&touches](const eng::Touch&) {
        ++touches;
        return true;
    };
    eng::addTouchHandler(node, h);
    step(2);
    c().pause();
    EXPECT_TRUE(c().paused());
    step(10);
    EXPECT_NEAR(node->position().x, 2, 1e-4);
    EXPECT_EQ(ticks, 2);
    c().touchDown(1, Point(10, 10));
    c().touchUp(1, Point(10, 10));
    EXPECT_EQ(touches, 1);
    c().resume();
    EXPECT_FALSE(c().paused());
    step(2);
    EXPECT_NEAR(node->position().x, 4, 1e-4);
    EXPECT_EQ(ticks, 4);
}

TEST_F(Director, EndReleasesEveryStage) {
    addProbe();
    auto top = eng::make<ProbeStage>();
    Probe* onTop = addProbe(top.get());
    int touched = 0;
    auto handler = eng::make<eng::TouchHandler>();
    handler->onBegan = [&touched](const eng::Touch&) {
        ++touched;
        return true;
    };
    eng::addTouchHandler(onTop, handler);
    c().pushStage(top);
    top.reset();
    step();
    ASSERT_EQ(c().stack().size(), 2u);
    c().touchDown(1, Point(1, 1));
    c().touchUp(1, Point(1, 1));
    ASSERT_EQ(touched, 1);  // the top stage takes touches until the end
    stage_.reset();
    c().end();
    step();
    EXPECT_TRUE(c().ended());
    EXPECT_TRUE(c().stack().empty());
    EXPECT_EQ(c().runningStage(), nullptr);
    EXPECT_EQ(liveProbes(), 0);
    EXPECT_EQ(c().input().touchHandlerCount(), 0);
    step(3);  // frames after the end do nothing
    c().touchDown(1, Point(1, 1));
    c().touchUp(1, Point(1, 1));
    EXPECT_EQ(touched, 1);
}

TEST_F(Director, TheOverlayRunsLikeAStageAndItsHandlersAreAskedFirst) {
    auto card = eng::make<Probe>();
    card->runTween(tw::moveBy(0.25, Point(8, 0)));
    std::vector<std::string> asked;
    bool cardClaims = true;
    auto onCard = eng::make<eng::TouchHandler>();
    onCard->onBegan = [&](const eng::Touch&) {
        asked.push_back("card");
        return cardClaims;
    };
    eng::addTouchHandler(card.get(), onCard);
    auto below = eng::make<Probe>();
    stage_->addChild(below, 100);
    auto onStage = eng::make<eng::TouchHandler>();
    onStage->onBegan = [&](const eng::Touch&) {
        asked.push_back("stage");
        return true;
    };
    eng::addTouchHandler(below.get(), onStage);
    c().setOverlay(card);
    EXPECT_TRUE(card->running());
    step(2);
    EXPECT_NEAR(card->position().x, 8, 1e-4);

    c().touchDown(1, Point(0, 0));  // a covering card takes the touch
    c().touchUp(1, Point(0, 0));
    cardClaims = false;  // one that lets it pass hands it on
    c().touchDown(1, Point(0, 0));
    c().touchUp(1, Point(0, 0));
    EXPECT_EQ(asked, (std::vector<std::string>{"card", "card", "stage"}));

    c().setOverlay(nullptr);
    EXPECT_FALSE(card->running());
    card.reset();
    EXPECT_EQ(liveProbes(), 2);  // the stage and the node on it
}

TEST_F(Director, FrameIntervalAndClockComeFromTheCaller) {
    EXPECT_DOUBLE_EQ(c().frameInterval(), 1.0 / 60);
    const double t0 = c().time();
    const uint64_t n0 = c().frameCount();
    step(3, 0.25);
    EXPECT_DOUBLE_EQ(c().time() - t0, 0.75);
    EXPECT_EQ(c().frameCount() - n0, 3u);
}

// ---- viewport: exact fit, y up ----

struct ViewCase {
    eng::Extent window, design;
    Point view, expected;
};

TEST(Viewport, ExactFitStretchesTheDesignOverTheWindowWithYUp) {
    const ViewCase cases[] = {
        {{768, 1024}, {768, 1024}, {0, 0}, {0, 1024}},
        {{768, 1024}, {768, 1024}, {768, 1024}, {768, 0}},
        {{768, 1024}, {768, 1024}, {100, 200}, {100, 824}},
        {{1080, 1920}, {768, 1024}, {540, 960}, {384, 512}},  // a portrait phone
        {{1080, 1920}, {768, 1024}, {108, 192}, {76.8f, 921.6f}},
        {{1080, 1920}, {768, 1024}, {0, 1920}, {0, 0}},
        {{1920, 1080}, {1024, 768}, {192, 108}, {102.4f, 691.2f}},  // a landscape phone
        {{2048, 1536}, {1024, 768}, {2048, 0}, {1024, 768}},
    };
    for (const auto& vc : cases) {
        eng::Viewport v;
        v.setWindowSize(vc.window);
        v.setDesignSize(vc.design);
        const Point d = v.viewToDesign(vc.view);
        EXPECT_NEAR(d.x, vc.expected.x, 1e-3) << vc.window.w << "x" << vc.window.h << " at " << vc.view.x;
        EXPECT_NEAR(d.y, vc.expected.y, 1e-3) << vc.window.w << "x" << vc.window.h << " at " << vc.view.y;
        const Point back = v.designToView(d);
        EXPECT_NEAR(back.x, vc.view.x, 1e-3);
        EXPECT_NEAR(back.y, vc.view.y, 1e-3);
    }
}

TEST(Viewport, AResizeKeepsTheLaunchShapeCentredWithBars) {
    const struct {
        eng::Extent launch, resized;
        eng::Rect picture;  // window pixels, top-left origin
    } cases[] = {
        {{768, 1024}, {1536, 1024}, {384, 0, 768, 1024}},   // wider: bars left and right
        {{768, 1024}, {768, 2048}, {0, 512, 768, 1024}},    // taller: bars above and below
        {{768, 1024}, {384, 512}, {0, 0, 384, 512}},        // the same shape, smaller
        {{1080, 1920}, {1080, 1080}, {236, 0, 608, 1080}},  // a phone shape keeps its own shape
        {{1024, 768}, {1000, 1000}, {0, 125, 1000, 750}},
        {{768, 1024}, {101, 100}, {13, 0, 75, 100}},  // whole pixels: 75 wide, bars of 13
    };
    for (const auto& vc : cases) {
        eng::Viewport v;
        v.setDesignSize(eng::Extent(768, 1024));
        v.setWindowSize(vc.launch);
        v.resizeWindow(vc.resized);
        const eng::Rect p = v.picture();
        SCOPED_TRACE(std::to_string(vc.resized.w) + "x" + std::to_string(vc.resized.h));
        EXPECT_EQ(p.origin, vc.picture.origin);
        EXPECT_EQ(p.size, vc.picture.size);
        EXPECT_EQ(v.windowSize(), vc.resized);
        // The design's corners land on the picture's, and back.
        const Point topLeft = v.designToView(Point(0, 1024)), bottomRight = v.designToView(Point(768, 0));
        EXPECT_NEAR(topLeft.x, p.minX(), 1e-3);
        EXPECT_NEAR(topLeft.y, p.minY(), 1e-3);
        EXPECT_NEAR(bottomRight.x, p.maxX(), 1e-3);
        EXPECT_NEAR(bottomRight.y, p.maxY(), 1e-3);
        const Point centre = v.viewToDesign(Point(p.centre().x, p.centre().y));
        EXPECT_NEAR(centre.x, 384, 1e-3);
        EXPECT_NEAR(centre.y, 512, 1e-3);
    }
    // A new launch size takes its own shape.
    eng::Viewport v;
    v.setWindowSize(eng::Extent(768, 1024));
    v.resizeWindow(eng::Extent(2000, 1000));
    v.setWindowSize(eng::Extent(2000, 1000));
    EXPECT_EQ(v.picture().size, eng::Extent(2000, 1000));
}

}  // namespace
}  // namespace core_test
