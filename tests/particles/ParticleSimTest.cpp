/*
 * Steps the particle simulation directly, without nodes, files or drawing, and compares counts,
 * positions, sizes and colours with values worked out by hand. steady() gives a config without
 * variance, so births and deaths fall on known frames, while noisy() adds variance for the checks
 * on random draws. A test builds a ParticleSim from one of them, advances it with update() in
 * steps of kDt, usually through run(), and reads the living particles back.
 */
#include "engine/particles/ParticleSim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/base/Random.h"

namespace eng {
namespace {

constexpr float kDt = 0.125f;  // exact in binary, so frame sums are exact

EmitterConfig steady(float rate, float life, int maxParticles, float duration = -1) {
    EmitterConfig c;
    c.emissionRate = rate;
    c.life = life;
    c.maxParticles = maxParticles;
    c.duration = duration;
    c.startSize = 8;
    // Holds the size at 8 for life unless a test sets another end size.
    c.endSize = EmitterConfig::kSameAsStart;
    return c;
}

void run(ParticleSim& sim, int frames, Point at = Point()) {
    for (int i = 0; i < frames; ++i) sim.update(kDt, at);
}

TEST(ParticleSim, AliveCountIsRateTimesLifeOnceSteady) {
    ParticleSim sim(steady(10, 1, 100));
    // A frame owes 1.25 births, so the fraction has to carry over: 1, 2, 3 and then 5 particles
    // after four frames. Dropping it would leave 4.
    run(sim, 4);
    EXPECT_EQ(sim.count(), 5);  // 0.5 s at 10 a second
    run(sim, 36);
    EXPECT_EQ(sim.count(), 10);  // births and deaths balance after one life
    EXPECT_TRUE(sim.emitting());
}

TEST(ParticleSim, NeverMoreThanMaxParticles) {
    // The first frame alone is due 12.5 births, so the limit of 5 is what decides the count from
    // the start.
    ParticleSim sim(steady(100, 0.5f, 5));
    run(sim, 3);
    EXPECT_EQ(sim.count(), 5);
    run(sim, 2);  // the first five died at 0.5 s
    EXPECT_LE(sim.count(), 5);
    // Slots freed by the dead must be filled again; with only the upper bound checked, a
    // simulation that stopped for good would pass.
    EXPECT_GT(sim.count(), 0);
}

TEST(ParticleSim, DurationEndsEmissionAndLivingParticlesFinish) {
    ParticleSim sim(steady(8, 1.5f, 100, 1.0f));
    run(sim, 7);
    EXPECT_TRUE(sim.emitting());
    run(sim, 1);  // t = 1.0
    EXPECT_FALSE(sim.emitting());
    EXPECT_EQ(sim.count(), 8);  // rate x duration, nothing after
    run(sim, 8);                // t = 2.0
    EXPECT_EQ(sim.count(), 4);  // those born in the first half second have died
    EXPECT_FALSE(sim.finished());
    // The last births fall at 1.0 s and live 1.5 s, so 2.5 s is the first moment with nothing
    // left. Finished needs both: emission over and no particle alive.
    run(sim, 4);
    EXPECT_TRUE(sim.finished());
}

TEST(ParticleSim, StopAndReset) {
    ParticleSim sim(steady(10, 1, 100));
    // Stopped before any birth, the simulation is finished without having emitted. The reset then
    // has to undo the stop, and gives the same 5 after four frames as a fresh one.
    sim.stop();
    run(sim, 8);
    EXPECT_EQ(sim.count(), 0);
    EXPECT_TRUE(sim.finished());
    sim.reset();
    run(sim, 4);
    EXPECT_EQ(sim.count(), 5);
    sim.reset();
    EXPECT_EQ(sim.count(), 0);
    EXPECT_TRUE(sim.emitting());
}

EmitterConfig noisy(EmitterConfig::Mode mode) {
    // Fields for both modes are filled in together, so one config serves the gravity and the
    // radius run.
    EmitterConfig c = steady(40, 1, 60);
    c.mode = mode;
    c.lifeVar = 0.5f;
    c.angle = 90;
    c.angleVar = 180;
    c.speed = 50;
    c.speedVar = 20;
    c.gravity = Point(0, -30);
    c.radialAccel = 5;
    c.radialAccelVar = 5;
    c.tangentialAccelVar = 10;
    c.maxRadius = 80;
    c.maxRadiusVar = 10;
    c.minRadius = 5;
    c.rotatePerSecond = 90;
    c.rotatePerSecondVar = 45;
    c.sourcePositionVar = Point(10, 4);
    c.startColor = Rgba(0.5f, 0.5f, 0.5f, 1);
    c.startColorVar = Rgba(0.2f, 0.2f, 0.2f, 0);
    c.endSize = 2;
    c.endSizeVar = 1;
    c.startSpinVar = 90;
    return c;
}

std::vector<Particle> runSeeded(EmitterConfig::Mode mode, uint64_t seed) {
    // Seeding must come before the simulation is built and run, or draws left over from earlier
    // tests would shift the results.
    randomSource().reseed(seed);
    ParticleSim sim(noisy(mode));
    for (int i = 0; i < 30; ++i) sim.update(kDt, Point(100.f + i, 200));  // moving emitter
    return sim.particles();
}

bool sameState(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    // Compares bits, which is stricter than comparing floats, and relies on Particle being plain
    // data without pointers or padding. The test for empty comes first because data() may then be
    // null, which memcmp must not be given.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Particle)) == 0);
}

TEST(ParticleSim, SameSeedGivesIdenticalParticles) {
    for (auto mode : {EmitterConfig::Mode::Gravity, EmitterConfig::Mode::Radius}) {
        const auto first = runSeeded(mode, 42);
        ASSERT_GT(first.size(), 10u);
        EXPECT_TRUE(sameState(first, runSeeded(mode, 42)));
        // Another seed has to change the result; otherwise a simulation that ignored the random
        // source would pass the line above.
        EXPECT_FALSE(sameState(first, runSeeded(mode, 43)));
        // the variances are drawn per particle
        EXPECT_NE(first[0].pos, first[1].pos);
        EXPECT_NE(first[0].size, first[1].size);
    }
}

TEST(ParticleSim, ParticlesKeepTheStagePositionTheyWereBornAt) {
    // One birth a frame and a life of 10 s, so both particles are still alive and the older comes
    // first.
    EmitterConfig c = steady(8, 10, 100);
    ParticleSim sim(c);
    sim.update(kDt, Point(10, 20));
    sim.update(kDt, Point(300, 400));
    ASSERT_EQ(sim.count(), 2);
    EXPECT_EQ(sim.particles()[0].origin, Point(10, 20));
    EXPECT_EQ(sim.particles()[1].origin, Point(300, 400));
}

TEST(ParticleSim, ColoursWithVarianceStayWithinZeroAndOne) {
    EmitterConfig c = steady(200, 1, 200);
    // Unclamped, red could start anywhere from 0.4 to 1.4 and green from -0.4 to 0.6.
    c.startColor = Rgba(0.9f, 0.1f, 0.5f, 1);
    c.startColorVar = Rgba(0.5f, 0.5f, 0.6f, 0.5f);
    c.endColor = Rgba(0, 1, 0.5f, 0);
    c.endColorVar = Rgba(0.5f, 0.5f, 0.6f, 0.5f);
    ParticleSim sim(c);
    // Seven frames are 0.875 s, short of the life of 1 s. Checking after every frame covers the
    // colours on their way from start to end, not just at birth.
    for (int i = 0; i < 7; ++i) {
        sim.update(kDt, Point());
        for (const Particle& p : sim.particles()) {
            for (float v : {p.color.r, p.color.g, p.color.b, p.color.a}) {
                ASSERT_GE(v, 0.f);
                ASSERT_LE(v, 1.f);
            }
        }
    }
}

// One particle without variance, followed for half of its one-second life.
struct MotionCase {
    const char* what;
    EmitterConfig::Mode mode;
    float angle, speed, maxRadius, minRadius, rotatePerSecond, finishSize;
    Point pos;   // offset from the origin at 0.5 s
    float size;  // at 0.5 s (start 8)
};

TEST(ParticleSim, MotionFollowsTheMode) {
    // Halfway through life the radius is (100 + 20) / 2 = 60 and the angle 90 x 0.5 = 45 degrees,
    // so x and y are both 60 times the root of one half.
    const float r45 = 60 * std::sqrt(0.5f);
    const MotionCase cases[] = {
        {"gravity, 90 degrees is up", EmitterConfig::Mode::Gravity, 90, 100, 0, 0, 0, -1, {0, 50}, 8},
        {"gravity, 180 is left, shrinking", EmitterConfig::Mode::Gravity, 180, 40, 0, 0, 0, 0, {-20, 0}, 4},
        {"radius from max to min while turning", EmitterConfig::Mode::Radius, 0, 0, 100, 20, 90, 16, {r45, r45}, 12},
    };
    for (const MotionCase& m : cases) {
        SCOPED_TRACE(m.what);
        // The high rate makes sure of a birth in the first frame, and the limit of 1 keeps it the
        // only particle.
        EmitterConfig c = steady(1000, 1, 1);
        c.mode = m.mode;
        c.angle = m.angle;
        c.speed = m.speed;
        c.maxRadius = m.maxRadius;
        c.minRadius = m.minRadius;
        c.rotatePerSecond = m.rotatePerSecond;
        c.endSize = m.finishSize;
        ParticleSim sim(c);
        // The birth frame doesn't age the particle, so the four frames after it make exactly 0.5
        // s.
        run(sim, 1);  // born
        run(sim, 4);  // 0.5 s old
        ASSERT_EQ(sim.count(), 1);
        const Particle& p = sim.particles()[0];
        EXPECT_NEAR(p.pos.x, m.pos.x, 1e-3);
        EXPECT_NEAR(p.pos.y, m.pos.y, 1e-3);
        // In the first case an end size of -1 means unchanged, hence 8; read as a real size it
        // would give 3.5 here.
        EXPECT_NEAR(p.size, m.size, 1e-4);
    }
}

}  // namespace
}  // namespace eng
