// Timers: when they fire, how they stop, and that nothing runs for a node
// that is off stage or under a pushed stage.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/harness/CoreFixture.h"

namespace core_test {
namespace {

using eng::SceneNode;

using Timers = CoreTest;

struct TimerCase {
    const char* name;
    // frame is taken by reference because a callback must read its value when it fires, not when
    // it is scheduled.
    std::function<void(SceneNode&, std::vector<int>& fired, const int& frame)> start;
    double dt;
    int frames;
    std::vector<int> expected;  // frames on which the callback ran
    bool scheduledAfter;
};
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

// The expected frames follow from the times: at 0.125 s a frame, a 1 s delay ends on frame 8. At
// 60 Hz it must be frame 60 although 1/60 has no exact binary form, so rounding in the summed time
// may not push the call to frame 61.
const TimerCase kTimerCases[] = {
    {"every_frame",
     [](SceneNode& n, std::vector<int>& fired, const int& frame) {
         n.schedule("k", [&fired, &frame](float) { fired.push_back(frame); });
     },
     0.125,
     4,
     {1, 2, 3, 4},
     true},
    {"once",
     [](SceneNode& n, std::vector<int>& fired, const int& frame) {
         n.scheduleOnce(
             "k", [&fired, &frame] { fired.push_back(frame); }, 1.0f);
     },
     0.125,
     12,
     {8},
     false},
    {"once_at_60_hz",  // the listeners' one-second registration delay
     [](SceneNode& n, std::vector<int>& fired, const int& frame) {
         n.scheduleOnce(
             "k", [&fired, &frame] { fired.push_back(frame); }, 1.0f);
     },
     1.0 / 60,
     90,
     {60},
     false},
    {"interval_with_delay_and_repeats",
     [](SceneNode& n, std::vector<int>& fired, const int& frame) {
         // Interval 0.5, two repeats, first delay 0.25: the first call is on frame 2, the repeats
         // four frames apart on 6 and 10. Two repeats mean three calls.
         n.schedule(
             "k", [&fired, &frame](float) { fired.push_back(frame); }, 0.5f, 2, 0.25f);
     },
     0.125,
     20,
     {2, 6, 10},
     false},
    {"interval_at_60_hz",
     [](SceneNode& n, std::vector<int>& fired, const int& frame) {
         n.schedule(
             "k", [&fired, &frame](float) { fired.push_back(frame); }, 0.5f, 1, 0.5f);
     },
     1.0 / 60,
     100,
     {30, 60},
     false},
    {"rescheduling_a_key_replaces_it",
     [](SceneNode& n, std::vector<int>& fired, const int& frame) {
         n.scheduleOnce(
             "k", [&fired] { fired.push_back(-1); }, 0.25f);
         n.scheduleOnce(
             "k", [&fired, &frame] { fired.push_back(frame); }, 0.5f);
     },
     0.125,
     8,
     {4},
     false},
    {"unschedule_before_it_fires",
     [](SceneNode& n, std::vector<int>& fired, const int&) {
         n.scheduleOnce(
             "k", [&fired] { fired.push_back(-1); }, 0.25f);
         n.unschedule("k");
     },
     0.125,
     8,
     {},
     false},
    // a hold-off that renews itself from its own callback, as the touch
    // hold-off does: the new one must live, the old one must not repeat
    {"rescheduled_from_its_own_callback",
     [](SceneNode& n, std::vector<int>& fired, const int& frame) {
         n.scheduleOnce(
             "k",
             [&n, &fired, &frame] {
                 fired.push_back(frame);
                 // The inner lambda refers to the test's own variables, not to the outer closure,
                 // so it stays valid when the finished timer is destroyed. Scheduled on frame 2,
                 // it fires two frames later on 4.
                 n.scheduleOnce(
                     "k", [&fired, &frame] { fired.push_back(frame); }, 0.25f);
             },
             0.25f);
     },
     0.125,
     10,
     {2, 4},
     false},
    // the video-unlock polling stops itself
    {"unscheduled_from_its_own_callback",
     [](SceneNode& n, std::vector<int>& fired, const int& frame) {
         const std::string tag(64, 'x');  // on the heap: ASan sees a callback freed while running
         n.schedule("k", [&n, &fired, &frame, tag](float) {
             // Stops the timer first and uses the captured tag afterwards, so the closure has to
             // stay alive until the call returns. Size 64 less 64 leaves the frame number, and 3
             // is still recorded.
             if (frame == 3) n.unschedule("k");
             fired.push_back(frame + static_cast<int>(tag.size()) - 64);
         });
     },
     0.125,
     6,
     {1, 2, 3},
     false},
};

class TimerTiming : public CoreTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTiming, FiresOnTheExpectedFrames) {
    const TimerCase& tc = GetParam();
    Probe* node = addProbe();
    std::vector<int> fired;
    int frame = 0;
    tc.start(*node, fired, frame);
    for (frame = 1; frame <= tc.frames; ++frame) step(1, tc.dt);
    EXPECT_EQ(fired, tc.expected);
    EXPECT_EQ(node->isScheduled("k"), tc.scheduledAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerTiming, ::testing::ValuesIn(kTimerCases),
                         [](const auto& tpi) { return std::string(tpi.param.name); });

TEST_F(Timers, EveryFrameTimersAndUpdateGetTheFrameTime) {
    struct Ticker : Probe {
        std::vector<float> seen;
        void update(float dt) override { seen.push_back(dt); }
    };
    auto t = eng::make<Ticker>();
    stage_->addChild(t);
    t->scheduleUpdate();
    std::vector<float> got;
    t->schedule("k", [&got](float dt) { got.push_back(dt); });
    step(2, 0.125);
    step(1, 0.25);
    EXPECT_EQ(t->seen, (std::vector<float>{0.125f, 0.125f, 0.25f}));
    EXPECT_EQ(got, t->seen);
    // The update and the keyed timers are separate: dropping the update leaves k in place, and
    // unscheduleAll then takes it too.
    t->unscheduleUpdate();
    EXPECT_TRUE(t->isScheduled("k"));
    t->unscheduleAll();
    EXPECT_FALSE(t->isScheduled("k"));
    step(2);
    EXPECT_EQ(t->seen.size(), 3u);
    EXPECT_EQ(got.size(), 3u);
}

TEST_F(Timers, NoneRunWhileTheNodeIsOffStage) {
    eng::Ref<Probe> node = eng::make<Probe>();
    int frames = 0, once = 0;
    node->schedule("tick", [&frames](float) { ++frames; });
    node->scheduleOnce(
        "once", [&once] { ++once; }, 0.5f);
    // Eight frames are a full second, twice the delay of once, and none of it may count. On stage,
    // three frames give 0.375 s; after the second break one more makes 0.5 and fires it.
    step(8);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(once, 0);
    stage_->addChild(node);
    step(3);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(once, 0);  // time off stage does not count
    node->removeFromParent();
    step(8);
    EXPECT_EQ(frames, 3);
    stage_->addChild(node);
    step(1);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(once, 1);
}

// The stage holds the only reference, so removal destroys the node. Both callbacks capture its raw
// pointer and would write to freed memory if one ran afterwards, so the timers must be gone at
// once, not on the next frame.
TEST_F(Timers, ADestroyedNodeTakesItsTimersWithIt) {
    Probe* node = addProbe();
    int fired = 0;
    node->scheduleOnce(
        "later",
        [&fired, node] {
            node->setTag(1);
            ++fired;
        },
        0.5f);
    node->schedule("tick", [&fired, node](float) { node->setTag(2); });
    step(1);
    node->removeFromParent();
    EXPECT_EQ(c().timers().total(), 0);
    step(8);
    EXPECT_EQ(fired, 0);
}

// The delay of 0.25 with no repeats gives one call, on frame 2. It destroys the sibling and then
// the node whose callback is running, so the timer loop must cope with both entries vanishing
// while it walks them.
TEST_F(Timers, ATimerMayRemoveItsOwnNode) {
    Probe* node = addProbe();
    Probe* sibling = addProbe();
    int siblingTicks = 0;
    node->schedule(
        "drop",
        [node, sibling](float) {
            sibling->removeFromParent();
            node->removeFromParent();
        },
        0, 0, 0.25f);
    sibling->schedule("tick", [&siblingTicks](float) { ++siblingTicks; });
    step(2);
    EXPECT_EQ(liveProbes(), 1);
    EXPECT_EQ(c().timers().total(), 0);
    // A bound and not an exact count, because the sibling may or may not tick on frame 2 before it
    // is removed.
    EXPECT_LE(siblingTicks, 2);
    step(2);
    EXPECT_LE(siblingTicks, 2);
}

// Under a pushed stage the stage below keeps its timers and tweens as they
// were and goes on from there when it is popped.
TEST_F(Timers, APushedOverStageIsSuspendedUntilPopped) {
    Probe* node = addProbe();
    int polls = 0, once = 0;
    node->schedule("poll", [&polls](float) { ++polls; });
    node->scheduleOnce(
        "once", [&once] { ++once; }, 1.0f);
    node->runTween(eng::tw::moveBy(1.0, eng::Point(8, 0)));

    auto top = eng::make<ProbeStage>();
    int topTicks = 0;
    top->schedule("tick", [&topTicks](float) { ++topTicks; });
    int belowFrames = 0;  // frames that began with the lower stage running
    auto frame = [&] {
        if (node->running()) ++belowFrames;
        step();
    };
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(polls, 4);
    c().pushStage(top);
    // Forty frames are five seconds, well past the one second of once, so a timer still running
    // below would show. The bounds leave room for a few frames before the pushed stage takes over.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(c().runningStage(), top.get());
    EXPECT_EQ(c().stack().size(), 2u);
    EXPECT_FALSE(node->running());
    EXPECT_GT(topTicks, 30);
    EXPECT_EQ(polls, belowFrames);
    EXPECT_EQ(once, 0);
    const float xAtPush = node->position().x;
    // 8 points in one second is 1 point per 0.125 s frame, so x equals the frames spent running.
    EXPECT_NEAR(xAtPush, belowFrames, 1e-4);
    EXPECT_LT(belowFrames, 8);

    c().popStage();
    // Drops the test's reference, so that after the pop nothing keeps the top stage alive; the two
    // probes left are the lower stage and its node.
    top.reset();
    while (once == 0 && belowFrames < 100) frame();
    EXPECT_EQ(c().runningStage(), stage_.get());
    EXPECT_EQ(belowFrames, 8);  // one second of its own frames
    EXPECT_EQ(polls, 8);
    EXPECT_NEAR(node->position().x, 8, 1e-4);
    EXPECT_EQ(node->runningTweens(), 0);
    EXPECT_EQ(liveProbes(), 2);  // the popped stage is gone
}

}  // namespace
}  // namespace core_test
