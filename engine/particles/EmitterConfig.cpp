/*
 * Reads an emitter's settings from an XML property list into an EmitterConfig. Two tables tie each
 * known key to the field it fills; the parser walks the key/value pairs through them, brings the
 * values within bounds, and then derives the emission rate if the file gave none. The loader adds
 * a cache by resolved path on top, so unchanged content is parsed and warned about once. The order
 * matters: the derived rate divides two values that must already be bounded.
 */
#include "engine/particles/EmitterConfig.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <pugixml.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

using Setter = void (*)(EmitterConfig&, double);

// The field is a template argument, so each instance is an ordinary function that fits a Setter
// pointer in the table.
template <float EmitterConfig::*M>
void real(EmitterConfig& c, double v) {
    c.*M = static_cast<float>(v);
}

template <int EmitterConfig::*M>
void whole(EmitterConfig& c, double v) {
    // Limits the value before the conversion, as a double beyond int's range has no defined int
    // result. 2.5 becomes 3; 1e9 passes here and is cut to kMaxParticles later by clampToBounds().
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    c.*M = static_cast<int>(std::lround(v < lo ? lo : v > hi ? hi : v));
}

// M picks the point and F its axis, so the two keys of a pair fill one Point between them.
template <Point EmitterConfig::*M, float Point::*F>
void coord(EmitterConfig& c, double v) {
    (c.*M).*F = static_cast<float>(v);
}

template <Rgba EmitterConfig::*M, float Rgba::*F>
void channel(EmitterConfig& c, double v) {
    (c.*M).*F = static_cast<float>(v);
}

template <uint32_t BlendFunc::*F>
void factor(EmitterConfig& c, double v) {
    // A number outside the 32-bit range gives factor 0. This differs from a missing key, which
    // keeps the default set in EmitterConfig.
    c.blend.*F = v >= 0 && v <= 0xffffffff ? static_cast<uint32_t>(std::lround(v)) : 0u;
}

void mode(EmitterConfig& c, double v) {
    // Only a value that rounds to 1 selects Radius; any other number means Gravity.
    c.mode = std::lround(v) == 1 ? EmitterConfig::Mode::Radius : EmitterConfig::Mode::Gravity;
}
void rotationIsDir(EmitterConfig& c, double v) { c.rotationIsDir = v != 0; }

using C = EmitterConfig;
struct NumberKey {
    const char* key;
    Setter set;
};
// Keys are compared exactly, case included, so the spellings must stay as the files have them,
// such as "radialAcceleration" beside "radialAccelVariance". A new numeric setting needs a field
// and a row here, and a row in kBounds if its size must be limited.
const NumberKey kNumberKeys[] = {
    {"emitterType", mode},
    {"maxParticles", whole<&C::maxParticles>},
    {"duration", real<&C::duration>},
    {"emissionRate", real<&C::emissionRate>},
    {"particleLifespan", real<&C::life>},
    {"particleLifespanVariance", real<&C::lifeVar>},
    {"angle", real<&C::angle>},
    {"angleVariance", real<&C::angleVar>},
    {"sourcePositionx", coord<&C::sourcePosition, &Point::x>},
    {"sourcePositiony", coord<&C::sourcePosition, &Point::y>},
    {"sourcePositionVariancex", coord<&C::sourcePositionVar, &Point::x>},
    {"sourcePositionVariancey", coord<&C::sourcePositionVar, &Point::y>},
    {"startParticleSize", real<&C::startSize>},
    {"startParticleSizeVariance", real<&C::startSizeVar>},
    {"finishParticleSize", real<&C::endSize>},
    {"finishParticleSizeVariance", real<&C::endSizeVar>},
    {"rotationStart", real<&C::startSpin>},
    {"rotationStartVariance", real<&C::startSpinVar>},
    {"rotationEnd", real<&C::endSpin>},
    {"rotationEndVariance", real<&C::endSpinVar>},
    {"startColorRed", channel<&C::startColor, &Rgba::r>},
    {"startColorGreen", channel<&C::startColor, &Rgba::g>},
    {"startColorBlue", channel<&C::startColor, &Rgba::b>},
    {"startColorAlpha", channel<&C::startColor, &Rgba::a>},
    {"startColorVarianceRed", channel<&C::startColorVar, &Rgba::r>},
    {"startColorVarianceGreen", channel<&C::startColorVar, &Rgba::g>},
    {"startColorVarianceBlue", channel<&C::startColorVar, &Rgba::b>},
    {"startColorVarianceAlpha", channel<&C::startColorVar, &Rgba::a>},
    {"finishColorRed", channel<&C::endColor, &Rgba::r>},
    {"finishColorGreen", channel<&C::endColor, &Rgba::g>},
    {"finishColorBlue", channel<&C::endColor, &Rgba::b>},
    {"finishColorAlpha", channel<&C::endColor, &Rgba::a>},
    {"finishColorVarianceRed", channel<&C::endColorVar, &Rgba::r>},
    {"finishColorVarianceGreen", channel<&C::endColorVar, &Rgba::g>},
    {"finishColorVarianceBlue", channel<&C::endColorVar, &Rgba::b>},
    {"finishColorVarianceAlpha", channel<&C::endColorVar, &Rgba::a>},
    {"blendFuncSource", factor<&BlendFunc::src>},
    {"blendFuncDestination", factor<&BlendFunc::dst>},
    {"speed", real<&C::speed>},
    {"speedVariance", real<&C::speedVar>},
    {"gravityx", coord<&C::gravity, &Point::x>},
    {"gravityy", coord<&C::gravity, &Point::y>},
    {"radialAcceleration", real<&C::radialAccel>},
    {"radialAccelVariance", real<&C::radialAccelVar>},
    {"tangentialAcceleration", real<&C::tangentialAccel>},
    {"tangentialAccelVariance", real<&C::tangentialAccelVar>},
    {"rotationIsDir", rotationIsDir},
    {"maxRadius", real<&C::maxRadius>},
    {"maxRadiusVariance", real<&C::maxRadiusVar>},
    {"minRadius", real<&C::minRadius>},
    {"minRadiusVariance", real<&C::minRadiusVar>},
    {"rotatePerSecond", real<&C::rotatePerSecond>},
    {"rotatePerSecondVariance", real<&C::rotatePerSecondVar>},
};

struct TextKey {
    const char* key;
    std::string EmitterConfig::*field;
};
// These keys take their value only from a <string> element.
const TextKey kTextKeys[] = {
    {"textureFileName", &C::textureFile},
    {"textureImageData", &C::textureData},
};

// <real>/<integer> (as_double reads both), <true/>, <false/>; anything else
// is not a number.
bool numberOf(const pugi::xml_node& value, double& out) {
    const char* type = value.name();
    if (std::strcmp(type, "real") == 0 || std::strcmp(type, "integer") == 0) {
        out = value.text().as_double();
        // The text may spell out an infinity or a NaN; refusing those here keeps them from
        // reaching the setters. `out` is meaningful only when true is returned.
        return std::isfinite(out);
    }
    if (std::strcmp(type, "true") == 0) {
        out = 1;
        return true;
    }
    if (std::strcmp(type, "false") == 0) {
        out = 0;
        return true;
    }
    return false;
}

// Stores one pair. A known key with a value of the wrong type is dropped, and the field keeps what
// it had. When a key occurs twice, the later usable value wins.
void applyKey(const char* key, const pugi::xml_node& value, EmitterConfig& out, bool& sawRate) {
    for (const NumberKey& k : kNumberKeys) {
        if (std::strcmp(k.key, key) != 0) continue;
        double v = 0;
        if (numberOf(value, v)) {
            k.set(out, v);
            // Set only when a number was really read, so a rate written as a <string> is still
            // derived like a missing one.
            if (std::strcmp(key, "emissionRate") == 0) sawRate = true;
        }
        return;
    }
    for (const TextKey& k : kTextKeys) {
        if (std::strcmp(k.key, key) == 0) {
            if (std::strcmp(value.name(), "string") == 0) out.*k.field = value.text().get();
            return;
        }
    }
}

// The bounds of what a file may ask for: beyond them an emitter would take
// the memory or the frame (a count of a billion, a life of a nanosecond
// with the rate derived from it), and no effect of the game comes near.
struct Bound {
    // Names the value in the warning; the lookup itself goes through `field`.
    const char* key;
    float EmitterConfig::*field;
    float lo, hi;
};
// Variances may be negative, so their ranges are symmetric. The size range also has to let
// negatives through, because a finishParticleSize of -1 is kSameAsStart and a lower bound of 0
// would turn it into "shrink to nothing".
const Bound kBounds[] = {
    {"emissionRate", &C::emissionRate, 0.f, kMaxEmissionRate},
    {"particleLifespan", &C::life, 0.f, kMaxParticleLife},
    {"particleLifespanVariance", &C::lifeVar, -kMaxParticleLife, kMaxParticleLife},
    {"startParticleSize", &C::startSize, -kMaxParticleSize, kMaxParticleSize},
    {"startParticleSizeVariance", &C::startSizeVar, -kMaxParticleSize, kMaxParticleSize},
    {"finishParticleSize", &C::endSize, -kMaxParticleSize, kMaxParticleSize},
    {"finishParticleSizeVariance", &C::endSizeVar, -kMaxParticleSize, kMaxParticleSize},
};

// Brings every bounded value inside its bounds; returns what was changed.
std::string clampToBounds(EmitterConfig& c) {
    std::string changed;
    auto note = [&changed](const char* key, double from, double to) {
        changed += strFormat("%s%s %g -> %g", changed.empty() ? "" : ", ", key, from, to);
    };
    // Checked apart from the table, whose fields are floats. A count of 20000 is noted as
    // "maxParticles 20000 -> 10000", a negative one becomes 0.
    if (c.maxParticles < 0 || c.maxParticles > kMaxParticles) {
        const int to = c.maxParticles < 0 ? 0 : kMaxParticles;
        note("maxParticles", c.maxParticles, to);
        c.maxParticles = to;
    }
    for (const Bound& b : kBounds) {
        float& v = c.*b.field;
        const float to = std::min(b.hi, std::max(b.lo, v));
        if (to != v) {
            note(b.key, v, to);
            v = to;
        }
    }
    return changed;
}

// Parsed files by path, with the size and hash of what was read (an asset
// in an app package has no modification time): an emitter made again from
// the same bytes neither parses nor warns again.
struct ParsedFile {
    // Whether the bytes could be read, as opposed to `ok`, which also needs them to parse.
    // Failures are remembered too, so that they do not warn again.
    bool read = false;
    size_t size = 0, hash = 0;
    bool ok = false;
    EmitterConfig config;
};
// Made on first use. A std::map keeps references to its entries valid while others are added.
std::map<std::string, ParsedFile>& parsedFiles() {
    static std::map<std::string, ParsedFile> files;
    return files;
}

}  // namespace

BlendFunc drawBlend(BlendFunc asWritten) {
    constexpr uint32_t kSrcAlpha = 770, kOne = 1;
    // Works on a copy, so the config keeps the factors as written; the destination factor is left
    // alone.
    if (asWritten.src == kSrcAlpha) asWritten.src = kOne;
    return asWritten;
}

bool parseEmitterConfig(const std::string& xml, EmitterConfig& out, std::string* error, std::string* clamped) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        if (error) *error = strFormat("malformed XML at offset %td: %s", parsed.offset, parsed.description());
        return false;
    }
    // The <plist> wrapper is optional: a bare <dict> at the top is accepted as well.
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) dict = doc.child("dict");
    if (!dict) {
        if (error) *error = "no <dict> in the property list";
        return false;
    }

    // Filled apart from `out`, which is therefore untouched when parsing fails.
    EmitterConfig config;
    bool sawRate = false;
    for (pugi::xml_node n = dict.child("key"); n; n = n.next_sibling("key")) {
        // The value is whatever node follows the key. If that is another <key>, it is refused as a
        // value, and the loop still visits it as a key of its own. A last key with no value ends
        // the walk.
        const pugi::xml_node value = n.next_sibling();
        if (!value) break;
        applyKey(n.text().get(), value, config, sawRate);
    }
    std::string changed = clampToBounds(config);
    // Has to follow the clamping, so that count and life are in range. 200 particles living 4
    // seconds give 50 per second; a life of 0 gives rate 0 instead of a division by zero.
    if (!sawRate) config.emissionRate = config.life > 0 ? config.maxParticles / config.life : 0.f;
    // A rate derived from a tiny life is bounded as a written one is.
    if (config.emissionRate > kMaxEmissionRate) {
        // Only a derived rate can get here, as a written one was clamped above: 10000 particles
        // over 0.5 seconds ask for 20000 and get 10000.
        changed += strFormat("%semissionRate (maxParticles / particleLifespan) %g -> %g", changed.empty() ? "" : ", ",
                             static_cast<double>(config.emissionRate), static_cast<double>(kMaxEmissionRate));
        config.emissionRate = kMaxEmissionRate;
    }
    if (clamped) *clamped = std::move(changed);
    out = std::move(config);
    return true;
}

bool loadEmitterConfig(const std::string& file, EmitterConfig& out) {
    const std::string path = Assets::resolve(file);
    if (path.empty()) {
        logWarn("particles: \"%s\" not found", file.c_str());
        return false;
    }
    std::string text, why, clamped;
    const bool read = Assets::read(path, FileKind::Particles, text, &why);
    // A failed read is hashed by its reason, so a different reason counts as a change and warns
    // anew.
    const size_t hash = std::hash<std::string>()(read ? text : why);
    // Must come before the operator[] below, which adds an empty entry for a new path.
    auto found = parsedFiles().find(path);
    const bool same = found != parsedFiles().end() && found->second.read == read && found->second.size == text.size() &&
                      found->second.hash == hash;
    ParsedFile& known = parsedFiles()[path];
    if (!same) {
        // `ok` starts as false and is raised only after a successful parse, so later loads of the
        // same bad content fail quietly.
        known = ParsedFile{read, text.size(), hash, false, EmitterConfig()};
        if (!read) {
            logWarn("particles: \"%s\" cannot be read: %s", file.c_str(), why.c_str());
        } else if (!parseEmitterConfig(text, known.config, &why, &clamped)) {
            logWarn("particles: \"%s\": %s", file.c_str(), why.c_str());
        } else {
            if (!clamped.empty())
                logWarn("particles: \"%s\": out of bounds, kept within: %s", file.c_str(), clamped.c_str());
            known.ok = true;
            // Set after parsing, because the parser replaces the whole config and would wipe it.
            known.config.path = path;
        }
    }
    if (!known.ok) return false;
    // A copy, so that a caller changing its own config leaves the cached one as the file gave it.
    out = known.config;
    return true;
}

}  // namespace eng
