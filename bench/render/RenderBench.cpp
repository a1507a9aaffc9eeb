// One frame of a busy scene, headless at 768 x 1024: a full-screen background
// and 150 rotated sprites from 40 images. The engine frame (update, render,
// glFinish) runs against a raw-GL baseline in the same process that draws
// the very same quads (captured once from the engine) out of a prebuilt
// vertex buffer, one draw call per texture. With atlas:1 the 40 images are
// regions of one atlas page the pack's generator made: the baseline then is
// the tightest one, the background and one draw call for all sprites.
// Time is wall-clock, CPU the main thread's.
//
// The batcher does not sort: consecutive quads with the same texture share a
// draw call. "Grouped" adds the sprites image by image, as a scene author
// would, and gets one draw call per image; "Interleaved" cycles through the
// images and gets one per sprite, for comparison.
//
// Run from a Release build; times are wall-clock, since llvmpipe rasterises
// on threads of its own (LP_NUM_THREADS=1 for one core):
//   <build>/bench/render/render_bench --benchmark_repetitions=10
//       --benchmark_enable_random_interleaving=true
// max_diff: the baseline's picture against the engine's, per channel.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/RawGlFrame.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/nodes/ImageNode.h"
#include "engine/platform/Platform.h"
#include "engine/render/gles2/ColorFramebuffer.h"
#include "engine/render/gles2/ShaderProgram.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "tools/artpack/Atlas.h"

namespace {

constexpr int kWidth = 768, kHeight = 1024, kImages = 40, kSprites = 150;

std::string imageName(int i) { return "bench_sprite_" + std::to_string(i) + ".png"; }

// A soft disc with a coloured ring, different for every image.
eng::Image spriteImage(int i) {
    eng::Image img;
    img.width = img.height = 96 + (i % 5) * 16;
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    const float r = img.width * 0.5f;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
            p[0] = static_cast<uint8_t>((i * 53 + x) & 0xFF);
            p[1] = static_cast<uint8_t>((i * 97 + y) & 0xFF);
            p[2] = static_cast<uint8_t>(d < 0.7f ? 230 : 60);
            p[3] = static_cast<uint8_t>(d >= 1.f ? 0 : d > 0.9f ? (1.f - d) * 2550.f : 255);
        }
    }
    return img;
}

eng::Image backgroundImage() {
    eng::Image img;
    img.width = kWidth;
    img.height = kHeight;
    img.rgba.resize(static_cast<size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
            p[0] = static_cast<uint8_t>(x / 3);
            p[1] = static_cast<uint8_t>(y / 4);
            p[2] = 128;
            p[3] = 255;
        }
    }
    return img;
}

struct Quad {
    eng::Texture* texture;
    eng::BlendFunc blend;
    eng::Vertex v[4];
};

// Records what the engine draws, to feed the baseline the same quads.
class CaptureList : public eng::DrawList {
public:
    void quads(eng::Texture* texture, const eng::Vertex* v, int count, eng::BlendFunc blend) override {
        for (int i = 0; i + 3 < count; i += 4) {
            Quad q{texture, blend, {v[i], v[i + 1], v[i + 2], v[i + 3]}};
            captured.push_back(q);
        }
    }
    std::vector<Quad> captured;
};

eng::Ref<eng::Stage> buildStage(bool grouped) {
    eng::randomSource().reseed(7);
    auto stage = eng::make<eng::Stage>();
    auto bg = eng::make<eng::ImageNode>("bench_background.png");
    bg->setPosition(kWidth / 2.f, kHeight / 2.f);
    stage->addChild(bg);
    for (int s = 0; s < kSprites; ++s) {
        // Grouped: sprites of image 0 first, then of image 1, ...
        const int image = grouped ? s * kImages / kSprites : s % kImages;
        auto sprite = eng::make<eng::ImageNode>(imageName(image));
        sprite->setPosition(static_cast<float>(eng::randomSource().unit() * kWidth),
                            static_cast<float>(eng::randomSource().unit() * kHeight));
        sprite->setRotation(static_cast<float>(eng::randomSource().unit() * 360.0));
        stage->addChild(sprite);
    }
    return stage;
}

// Largest per-channel difference; 255 when the sizes differ.
int maxDifference(const eng::Image& a, const eng::Image& b) {
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return 255;
    int worst = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
    return worst;
}

struct World {
    std::string dir;
    std::unique_ptr<eng::Platform> platform;
};
World* world = nullptr;

void EngineFrame(benchmark::State& state) {
    eng::resetConductor();
    world->platform->setConductor(&eng::conductor());
    world->platform->open([] {
        eng::PlatformConfig c;
        c.width = kWidth;
        c.height = kHeight;
        return c;
    }());
    eng::conductor().viewport().setDesignSize(eng::Extent(kWidth, kHeight));
    world->platform->renderer().textures().setAtlasesEnabled(state.range(1) != 0);
    eng::conductor().runStage(buildStage(state.range(0) != 0));
    eng::Renderer& renderer = world->platform->renderer();
    const eng::Extent pixels = world->platform->pixelSize();
    for (auto _ : state) {
        eng::conductor().frame(1.0 / 60.0);
        renderer.renderFrame(eng::conductorFrame(), pixels);
        glFinish();
    }
    state.counters["draw_calls"] = renderer.lastFrame().drawCalls;
    state.counters["vertices"] = renderer.lastFrame().vertices;
    world->platform->setConductor(nullptr);
    eng::resetConductor();
    world->platform->close();
}

void RawGlBaseline(benchmark::State& state) {
    eng::resetConductor();
    eng::PlatformConfig config;
    config.width = kWidth;
    config.height = kHeight;
    world->platform->open(config);
    eng::conductor().viewport().setDesignSize(eng::Extent(kWidth, kHeight));
    world->platform->renderer().textures().setAtlasesEnabled(state.range(0) != 0);
    eng::conductor().runStage(buildStage(true));
    eng::conductor().frame(1.0 / 60.0);
    CaptureList capture;
    eng::conductor().render(capture);

    bench::RawGlFrame raw(kWidth, kHeight);
    for (const Quad& q : capture.captured) raw.addQuad(q.texture ? q.texture->handle() : 0, q.blend, q.v);
    std::string error;
    if (!raw.upload(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // One engine frame binds the headless frame (framebuffer 0 has no
    // surface here: drawing there would cost nothing) and is the picture the
    // baseline must match.
    eng::Renderer& renderer = world->platform->renderer();
    renderer.renderFrame(eng::conductorFrame(), world->platform->pixelSize());
    const eng::Image engineImage = renderer.readFrame();
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    for (auto _ : state) raw.draw(static_cast<GLuint>(framebuffer), kWidth, kHeight);
    state.counters["draw_calls"] = static_cast<double>(raw.drawCalls());
    state.counters["max_diff"] =
        maxDifference(engineImage, eng::readFramebuffer(static_cast<GLuint>(framebuffer), kWidth, kHeight));
    world->platform->setConductor(nullptr);
    eng::resetConductor();
    world->platform->close();
}

}  // namespace

BENCHMARK(RawGlBaseline)->Arg(0)->Arg(1)->ArgName("atlas")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EngineFrame)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->ArgNames({"grouped", "atlas"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    char pattern[] = "/tmp/tarvelle-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    World w;
    w.dir = std::string(pattern) + "/";
    for (int i = 0; i < kImages; ++i) eng::savePng(w.dir + imageName(i), spriteImage(i));
    eng::savePng(w.dir + "bench_background.png", backgroundImage());
    // The sprites on one page; the opaque background stays a file of its own.
    art::writeAtlases(w.dir);
    eng::Files::addSearchPath(w.dir);
    w.platform = eng::makeHeadlessPlatform();
    world = &w;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    world = nullptr;
    w.platform.reset();
    std::error_code ec;
    std::filesystem::remove_all(w.dir, ec);
    return 0;
}
