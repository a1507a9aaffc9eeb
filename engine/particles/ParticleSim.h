// The particle simulation of one emitter, without any drawing. Particles
// are born at the emitter's stage position of that moment and keep it as
// their origin, so a moving emitter leaves a trail. A particle's position
// is an offset from its origin in the emitter's own units; the emitter's
// node transform (scale, mirroring) is applied to it when drawn.
//
// Every random draw comes from randomSource(), in a fixed order per
// particle, so a seed repeats a run exactly.
#pragma once
#include <vector>

#include "engine/particles/EmitterConfig.h"

namespace eng {

struct Particle {
    Point origin;            // emitter's stage position at birth
    Point pos;               // offset from origin, emitter units
    Rgba color, deltaColor;  // deltas per second
    float size = 0, deltaSize = 0;
    float spin = 0, deltaSpin = 0;  // degrees clockwise
    float timeToLive = 0;
    // gravity mode
    Point velocity;
    float radialAccel = 0, tangentialAccel = 0;
    // radius mode: circles around `centre` (the spawn variance)
    Point centre;
    float angle = 0, anglePerSecond = 0;  // radians
    float radius = 0, deltaRadius = 0;
};

class ParticleSim {
public:
    ParticleSim() = default;
    explicit ParticleSim(EmitterConfig config);

    // Properties may be changed at any time; they apply to particles born after.
    EmitterConfig& config() { return config_; }
    const EmitterConfig& config() const { return config_; }

    // Ages and moves the living particles by dt, then emits the ones due
    // in dt at `emitterStage`.
    void update(float dt, Point emitterStage);
    void stop();   // no new particles; alive ones finish
    void reset();  // kills every particle and emits again from the start

    bool emitting() const { return emitting_; }
    bool finished() const { return !emitting_ && particles_.empty(); }
    int count() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float elapsed() const { return elapsed_; }

private:
    void emit(Point emitterStage);
    void advance(Particle& p, float dt) const;

    EmitterConfig config_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float due_ = 0;  // particles owed by the emission rate, fractional
};

}  // namespace eng
