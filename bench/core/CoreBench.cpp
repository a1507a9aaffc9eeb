// The core's per-frame cost at the size of a busy screen: one frame of a
// 300-node tree with 200 running tweens (and the game's timers), and one
// touch dispatched over 100 handlers.
#include <benchmark/benchmark.h>

#include "engine/scene/Conductor.h"
#include "engine/scene/Input.h"
#include "engine/scene/InputRouter.h"
#include "engine/scene/Pane.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TimerQueue.h"
#include "engine/scene/TweenRunner.h"
#include "engine/tween/Tween.h"

namespace {

using eng::Point;
namespace tw = eng::tw;

// The looping tweens the screens run: pulses, swings, jumps in place,
// blinking dots, a spinning ray.
eng::TweenRef loop(int i) {
    switch (i % 5) {
        case 0:
            return tw::forever(tw::chain(tw::scaleTo(0.5, 1.1f), tw::scaleTo(0.5, 1.0f)));
        case 1:
            return tw::forever(tw::chain(tw::rotateTo(1.0, -10), tw::rotateTo(1.0, 10)));
        case 2:
            return tw::repeat(tw::jumpBy(1.0, Point(0, 0), 30, 1), 4294967295u);
        case 3:
            return tw::forever(tw::chain(tw::fadeOut(0), tw::delay(0.3), tw::fadeIn(0), tw::delay(0.2)));
        default:
            return tw::forever(tw::rotateBy(6.0, 360));
    }
}

void sceneFrame(benchmark::State& state) {
    eng::resetConductor();
    eng::Conductor& c = eng::conductor();
    auto stage = eng::make<eng::Stage>();
    // 1 stage + 19 layers + 280 sprites-to-be = 300 nodes
    int tweens = 0;
    for (int l = 0; l < 19; ++l) {
        auto layer = eng::make<eng::Pane>();
        for (int s = 0; s < 280 / 19 + (l < 280 % 19 ? 1 : 0); ++s) {
            auto n = eng::make<eng::SceneNode>();
            n->setContentSize(eng::Extent(64, 64));
            n->setPosition(static_cast<float>(s * 30), static_cast<float>(l * 50));
            layer->addChild(n, s % 3);
            if (tweens < 200) {
                n->runTween(loop(tweens));
                ++tweens;
            }
        }
        layer->schedule("poll", [](float) {});
        stage->addChild(layer);
    }
    c.runStage(stage);
    for (int i = 0; i < 120; ++i) c.frame(1.0 / 60);
    for (auto _ : state) c.frame(1.0 / 60);
    state.counters["tweens"] = c.tweens().total();
    state.counters["timers"] = c.timers().total();
    stage.reset();
    eng::resetConductor();
}
BENCHMARK(sceneFrame);

// Every handler hit-tests its node as a scene does; the touch lands on the
// bottom one only, so the touch-down passes all 100.
void touchDispatch(benchmark::State& state) {
    eng::resetConductor();
    eng::Conductor& c = eng::conductor();
    auto stage = eng::make<eng::Stage>();
    int claimed = 0;
    for (int i = 0; i < 100; ++i) {
        auto n = eng::make<eng::SceneNode>();
        eng::SceneNode* raw = n.get();
        n->setContentSize(eng::Extent(40, 40));
        n->setPosition(static_cast<float>(i % 10 * 70 + 40), static_cast<float>(i / 10 * 90 + 40));
        auto h = eng::make<eng::TouchHandler>();
        h->onBegan = [raw](const eng::Touch& t) {
            const Point p = raw->toNodeSpace(t.location);
            const eng::Extent s = raw->contentSize();
            return p.x >= 0 && p.y >= 0 && p.x <= s.w && p.y <= s.h;
        };
        h->onEnded = [&claimed](const eng::Touch&) { ++claimed; };
        eng::addTouchHandler(raw, h);
        stage->addChild(n);
    }
    c.runStage(stage);
    c.frame(1.0 / 60);
    c.viewport().setWindowSize(eng::Extent(768, 1024));
    c.viewport().setDesignSize(eng::Extent(768, 1024));
    const Point onBottom(40, 1024 - 40);  // view pixels over the first node's centre
    for (auto _ : state) {
        c.touchDown(1, onBottom);
        c.touchUp(1, onBottom);
    }
    if (claimed == 0) state.SkipWithError("the touch reached no handler");
    state.counters["handlers"] = c.input().touchHandlerCount();
    stage.reset();
    eng::resetConductor();
}
BENCHMARK(touchDispatch);

}  // namespace

BENCHMARK_MAIN();
