// One frame of the simulation for the game's sparkle-trail size (150
// particles alive) in both modes, the emitter moving as on a spline.
#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "engine/particles/ParticleSim.h"

namespace {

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
    eng::randomSource().reseed(1);
    eng::ParticleSim sim(trail(static_cast<eng::EmitterConfig::Mode>(state.range(0))));
    float x = 0;
    for (int i = 0; i < 120; ++i) sim.update(1.f / 60, eng::Point(x += 1, 0));  // steady state
    for (auto _ : state) {
        sim.update(1.f / 60, eng::Point(x += 1, 0));
        benchmark::DoNotOptimize(sim.particles().data());
    }
    state.counters["alive"] = sim.count();
}
BENCHMARK(simulationFrame)->Arg(0)->Arg(1)->ArgName("radius_mode");

}  // namespace

BENCHMARK_MAIN();
