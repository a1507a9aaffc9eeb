// Tweens: when they end, what they end at, how sequences and repeats carry
// time, how relative moves add up, and what happens when a tween's own
// closure removes nodes.
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/harness/CoreFixture.h"

namespace core_test {
namespace {

using eng::Point;
using eng::Rgb;
using eng::TweenRef;
namespace tw = eng::tw;

using Tweens = CoreTest;

// ---- timing: a tween of duration d started at t ends on the first frame
// whose time is at or after t + d ----

struct TimingCase {
    const char* name;
    std::function<TweenRef()> make;
    double dt;
    int frames;  // the frame on which it has finished
};
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

const TimingCase kTimingCases[] = {
    {"whole_frames", [] { return tw::scaleTo(0.5, 2.f); }, 0.125, 4},
    {"between_frames_rounds_up", [] { return tw::scaleTo(0.3, 2.f); }, 0.125, 3},
    // the game's frame: twelve frames of 1/60 are 0.2 s, however the sum rounds
    {"button_press_at_60_hz", [] { return tw::scaleTo(0.2, 0.9f); }, 1.0 / 60, 12},
    {"one_second_at_60_hz", [] { return tw::delay(1.0); }, 1.0 / 60, 60},
    {"elastic_keeps_the_inner_duration", [] { return tw::elasticOut(tw::scaleTo(0.8, 1.f), 0.8f); }, 1.0 / 60, 48},
    {"spline",
     [] {
         return tw::splineTo(2.0, {Point(0, 0), Point(5, 5), Point(9, 0)}, 1.f);
     },
     1.0 / 60, 120},
    {"jump", [] { return tw::jumpBy(1.0, Point(0, 0), 30, 1); }, 0.25, 4},
    {"zero_length_ends_on_the_next_frame", [] { return tw::fadeOut(0); }, 0.125, 1},
    {"closure", [] { return tw::call([] {}); }, 0.125, 1},
    {"chain_of_instants", [] { return tw::chain(tw::call([] {}), tw::fadeIn(0), tw::call([] {})); }, 0.125, 1},
    // leftover time carries into the next step: 0.6 s in frames of 0.25
    {"chain_carries_leftover", [] { return tw::chain(tw::moveBy(0.3, Point(1, 0)), tw::moveBy(0.3, Point(1, 0))); },
     0.25, 3},
    {"repeat_carries_leftover", [] { return tw::repeat(tw::delay(0.3), 3); }, 0.25, 4},
    {"repeat_three_times", [] { return tw::repeat(tw::moveBy(0.25, Point(1, 0)), 3); }, 0.125, 6},
    {"together_lasts_as_long_as_the_longest",
     [] { return tw::together(tw::delay(0.25), tw::scaleTo(0.5, 2.f), tw::fadeOut(0.125)); }, 0.125, 4},
    {"delay_then_closure", [] { return tw::chain(tw::delay(0.5), tw::call([] {})); }, 0.125, 4},
};

class TweenTiming : public CoreTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, FinishesOnTheFirstFrameAtOrAfterItsEnd) {
    const TimingCase& tc = GetParam();
    Probe* node = addProbe();
    node->runTween(tc.make());
    ASSERT_EQ(node->runningTweens(), 1);
    int frame = 0;
    while (node->runningTweens() > 0 && frame < 1000) {
        step(1, tc.dt);
        ++frame;
    }
    EXPECT_EQ(frame, tc.frames);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenTiming, ::testing::ValuesIn(kTimingCases),
                         [](const auto& tpi) { return std::string(tpi.param.name); });

// ---- end states: exact, also when the last frame overshoots ----

struct EndCase {
    const char* name;
    std::function<TweenRef()> make;
    std::function<void(const eng::SceneNode&)> check;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

const EndCase kEndCases[] = {
    {"scale_to", [] { return tw::scaleTo(0.2, 0.9f); },
     [](const eng::SceneNode& n) {
         EXPECT_EQ(n.scaleX(), 0.9f);
         EXPECT_EQ(n.scaleY(), 0.9f);
     }},
    {"scale_to_xy", [] { return tw::scaleTo(0.3, 0.3f, -0.7f); },
     [](const eng::SceneNode& n) {
         EXPECT_EQ(n.scaleX(), 0.3f);
         EXPECT_EQ(n.scaleY(), -0.7f);
     }},
    {"scale_to_nothing", [] { return tw::scaleTo(1.0, 0.f); },
     [](const eng::SceneNode& n) {
         EXPECT_EQ(n.scaleX(), 0.f);
         EXPECT_EQ(n.scaleY(), 0.f);
     }},
    {"rotate_to", [] { return tw::rotateTo(0.5, -20.f); },
     [](const eng::SceneNode& n) { EXPECT_EQ(n.rotation(), -20.f); }},
    {"move_to", [] { return tw::moveTo(0.5, Point(123.4f, -5.6f)); },
     [](const eng::SceneNode& n) { EXPECT_EQ(n.position(), Point(123.4f, -5.6f)); }},
    {"jump_to", [] { return tw::jumpTo(0.8, Point(522, 560), 50, 2); },
     [](const eng::SceneNode& n) { EXPECT_EQ(n.position(), Point(522, 560)); }},
    {"fade_to", [] { return tw::fadeTo(0.5, 100); }, [](const eng::SceneNode& n) { EXPECT_EQ(n.opacity(), 100); }},
    {"fade_out", [] { return tw::fadeOut(0.5); }, [](const eng::SceneNode& n) { EXPECT_EQ(n.opacity(), 0); }},
    {"fade_in_from_the_busy_marker", [] { return tw::chain(tw::fadeTo(0, 254), tw::fadeIn(1.0)); },
     [](const eng::SceneNode& n) { EXPECT_EQ(n.opacity(), 255); }},
    {"tint_to", [] { return tw::tintTo(0.5, Rgb(10, 20, 30)); },
     [](const eng::SceneNode& n) { EXPECT_EQ(n.color(), Rgb(10, 20, 30)); }},
    {"spline_ends_on_its_last_point",
     [] {
         return tw::splineTo(0.5, {Point(0, 0), Point(50, 80), Point(100.37f, 0.71f)}, 0.5f);
     },
     [](const eng::SceneNode& n) { EXPECT_EQ(n.position(), Point(100.37f, 0.71f)); }},
    {"elastic_out", [] { return tw::elasticOut(tw::scaleTo(0.8, 0.7f), 0.8f); },
     [](const eng::SceneNode& n) { EXPECT_EQ(n.scaleX(), 0.7f); }},
    {"elastic_in", [] { return tw::elasticIn(tw::scaleTo(0.2, 1.f), 0.2f); },
     [](const eng::SceneNode& n) { EXPECT_EQ(n.scaleX(), 1.f); }},
    {"press_and_release", [] { return tw::chain(tw::scaleTo(0.2, 0.9f), tw::scaleTo(0.2, 1.0f)); },
     [](const eng::SceneNode& n) { EXPECT_EQ(n.scaleX(), 1.0f); }},
    {"move_by", [] { return tw::moveBy(0.5, Point(100, -50)); },
     [](const eng::SceneNode& n) {
         EXPECT_NEAR(n.position().x, 110.3f, 1e-3);
         EXPECT_NEAR(n.position().y, -29.3f, 1e-3);
     }},
    {"rotate_by", [] { return tw::rotateBy(0.5, 45); },
     [](const eng::SceneNode& n) { EXPECT_NEAR(n.rotation(), 45, 1e-3); }},
    {"jump_by_lands", [] { return tw::jumpBy(0.5, Point(30, 0), 80, 3); },
     [](const eng::SceneNode& n) {
         EXPECT_NEAR(n.position().x, 40.3f, 1e-3);
         EXPECT_NEAR(n.position().y, 20.7f, 1e-3);
     }},
};

class TweenEnd : public CoreTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenEnd, EndsExactlyWhereItWasSent) {
    const EndCase& tc = GetParam();
    Probe* node = addProbe();
    node->setPosition(10.3f, 20.7f);
    node->runTween(tc.make());
    for (int i = 0; i < 200 && node->runningTweens() > 0; ++i) step(1, 0.07);  // overshoots the end
    ASSERT_EQ(node->runningTweens(), 0);
    tc.check(*node);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenEnd, ::testing::ValuesIn(kEndCases),
                         [](const auto& tpi) { return std::string(tpi.param.name); });

// ---- values on the way ----

TEST_F(Tweens, InterpolatesLinearlyBetweenStartAndEnd) {
    Probe* node = addProbe();
    node->setPosition(10, 20);
    node->setOpacity(255);
    node->runTween(tw::together(tw::scaleTo(1.0, 2.f), tw::moveTo(1.0, Point(110, 20)), tw::rotateTo(1.0, 80),
                                tw::fadeTo(1.0, 55), tw::tintTo(1.0, Rgb(55, 255, 155))));
    step(2);  // a quarter of the way
    EXPECT_NEAR(node->scaleX(), 1.25f, 1e-5);
    EXPECT_NEAR(node->position().x, 35, 1e-4);
    EXPECT_NEAR(node->rotation(), 20, 1e-4);
    EXPECT_NEAR(node->opacity(), 205, 1);
    EXPECT_NEAR(node->color().r, 205, 1);
    EXPECT_EQ(node->color().g, 255);
    EXPECT_NEAR(node->color().b, 230, 1);
}

TEST_F(Tweens, RotateToTakesTheShorterWayRound) {
    Probe* node = addProbe();
    node->setRotation(170);
    node->runTween(tw::rotateTo(1.0, -170));  // 20 degrees on through 180, not 340 back
    step(4);
    EXPECT_NEAR(std::fmod(node->rotation() + 360.f, 360.f), 180, 1e-3);
    step(4);
    EXPECT_NEAR(std::fmod(node->rotation() + 360.f, 360.f), 190, 1e-3);
}

TEST_F(Tweens, JumpRisesToItsHeightHalfWayThroughEachJump) {
    Probe* node = addProbe();
    node->setPosition(0, 100);
    node->runTween(tw::jumpBy(1.0, Point(40, 0), 30, 2));
    const struct {
        int frames;
        float x, y;
    } at[] = {
        {2, 10, 130},  // top of the first jump
        {2, 20, 100},  // down between jumps
        {2, 30, 130},  // top of the second
        {2, 40, 100},
    };
    for (const auto& a : at) {
        step(a.frames);
        EXPECT_NEAR(node->position().x, a.x, 1e-3) << c().time();
        EXPECT_NEAR(node->position().y, a.y, 1e-3) << c().time();
    }
}

// The title's three tweens at once: a jump in place repeated 4294967295
// times and a move down, both relative, must add up.
TEST_F(Tweens, RelativeTweensOnOneNodeAddUp) {
    Probe* title = addProbe();
    title->setPosition(512, 1500);
    title->runTween(tw::repeat(tw::jumpBy(1.0, Point(0, 0), 30, 1), 4294967295u));
    title->runTween(tw::moveBy(1.0, Point(0, -1000)));
    title->runTween(tw::moveBy(0.5, Point(40, 0)));
    step(4);  // 0.5 s: top of the jump, half the way down
    EXPECT_NEAR(title->position().x, 552, 1e-3);
    EXPECT_NEAR(title->position().y, 1500 - 500 + 30, 1e-2);
    step(4);
    EXPECT_NEAR(title->position().x, 552, 1e-3);
    EXPECT_NEAR(title->position().y, 500, 1e-2);
    EXPECT_EQ(title->runningTweens(), 1);  // the jump goes on
    step(4);
    EXPECT_NEAR(title->position().y, 530, 1e-2);
    step(8 * 60);  // a minute later it still jumps in place
    EXPECT_EQ(title->runningTweens(), 1);
    EXPECT_NEAR(title->position().y, 530, 1e-1);
}

TEST_F(Tweens, RepeatCountsDoNotOverflow) {
    Probe* node = addProbe();
    const uint32_t counts[] = {4294967295u, 4294967294u, 2147483648u};
    std::vector<int> calls(3, 0);
    for (int i = 0; i < 3; ++i) {
        node->runTween(tw::repeat(tw::chain(tw::delay(0.125), tw::call([&calls, i] { ++calls[i]; })), counts[i]));
    }
    step(1000);
    EXPECT_EQ(node->runningTweens(), 3);
    EXPECT_EQ(calls, (std::vector<int>{1000, 1000, 1000}));
}

TEST_F(Tweens, ForeverKeepsItsPeriod) {
    Probe* node = addProbe();
    node->runTween(tw::forever(tw::moveBy(1.0, Point(8, 0))));
    step(10, 0.375);  // 3.75 s: frames never meet the loop's end
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    node->stopAllTweens();
    EXPECT_EQ(node->runningTweens(), 0);
    step(2);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
}

TEST_F(Tweens, ClosuresInAChainRunInOrderOnTheFrameTheyAreReached) {
    Probe* node = addProbe();
    std::vector<std::pair<char, double>> log;
    node->runTween(tw::chain({tw::call([&] { log.emplace_back('a', c().time()); }), tw::delay(0.25),
                              tw::call([&] { log.emplace_back('b', c().time()); }),
                              tw::call([&] { log.emplace_back('c', c().time()); })}));
    step(3);
    EXPECT_EQ(log, (std::vector<std::pair<char, double>>{{'a', 0.125}, {'b', 0.25}, {'c', 0.25}}));
}

TEST_F(Tweens, ATweenStartedDuringAFrameFirstMovesOnTheNext) {
    Probe* node = addProbe();
    node->runTween(tw::chain(tw::delay(0.125), tw::call([node] { node->runTween(tw::moveBy(0.25, Point(8, 0))); })));
    step(1);
    EXPECT_EQ(node->position().x, 0);
    EXPECT_EQ(node->runningTweens(), 1);
    step(1);
    EXPECT_NEAR(node->position().x, 4, 1e-4);
    step(1);
    EXPECT_NEAR(node->position().x, 8, 1e-4);
    EXPECT_EQ(node->runningTweens(), 0);
}

// The thumbnails' page change, run from a timer: stop what runs, start
// anew. The new tween still waits for the next frame.
TEST_F(Tweens, ATweenStartedByATimerAfterAStopWaitsForTheNextFrame) {
    Probe* other = addProbe();
    other->runTween(tw::forever(tw::rotateBy(1.0, 90)));
    Probe* thumb = addProbe();
    thumb->runTween(tw::forever(tw::rotateBy(1.0, 90)));
    thumb->scheduleOnce(
        "page",
        [other, thumb] {
            other->stopAllTweens();
            thumb->stopAllTweens();
            thumb->runTween(tw::moveBy(0.25, Point(8, 0)));
        },
        0.125f);
    step(1);
    EXPECT_EQ(thumb->position().x, 0);
    step(1);
    EXPECT_NEAR(thumb->position().x, 4, 1e-4);
}

TEST_F(Tweens, StopOneOrAll) {
    Probe* node = addProbe();
    eng::Tween* spin = node->runTween(tw::forever(tw::rotateBy(1.0, 90)));
    node->runTween(tw::moveBy(1.0, Point(8, 0)));
    EXPECT_EQ(node->runningTweens(), 2);
    step(2);
    node->stopTween(spin);
    EXPECT_EQ(node->runningTweens(), 1);
    const float r = node->rotation();
    step(2);
    EXPECT_EQ(node->rotation(), r);
    EXPECT_NEAR(node->position().x, 4, 1e-4);
    step(4);
    ASSERT_EQ(node->runningTweens(), 0);
    // stopped from inside its own closure: no later step runs, in this frame
    // or after
    int later = 0;
    node->runTween(tw::chain(tw::call([node] { node->stopAllTweens(); }), tw::call([&later] { ++later; }),
                             tw::moveBy(1.0, Point(100, 0))));
    step(1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->runningTweens(), 0);
    // also from a sequence inside a repeat
    node->runTween(tw::forever(
        tw::chain(tw::call([node] { node->stopAllTweens(); }), tw::call([&later] { ++later; }), tw::delay(1.0))));
    step(1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->runningTweens(), 0);
    const float x = node->position().x;
    step(4);
    EXPECT_EQ(node->position().x, x);
}

TEST_F(Tweens, NodesOffStageWaitAndGoOnWhenBack) {
    eng::Ref<Probe> node = eng::make<Probe>();
    node->runTween(tw::moveBy(1.0, Point(8, 0)));
    step(4);
    EXPECT_EQ(node->position().x, 0);  // never on stage yet
    stage_->addChild(node);
    step(2);
    EXPECT_NEAR(node->position().x, 2, 1e-4);
    node->removeFromParent();  // kept by the test, like a retained list
    step(4);
    EXPECT_NEAR(node->position().x, 2, 1e-4);
    stage_->addChild(node);
    step(6);
    EXPECT_NEAR(node->position().x, 8, 1e-4);
    EXPECT_EQ(node->runningTweens(), 0);
}

// ---- removal from inside tweens (ASan tells about what is left dangling) ----

TEST_F(Tweens, RemoveSelfReleasesTheNodeAtTheEndOfItsSequence) {
    Probe* flash = addProbe();
    flash->runTween(tw::chain({tw::fadeOut(0.125), tw::fadeIn(0.125), tw::removeSelf()}));
    step(1);
    EXPECT_EQ(liveProbes(), 2);
    step(1);
    EXPECT_EQ(liveProbes(), 1);  // only the stage
    EXPECT_TRUE(stage_->children().empty());
    EXPECT_EQ(c().tweens().total(), 0);
    step(3);
}

TEST_F(Tweens, AClosureMayRemoveNodesWhoseTweensAreRunningThisFrame) {
    auto group = eng::make<eng::SceneNode>();
    stage_->addChild(group);
    // Removes its own parent, and so itself and every sibling, half way
    // through this frame's tweens and half way through its own sequence.
    Probe* first = addProbe(group.get());
    eng::SceneNode* g = group.get();
    first->runTween(tw::chain(tw::delay(0.25), tw::call([g] { g->removeFromParent(); }), tw::moveBy(0.5, Point(1, 0))));
    for (int i = 0; i < 5; ++i) {
        Probe* p = addProbe(group.get());
        p->runTween(tw::forever(tw::chain(tw::moveBy(0.125, Point(1, 0)), tw::call([p] { p->setTag(1); }))));
    }
    group.reset();
    step(2);
    EXPECT_EQ(liveProbes(), 1);
    EXPECT_EQ(c().tweens().total(), 0);
    step(4);
}

TEST_F(Tweens, ADestroyedNodeTakesItsPendingClosuresWithIt) {
    Probe* node = addProbe();
    int called = 0;
    node->runTween(tw::chain(tw::delay(0.5), tw::call([&called, node] {
                                 node->setTag(3);
                                 ++called;
                             })));
    step(2);
    node->removeFromParent();  // the stage held the only reference
    EXPECT_EQ(liveProbes(), 1);
    EXPECT_EQ(c().tweens().total(), 0);
    step(8);
    EXPECT_EQ(called, 0);
}

// ---- easing and spline against hand-computed values ----

TEST_F(Tweens, ElasticCurves) {
    // out: 2^(-10t) sin((t - p/4) 2pi/p) + 1 ; in: -2^(10(t-1)) sin((t - 1 - p/4) 2pi/p)
    const struct {
        float t, period, value;
    } out[] =
        {
            {0.0f, 0.8f, 0.0f},
            {1.0f, 0.8f, 1.0f},
            {0.5f, 0.8f, 1.0220971f},  // 2^-5 sin(3pi/4) + 1
            {0.1f, 0.3f, 1.25f},       // 2^-1 sin(pi/6) + 1
        },
      in[] = {
          {0.0f, 0.8f, 0.0f},
          {1.0f, 0.8f, 1.0f},
          {0.5f, 0.8f, -0.0220971f},  // -2^-5 sin(-7pi/4)
          {0.9f, 0.3f, -0.25f},       // -2^-1 sin(-7pi/6)
      };
    for (const auto& e : out) EXPECT_NEAR(eng::ease::elasticOut(e.t, e.period), e.value, 1e-5) << "t " << e.t;
    for (const auto& e : in) EXPECT_NEAR(eng::ease::elasticIn(e.t, e.period), e.value, 1e-5) << "t " << e.t;
    // the grow-in of items overshoots once and settles
    Probe* item = addProbe();
    item->setScale(0);
    item->runTween(tw::elasticOut(tw::scaleTo(0.8, 1.0f), 0.8f));
    step(4, 0.1);  // t = 0.5 of the curve
    EXPECT_NEAR(item->scaleX(), 1.0220971f, 1e-4);
}

// An elastic ease carries its overshoot into whatever it drives, moves
// included; only the tween's own end is pinned to the exact target.
TEST_F(Tweens, ElasticOvershootReachesPositionsToo) {
    const double kOut = 1.0220971;  // elasticOut(0.5, 0.8)
    const struct {
        const char* name;
        TweenRef inner;
    } cases[] = {
        {"moveTo", tw::moveTo(1.0, Point(100, 0))},
        {"moveBy", tw::moveBy(1.0, Point(100, 0))},
        {"jumpTo", tw::jumpTo(1.0, Point(100, 0), 50, 1)},
        {"scaleTo", tw::scaleTo(1.0, 100.f)},
    };
    for (const auto& e : cases) {
        Probe* node = addProbe();
        node->setScale(0);
        node->runTween(tw::elasticOut(e.inner, 0.8f));
        step(4);  // t = 0.5
        const float got = std::string(e.name) == "scaleTo" ? node->scaleX() : node->position().x;
        EXPECT_NEAR(got, 100 * kOut, 1e-3) << e.name;
        step(4);
        const float end = std::string(e.name) == "scaleTo" ? node->scaleX() : node->position().x;
        EXPECT_EQ(end, 100.f) << e.name;
    }
}

TEST_F(Tweens, CardinalSplineSegments) {
    const Point p0(0, 0), p1(10, 0), p2(20, 10), p3(20, 30);
    // Hermite through p1 -> p2 with tangents (1 - tension) (p2 - p0) / 2 and
    // (1 - tension) (p3 - p1) / 2.
    const struct {
        float tension, t;
        Point expected;
    } cases[] = {
        {0.0f, 0.0f, p1},
        {0.0f, 1.0f, p2},
        {0.0f, 0.5f, Point(15.625f, 3.75f)},
        {0.0f, 0.25f, Point(12.734375f, 1.5625f)},
        {0.5f, 0.5f, Point(15.3125f, 4.375f)},
        {1.0f, 0.25f, Point(11.5625f, 1.5625f)},  // straight, eased by 3t^2 - 2t^3
        {1.0f, 0.5f, Point(15, 5)},
    };
    for (const auto& s : cases) {
        const Point got = eng::cardinalSplineAt(p0, p1, p2, p3, s.tension, s.t);
        EXPECT_NEAR(got.x, s.expected.x, 1e-4) << "tension " << s.tension << " t " << s.t;
        EXPECT_NEAR(got.y, s.expected.y, 1e-4) << "tension " << s.tension << " t " << s.t;
    }
}

TEST_F(Tweens, SplineTweenPassesThroughItsControlPoints) {
    Probe* trail = addProbe();
    trail->setPosition(500, 500);
    const std::vector<Point> pts = {Point(100, 100), Point(300, 200), Point(200, 400)};
    trail->runTween(tw::splineTo(1.0, pts, 1.0f));
    step(2);  // half way along the first segment: straight joins at tension 1
    EXPECT_NEAR(trail->position().x, 200, 1e-3);
    EXPECT_NEAR(trail->position().y, 150, 1e-3);
    step(2);
    EXPECT_NEAR(trail->position().x, 300, 1e-3);
    EXPECT_NEAR(trail->position().y, 200, 1e-3);
    step(4);
    EXPECT_EQ(trail->position(), Point(200, 400));
}

}  // namespace
}  // namespace core_test
