// Long play in one level: 5000 taps on the level's items, in each level,
// with the whole game running as in a headless run (the built art pack,
// store, text, audio silent; the frame after each tap drawn, so whatever
// a tap shows is loaded and drawn). Every lock is opened first, so no tap
// leaves for a video.
//
// TapSoak/level:N taps the centres of the shown sprites of level N (all
// but the settings buttons) one after the other, five frames apart, and
// every 500 taps prints to stderr the process's resident memory, the heap
// in use, the live textures (count and bytes), the textures decoded so
// far, the scene's nodes, emitters and particles, and the events the
// runner has logged for its dumps (two sounds a tap, a few bytes each). The counters give
// the figures after the first 500 taps (once the level's images are all
// in) and after the last, and their growth per 1000 taps in between:
// flat memory is a growth near zero.
//
//   <build>/bench/soak/soak_bench [--benchmark_filter=TapSoak/level:3]
//
// A level takes about half a minute in a Release build (a little over five
// minutes for all ten; several times that under the sanitizers); the filter
// runs one. SIGINT or SIGTERM stops it after the tap in hand.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/GameSession.h"
#include "desktop/driver/EventLog.h"
#include "engine/nodes/ImageNode.h"
#include "engine/particles/EmitterNode.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "engine/store/KeyStore.h"
#include "game/activities/ActivityScene.h"
#include "game/app/Globals.h"
#include "game/app/Navigation.h"
#include "game/top/Levels.h"

namespace {

using bench::kHeight;
using bench::kStep;
using bench::kWidth;
using bench::rssKiB;
constexpr int kTaps = 5000;
constexpr int kSampleEvery = 500;
constexpr int kFramesBetweenTaps = 5;
constexpr int kTouchId = 1;

long heapKiB() { return static_cast<long>(mallinfo2().uordblks / 1024); }

void frame(bool draw) {
    eng::conductor().frame(kStep);
    if (draw) bench::session().platform().present();
}

ActivityScene* levelInFront() {
    eng::Stage* stage = eng::conductor().runningStage();
    if (!stage || eng::conductor().inTransition()) return nullptr;
    for (const auto& child : stage->children())
        if (auto* level = dynamic_cast<ActivityScene*>(child.get())) return level;
    return nullptr;
}

// Goes to the level through its loading screen and past the delay before
// its touches are heard.
ActivityScene* enter(int level) {
    whichLevel = level;  // as the level map sets it
    nav::goTo(eng::conductor().runningStage(), nav::level(level), false);
    for (int guard = 0; guard < 60 * 20; ++guard) {
        frame(true);
        ActivityScene* scene = levelInFront();
        if (scene && scene->facts().level == level) {
            for (int i = 0; i < 60 * 3; ++i) frame(true);
            return scene;
        }
    }
    return nullptr;
}

void leaveForTheMap() {
    nav::goTo(eng::conductor().runningStage(), nav::levelMap(), false);
    for (int i = 0; i < 60 * 6; ++i) frame(true);
}

bool shown(const eng::SceneNode* n) {
    for (; n; n = n->parent())
        if (!n->visible()) return false;
    return true;
}

struct Census {
    int nodes = 0, emitters = 0, particles = 0;
};

void count(const eng::SceneNode& n, Census& c) {
    ++c.nodes;
    if (auto* e = dynamic_cast<const eng::EmitterNode*>(&n)) {
        ++c.emitters;
        c.particles += e->particleCount();
    }
    for (const auto& child : n.children()) count(*child, c);
}

Census census() {
    Census c;
    if (eng::Stage* s = eng::conductor().runningStage()) count(*s, c);
    return c;
}

void images(eng::SceneNode* n, std::vector<eng::SceneNode*>& out) {
    if (!n->visible()) return;
    if (dynamic_cast<eng::ImageNode*>(n)) out.push_back(n);
    for (const auto& child : n->children()) images(child.get(), out);
}

// The centres of the shown sprites on the screen, the settings buttons
// left out: what a player would tap for an item.
std::vector<eng::Point> itemPoints(ActivityScene* level) {
    std::vector<eng::SceneNode*> found;
    images(level, found);
    std::vector<eng::Point> out;
    for (eng::SceneNode* n : found) {
        if (n == level->menuButton() || n == level->nextButton() || !shown(n)) continue;
        if (static_cast<eng::ImageNode*>(n)->image() == "Setting_Camera.png") continue;
        const eng::Point p = n->worldBox().centre();
        if (p.x >= 0 && p.x < kWidth && p.y > 0 && p.y <= kHeight) out.push_back(p);
    }
    return out;
}

void tap(eng::Point design) {
    eng::Conductor& c = eng::conductor();
    const eng::Point view = c.viewport().designToView(design);
    c.touchDown(kTouchId, view);
    c.touchUp(kTouchId, view);
}

struct Sample {
    int taps;
    long rss, heap;
    int textures;
    int64_t textureBytes;
    uint64_t decoded;
    Census scene;
    size_t events;
};

Sample sample(int taps) {
    eng::TextureCache& t = bench::session().platform().renderer().textures();
    return {taps,          rssKiB(),    heapKiB(), t.liveCount(),
            t.liveBytes(), t.uploads(), census(),  bench::session().events().logged()};
}

void print(int level, const Sample& s) {
    std::fprintf(stderr,
                 "level %2d taps %4d: RSS %7ld KiB, heap %7ld KiB, textures %3d (%9lld bytes, %4llu decoded), "
                 "nodes %4d, emitters %3d, particles %4d, events logged %zu\n",
                 level, s.taps, s.rss, s.heap, s.textures, static_cast<long long>(s.textureBytes),
                 static_cast<unsigned long long>(s.decoded), s.scene.nodes, s.scene.emitters, s.scene.particles,
                 s.events);
}

void TapSoak(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    if (runner::stopAsked()) {
        state.SkipWithError("stopped by a signal");
        return;
    }
    std::vector<Sample> samples;
    int sparkles = 0, left = 0;
    for (auto _ : state) {
        ActivityScene* scene = enter(level);
        if (!scene) {
            state.SkipWithError("the level did not come");
            return;
        }
        state.SetLabel(scene->className());
        samples.push_back(sample(0));
        print(level, samples.back());
        for (int n = 1; n <= kTaps; ++n) {
            if (runner::stopAsked()) {
                state.SkipWithError("stopped by a signal");
                return;
            }
            if (!levelInFront()) {  // a tap took the game elsewhere: back in
                ++left;
                scene = enter(level);
                if (!scene) {
                    state.SkipWithError("the level did not come back");
                    return;
                }
            }
            const std::vector<eng::Point> points = itemPoints(scene);
            if (points.empty()) break;
            const int emittersBefore = census().emitters;
            tap(points[static_cast<size_t>(n) % points.size()]);
            frame(true);
            if (census().emitters > emittersBefore) ++sparkles;
            for (int f = 1; f < kFramesBetweenTaps; ++f) frame(false);
            if (n % kSampleEvery == 0) {
                samples.push_back(sample(n));
                print(level, samples.back());
            }
        }
        leaveForTheMap();
    }
    if (samples.size() < 3) return;
    const Sample& warm = samples[1];
    const Sample& last = samples.back();
    const double per1000 = 1000.0 / (last.taps - warm.taps);
    state.counters["taps"] = last.taps;
    state.counters["taps_that_sparkled"] = sparkles;
    state.counters["left_the_level"] = left;
    state.counters["rss_kib_500"] = static_cast<double>(warm.rss);
    state.counters["rss_kib_5000"] = static_cast<double>(last.rss);
    state.counters["rss_kib_per_1000_taps"] = (last.rss - warm.rss) * per1000;
    state.counters["heap_kib_500"] = static_cast<double>(warm.heap);
    state.counters["heap_kib_per_1000_taps"] = (last.heap - warm.heap) * per1000;
    state.counters["texture_bytes_500"] = static_cast<double>(warm.textureBytes);
    state.counters["texture_bytes_5000"] = static_cast<double>(last.textureBytes);
    state.counters["decoded_after_500"] = static_cast<double>(last.decoded - warm.decoded);
    state.counters["nodes_500"] = warm.scene.nodes;
    state.counters["nodes_5000"] = last.scene.nodes;
    state.counters["emitters_5000"] = last.scene.emitters;
    // (the runner keeps every sound and scene event for its dumps)
    state.counters["events_logged_per_1000_taps"] = static_cast<double>(last.events - warm.events) * per1000;
}

void openEveryLock() {
    eng::KeyStore& store = eng::keyStore();
    store.beginBatch();
    for (const std::string& key : firstLaunchLocks()) store.setBool(key, false);
    store.commitBatch();
}

}  // namespace

BENCHMARK(TapSoak)
    ->ArgName("level")
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (const Level& level : levels()) b->Arg(level.facts.level);
    })
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    std::fprintf(stderr,
                 "soak_bench: %d taps in each level, about half a minute a level in a Release build "
                 "(--benchmark_filter=TapSoak/level:N for one); Ctrl-C stops it\n",
                 kTaps);
    return bench::runWithGame("soak_bench", argc, argv, {}, openEveryLock);
}
