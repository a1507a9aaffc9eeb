// One frame of the simulation for the game's sparkle-trail size (150
// particles alive) in both modes, the emitter moving as on a spline; and
// one frame of an emitter node on a running stage: its update and the
// quads it hands the renderer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particles/EmitterNode.h"
#include "engine/particles/ParticleSim.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"

namespace {

// Emission of 150 a second times a mean life of 1 s gives about 150 alive, which is also the cap.
// The gravity and acceleration fields and the radius fields are all filled in, so one config
// serves either mode.
eng::EmitterConfig trail(eng::EmitterConfig::Mode mode) {
    eng::EmitterConfig c;
    c.mode = mode;
    c.maxParticles = 150;
    c.emissionRate = 150;
    c.life = 1;
    c.lifeVar = 0.2f;
    c.duration = -1;
    c.angleVar = 180;
    c.speed = 40;
    c.speedVar = 10;
    c.gravity = eng::Point(0, -20);
    c.radialAccel = 3;
    c.tangentialAccel = 5;
    c.maxRadius = 50;
    c.minRadius = 5;
    c.rotatePerSecond = 90;
    c.startSize = 12;
    c.endSize = 2;
    c.startColor = eng::Rgba(1, 1, 1, 1);
    c.startColorVar = eng::Rgba(0.2f, 0.2f, 0.2f, 0);
    return c;
}

void simulationFrame(benchmark::State& state) {
    // Google Benchmark may call this function several times with growing iteration counts; a fixed
    // seed starts each call from the same random sequence.
    eng::randomSource().reseed(1);
    eng::ParticleSim sim(trail(static_cast<eng::EmitterConfig::Mode>(state.range(0))));
    float x = 0;
    // 120 steps of 1/60 s make 2 s, longer than the longest life of 1.2 s, so particles from the
    // empty start are gone before timing begins.
    for (int i = 0; i < 120; ++i) sim.update(1.f / 60, eng::Point(x += 1, 0));  // steady state
    for (auto _ : state) {
        sim.update(1.f / 60, eng::Point(x += 1, 0));
        benchmark::DoNotOptimize(sim.particles().data());
    }
    state.counters["alive"] = sim.count();
}
// The argument is cast straight to the emitter's Mode, so 0 and 1 must stay valid values of that
// enum.
BENCHMARK(simulationFrame)->Arg(0)->Arg(1)->ArgName("radius_mode");

// The trail above as an editor writes it (no image: the quads are solid).
std::string trailPlist() {
    std::string body;
    auto key = [&body](const char* name, double v) { body += eng::strFormat("<key>%s</key><real>%g</real>", name, v); };
    key("maxParticles", 150);
    key("emissionRate", 150);
    key("particleLifespan", 1);
    key("particleLifespanVariance", 0.2);
    key("duration", -1);
    key("angleVariance", 180);
    key("speed", 40);
    key("speedVariance", 10);
    key("gravityy", -20);
    key("startParticleSize", 12);
    key("finishParticleSize", 2);
    key("startColorRed", 1);
    key("startColorGreen", 1);
    key("startColorBlue", 1);
    key("startColorAlpha", 1);
    key("blendFuncSource", 770);
    key("blendFuncDestination", 1);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

// Set in main() before the benchmarks run; it ends in a slash, so file names are appended
// directly.
std::string gDir;  // holds trail.plist

void emitterNodeFrame(benchmark::State& state) {
    eng::resetConductor();
    const eng::LogLevel level = eng::logLevel();
    eng::setLogLevel(eng::LogLevel::Error);  // the missing image is expected
    eng::randomSource().reseed(1);
    auto stage = eng::make<eng::Stage>();
    auto trail = eng::make<eng::EmitterNode>(gDir + "trail.plist", eng::conductor().textures());
    stage->addChild(trail);
    eng::conductor().runStage(stage);
    float x = 100;
    for (int i = 0; i < 120; ++i) {
        // The move comes before the frame, so each update sees the emitter's new place.
        trail->setPosition(x += 1, 300);
        eng::conductor().frame(1.0 / 60);
    }
    eng::CountingDrawList out;
    for (auto _ : state) {
        trail->setPosition(x += 1, 300);
        eng::conductor().frame(1.0 / 60);
        // Cleared every iteration, so the counters below hold one frame's figures, not a running
        // sum.
        out.reset();
        eng::drawTree(stage.get(), out);
        benchmark::DoNotOptimize(out.vertices);
    }
    state.counters["alive"] = trail->particleCount();
    state.counters["draw_calls"] = out.drawCalls;
    state.counters["vertices"] = out.vertices;
    eng::resetConductor();
    eng::setLogLevel(level);
}
BENCHMARK(emitterNodeFrame);

}  // namespace

// A main() of its own, because the plist must be on disk before emitterNodeFrame builds its node.
int main(int argc, char** argv) {
    // mkdtemp replaces the X's in place, so this must be a writable array.
    char pattern[] = "/tmp/tarvelle-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    gDir = std::string(pattern) + "/";
    if (FILE* f = std::fopen((gDir + "trail.plist").c_str(), "w")) {
        const std::string text = trailPlist();
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // With an error code passed, a failed removal is not thrown and the exit status stays 0.
    std::filesystem::remove_all(gDir, ec);
    return 0;
}
