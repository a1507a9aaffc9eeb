// The real scenes from the built art pack, headless at 768 x 1024, the
// whole game running as in a headless run (store, text, audio silent).
//
// SceneChange/<route>: goes to the scene through its loading screen and
// measures, in main-thread CPU time (update + render + glFinish), the frame
// that makes the scene (and its update part alone), the mean frame of the
// loading screen before it (the change frame draws the loading screen once
// more) and the mean steady frame after its fade, with the scene's draw
// calls and vertices; and the same steady quads drawn by raw GL from one
// prebuilt buffer, one call per texture run (the atlas baseline). Ratios,
// each against its target:
//   change_vs_steady   <= 1.5     steady_vs_atlas_baseline <= 1.3
//   draw_calls         <= 4 (6 with particles)
// Soak: 100 rounds of map -> each level -> map; texture bytes and RSS
// after each round are printed to stderr, the first and last as counters.
//
//   <build>/bench/scenes/scene_bench [--benchmark_filter=SceneChange]
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/common/GameSession.h"
#include "bench/common/RawGlFrame.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/gles2/ShaderProgram.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "game/app/Globals.h"
#include "game/app/Navigation.h"
#include "game/top/Levels.h"

namespace {

using bench::kHeight;
using bench::kStep;
using bench::kWidth;
using bench::rssKiB;
constexpr int kSteadyFrames = 30;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::string sceneName() {
    eng::Conductor& c = eng::conductor();
    if (c.inTransition()) return "Transition";
    return c.runningStage() ? c.runningStage()->className() : std::string();
}

// The update part of the last frame(), in main-thread CPU ms.
double lastUpdateMs = 0;

// One frame, drawn or not; its main-thread CPU time in ms.
double frame(bool draw) {
    const double start = threadCpuMs();
    eng::conductor().frame(kStep);
    lastUpdateMs = threadCpuMs() - start;
    if (draw) {
        bench::session().platform().present();
        glFinish();
    }
    return threadCpuMs() - start;
}

struct Change {
    double changeMs = 0, changeUpdateMs = 0, loadingMs = 0, steadyMs = 0;
    eng::FrameStats steady;
    std::string scene;
};

// Goes to `to` and runs until its fade is over; `draw` renders every frame.
Change travel(nav::Destination to, bool draw) {
    eng::Conductor& c = eng::conductor();
    const eng::Stage* before = c.runningStage();
    nav::goTo(before, to, false);
    Change out;
    int loadingFrames = 0;
    // Through the fade to the loading screen and its wait.
    for (int guard = 0; guard < 60 * 10; ++guard) {
        const bool wasLoading = sceneName() == "LoadingScreen";
        const double ms = frame(draw);
        if (wasLoading && !c.inTransition()) {
            out.loadingMs += ms;
            ++loadingFrames;
        }
        if (wasLoading && c.inTransition()) {
            out.changeMs = ms;  // the frame that made the scene
            out.changeUpdateMs = lastUpdateMs;
            break;
        }
    }
    if (loadingFrames > 0) out.loadingMs /= loadingFrames;
    while (c.inTransition()) frame(draw);
    out.scene = sceneName();
    if (!draw) return out;
    double sum = 0;
    for (int i = 0; i < kSteadyFrames; ++i) sum += frame(true);
    out.steadyMs = sum / kSteadyFrames;
    out.steady = bench::session().platform().renderer().lastFrame();
    return out;
}

// ---- the atlas baseline: the steady frame's quads from a static buffer ----

// Captures the steady frame's quads into the raw-GL drawing.
class CaptureList : public eng::DrawList {
public:
    void quads(eng::Texture* texture, const eng::Vertex* v, int count, eng::BlendFunc blend) override {
        for (int i = 0; i + 3 < count; i += 4) {
            frame.addQuad(texture && texture->handle() ? texture->handle() : white, blend, v + i);
        }
        if (texture) sheets.insert(texture->sheet());
    }
    // The textures (atlas pages or images of their own) the frame draws from.
    std::set<const eng::Texture*> sheets;
    GLuint white = 0;
    bench::RawGlFrame frame{kWidth, kHeight};
};

// Main-thread CPU ms of one baseline frame, over `frames` frames; the bytes
// of the textures the frame draws from in `drawnBytes`.
double atlasBaseline(int frames, int64_t& drawnBytes) {
    CaptureList capture;
    GLuint white = 0;
    const uint8_t px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    capture.white = white;
    eng::conductor().render(capture);
    std::string error;
    capture.frame.upload(&error);
    drawnBytes = 0;
    for (const eng::Texture* t : capture.sheets) drawnBytes += t->bytes();
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    double sum = 0;
    // The first frames of a new program and state compile the driver's
    // shader variants: they are left out.
    constexpr int kWarmUp = 5;
    for (int f = -kWarmUp; f < frames; ++f) {
        const double start = threadCpuMs();
        capture.frame.draw(static_cast<GLuint>(framebuffer), kWidth, kHeight);
        if (f >= 0) sum += threadCpuMs() - start;
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDeleteTextures(1, &white);
    return sum / frames;
}

nav::Destination destinationOf(int code) {
    if (code == route::kTitle) return nav::title();
    if (code == route::kLevelMap) return nav::levelMap();
    const Level* level = levelOfRoute(code);
    // As the map's button does.
    whichLevel = level->facts.level;
    return nav::level(level->facts.level);
}

// The title's and the map's route codes, then every level's. Each iteration leaves the
// scene for the map (or the map for the title) and comes back.
void SceneChange(benchmark::State& state) {
    const int route = static_cast<int>(state.range(0));
    const nav::Destination away = route == 20 ? nav::title() : nav::levelMap();
    Change sum;
    double baseline = 0;
    int64_t drawnBytes = 0, liveBytes = 0;
    int n = 0;
    for (auto _ : state) {
        travel(away, false);
        const Change c = travel(destinationOf(route), true);
        sum.changeMs += c.changeMs;
        sum.changeUpdateMs += c.changeUpdateMs;
        sum.loadingMs += c.loadingMs;
        sum.steadyMs += c.steadyMs;
        sum.steady = c.steady;
        sum.scene = c.scene;
        liveBytes = bench::session().platform().renderer().textures().liveBytes();
        baseline += atlasBaseline(kSteadyFrames, drawnBytes);
        ++n;
    }
    const double change = sum.changeMs / n, steady = sum.steadyMs / n, base = baseline / n;
    state.SetLabel(sum.scene);
    state.counters["change_cpu_ms"] = change;
    state.counters["change_update_cpu_ms"] = sum.changeUpdateMs / n;
    state.counters["loading_cpu_ms"] = sum.loadingMs / n;
    state.counters["steady_cpu_ms"] = steady;
    state.counters["atlas_baseline_cpu_ms"] = base;
    state.counters["change_vs_steady"] = steady > 0 ? change / steady : 0;
    state.counters["steady_vs_atlas_baseline"] = base > 0 ? steady / base : 0;
    state.counters["draw_calls"] = sum.steady.drawCalls;
    state.counters["vertices"] = sum.steady.vertices;
    // What the scene's frame draws from, and all live textures (those kept
    // for a scene to come back to included).
    state.counters["texture_bytes_drawn"] = static_cast<double>(drawnBytes);
    state.counters["texture_bytes_live"] = static_cast<double>(liveBytes);
}

void Soak(benchmark::State& state) {
    eng::TextureCache& textures = bench::session().platform().renderer().textures();
    std::vector<int64_t> bytes;
    std::vector<long> rss;
    for (auto _ : state) {
        travel(nav::levelMap(), false);
        for (int round = 0; round < 100; ++round) {
            for (const Level& level : levels()) {
                travel(nav::level(level.facts.level), false);
                frame(true);
                travel(nav::levelMap(), false);
                frame(true);
            }
            bytes.push_back(textures.liveBytes());
            rss.push_back(rssKiB());
            std::fprintf(stderr, "soak round %3d: texture bytes %lld, RSS %ld KiB\n", round + 1,
                         static_cast<long long>(bytes.back()), rss.back());
        }
    }
    state.counters["texture_bytes_round1"] = static_cast<double>(bytes.front());
    state.counters["texture_bytes_round100"] = static_cast<double>(bytes.back());
    state.counters["rss_kib_round5"] = static_cast<double>(rss[std::min<size_t>(4, rss.size() - 1)]);
    state.counters["rss_kib_round100"] = static_cast<double>(rss.back());
}

}  // namespace

BENCHMARK(SceneChange)
    ->ArgName("route")
    ->Arg(route::kTitle)
    ->Arg(route::kLevelMap)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (const Level& level : levels()) b->Arg(level.routeCode);
    })
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Soak)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    return bench::runWithGame("scene_bench", argc, argv, [argc, argv](runner::Options& options) {
        for (int i = 1; i < argc; ++i)
            if (std::string(argv[i]) == "--no-atlas") options.noAtlas = true;
    });
}
