/*
 * Steps one emitter in two passes per update: living particles age and move first, then the due
 * ones are born, so a newborn first moves on the following update. emit() draws start and end
 * values and turns each pair into a rate per second, which advance() adds up step by step. Both
 * read config_, so a change of mode, gravity or rotationIsDir also reaches particles already
 * alive. Emission is paced by elapsed_ and due_; reset() zeroes both, while stop() clears only
 * due_.
 */
#include "engine/particles/ParticleSim.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"

namespace eng {
namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.f;

float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

// value ± variance, uniform
float vary(float value, float variance) { return value + variance * randomSource().signedUnit(); }

Rgba varyColor(const Rgba& c, const Rgba& var) {
    const float r = clamp01(vary(c.r, var.r));
    const float g = clamp01(vary(c.g, var.g));
    const float b = clamp01(vary(c.b, var.b));
    const float a = clamp01(vary(c.a, var.a));
    return {r, g, b, a};
}

// Divides by life, so the caller must rule out zero first, as emit() does.
Rgba perSecond(const Rgba& from, const Rgba& to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

// Negated because atan2 grows counterclockwise and spin is clockwise: a velocity of (0, 1) gives
// -90.
float rotationAlong(Point v) { return -std::atan2(v.y, v.x) / kRadiansPerDegree; }

}  // namespace

ParticleSim::ParticleSim(EmitterConfig config) : config_(std::move(config)), emitting_(true) {
    particles_.reserve(static_cast<size_t>(std::max(0, config_.maxParticles)));
}

void ParticleSim::stop() {
    emitting_ = false;
    due_ = 0;
}

void ParticleSim::reset() {
    particles_.clear();
    emitting_ = true;
    elapsed_ = 0;
    due_ = 0;
}

void ParticleSim::update(float dt, Point emitterStage) {
    // Written as a negation so that a NaN dt is turned away too.
    if (!(dt > 0)) return;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            // The last particle fills the gap and i stays put, so that one is aged in this same
            // pass. Order within the vector is not kept.
            p = particles_.back();
            particles_.pop_back();
        }
    }
    if (!emitting_) return;

    // Only the part of dt inside the duration emits, so a run of duration d
    // at rate r gives r * d particles whatever the frame length.
    const bool forever = config_.duration < 0;
    // With duration 1, elapsed_ 0.75 and dt 0.5, only 0.25 s emits: 2 particles at a rate of 8.
    const float emitTime = forever ? dt : std::min(dt, config_.duration - elapsed_);
    elapsed_ += dt;
    const int cap = config_.maxParticles;
    if (count() < cap && emitTime > 0 && config_.emissionRate > 0) {
        // The fraction carries over: 20 per second with dt 0.125 owes 2.5, so two are born and 0.5
        // waits for the next update.
        due_ += emitTime * config_.emissionRate;
        while (due_ >= 1 && count() < cap) {
            emit(emitterStage);
            due_ -= 1;
        }
    }
    // A full system does not save up particles for a burst when room comes.
    if (count() >= cap) due_ = 0;
    if (!forever && elapsed_ >= config_.duration) stop();
}

void ParticleSim::emit(Point emitterStage) {
    const EmitterConfig& c = config_;
    Particle p;
    p.origin = emitterStage;
    const float life = std::max(0.f, vary(c.life, c.lifeVar));
    p.timeToLive = life;
    // A zero life gives zero rates instead of a division by zero; the particle is removed on the
    // next update without being advanced.
    const float perLife = life > 0 ? 1.f / life : 0.f;

    // Separate statements: the order of draws must not depend on the compiler.
    const float offsetX = vary(0, c.sourcePositionVar.x);
    const float offsetY = vary(0, c.sourcePositionVar.y);
    const Point offset(offsetX, offsetY);

    p.color = varyColor(c.startColor, c.startColorVar);
    const Rgba endColor = varyColor(c.endColor, c.endColorVar);
    p.deltaColor = life > 0 ? perSecond(p.color, endColor, life) : Rgba(0, 0, 0, 0);

    p.size = std::max(0.f, vary(c.startSize, c.startSizeVar));
    // Without an end size no random number is drawn for it and deltaSize stays 0.
    if (c.endSize != EmitterConfig::kSameAsStart) {
        const float endSize = std::max(0.f, vary(c.endSize, c.endSizeVar));
        p.deltaSize = (endSize - p.size) * perLife;
    }

    p.spin = vary(c.startSpin, c.startSpinVar);
    const float endSpin = vary(c.endSpin, c.endSpinVar);
    p.deltaSpin = (endSpin - p.spin) * perLife;

    const float direction = vary(c.angle, c.angleVar) * kRadiansPerDegree;
    if (c.mode == EmitterConfig::Mode::Gravity) {
        const float speed = vary(c.speed, c.speedVar);
        p.velocity = Point(std::cos(direction), std::sin(direction)) * speed;
        p.radialAccel = vary(c.radialAccel, c.radialAccelVar);
        p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVar);
        p.pos = offset;
        if (c.rotationIsDir) p.spin = rotationAlong(p.velocity);
    } else {
        // The radius runs from maxRadius to minRadius: 100 to 20 over 2 s is -40 per second.
        p.radius = vary(c.maxRadius, c.maxRadiusVar);
        const float endRadius = vary(c.minRadius, c.minRadiusVar);
        p.deltaRadius = (endRadius - p.radius) * perLife;
        p.angle = direction;
        p.anglePerSecond = vary(c.rotatePerSecond, c.rotatePerSecondVar) * kRadiansPerDegree;
        p.centre = offset;
        p.pos = offset + Point(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    particles_.push_back(p);
}

void ParticleSim::advance(Particle& p, float dt) const {
    const EmitterConfig& c = config_;
    bool spinFollowsMotion = false;
    if (c.mode == EmitterConfig::Mode::Gravity) {
        Point radial;
        const float len = std::hypot(p.pos.x, p.pos.y);
        // At the origin there is no outward direction, so radial stays zero and only gravity
        // accelerates the particle.
        if (len > 0) radial = p.pos * (1.f / len);
        const Point tangential = Point(-radial.y, radial.x) * p.tangentialAccel;
        const Point accel = radial * p.radialAccel + tangential + c.gravity;
        p.velocity = p.velocity + accel * dt;
        // Uses the velocity just updated, so acceleration already shows in this step's movement.
        p.pos = p.pos + p.velocity * dt;
        spinFollowsMotion = c.rotationIsDir;
    } else {
        p.angle += p.anglePerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.pos = p.centre + Point(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    p.color = {clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
               clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt)};
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    if (spinFollowsMotion) {
        // A particle at rest keeps its last spin; atan2 of a zero vector would snap it to 0.
        if (p.velocity != Point()) p.spin = rotationAlong(p.velocity);
    } else {
        p.spin += p.deltaSpin * dt;
    }
}

}  // namespace eng
