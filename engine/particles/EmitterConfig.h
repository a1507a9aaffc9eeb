// An emitter as particle editors save it: one <dict> of <key>/value pairs
// in an XML property list. Numbers may be written as <real> or <integer>
// (<true/>/<false/> count as 1/0); unknown keys are ignored; a missing key
// is 0 unless noted below. Angles are in degrees, 90 pointing up; sizes and
// distances in points; colours 0..1 with straight alpha.
#pragma once
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace eng {

// What a file may ask for at most; larger values are brought down to these.
constexpr int kMaxParticles = 10000;
constexpr float kMaxEmissionRate = 10000.f;  // particles per second
constexpr float kMaxParticleLife = 600.f;    // seconds
constexpr float kMaxParticleSize = 4096.f;   // points

struct EmitterConfig {
    enum class Mode { Gravity = 0, Radius = 1 };
    static constexpr float kSameAsStart = -1.f;  // finishParticleSize: keep the birth size

    Mode mode = Mode::Gravity;
    int maxParticles = 0;
    float duration = 0;      // seconds of emission; negative: for ever
    float emissionRate = 0;  // per second; absent: maxParticles / particleLifespan
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;
    Point sourcePosition;  // kept for reference: the node's position places the emitter
    Point sourcePositionVar;
    float startSize = 0, startSizeVar = 0;
    float endSize = 0, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0;
    float endSpin = 0, endSpinVar = 0;
    Rgba startColor{0, 0, 0, 0}, startColorVar{0, 0, 0, 0};
    Rgba endColor{0, 0, 0, 0}, endColorVar{0, 0, 0, 0};
    // As written in the file. A missing factor takes the normal blend's value
    // (source SRC_ALPHA, destination ONE_MINUS_SRC_ALPHA) rather than ZERO,
    // which would make the particles erase what lies below them.
    BlendFunc blend{770, 771};

    // Gravity mode
    float speed = 0, speedVar = 0;
    Point gravity;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;

    // Radius mode: the radius goes from maxRadius at birth to minRadius at death.
    float maxRadius = 0, maxRadiusVar = 0;
    float minRadius = 0, minRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;

    std::string textureFile;  // textureFileName
    std::string textureData;  // textureImageData: base64 of a gzip-compressed PNG
    std::string path;         // the file it was read from ("" when parsed from memory)
};

// The blend to draw with. Editors write factors for straight-alpha colours;
// the renderer premultiplies textures and vertex colours, where the colour
// already carries its alpha, so a source factor of SRC_ALPHA (770) becomes
// ONE (1): {770, 771} draws as {1, 771}, the additive {770, 1} as {1, 1}.
// Every other pair is used as written.
BlendFunc drawBlend(BlendFunc asWritten);

// Parses a property list's text. On failure returns false and, when asked,
// says why (for malformed XML with the byte offset). Counts, rates, lives
// and sizes beyond the bounds above are brought within them; `clamped`
// lists what was changed ("" when nothing).
bool parseEmitterConfig(const std::string& xml, EmitterConfig& out, std::string* error = nullptr,
                        std::string* clamped = nullptr);

// Finds `file` on the asset path (Assets::resolve) and parses it. A missing
// or malformed file gives one warning naming it and returns false; values
// out of bounds give one warning. A file is read and parsed once while it
// stays the same: later loads neither read nor warn again.
bool loadEmitterConfig(const std::string& file, EmitterConfig& out);

}  // namespace eng
