#include "engine/particles/EmitterConfig.h"

#include <cmath>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

using Setter = void (*)(EmitterConfig&, double);

template <float EmitterConfig::*M>
void real(EmitterConfig& c, double v) { c.*M = static_cast<float>(v); }

template <int EmitterConfig::*M>
void whole(EmitterConfig& c, double v) { c.*M = static_cast<int>(std::lround(v)); }

template <Point EmitterConfig::*M, float Point::*F>
void coord(EmitterConfig& c, double v) { (c.*M).*F = static_cast<float>(v); }

template <Rgba EmitterConfig::*M, float Rgba::*F>
void channel(EmitterConfig& c, double v) { (c.*M).*F = static_cast<float>(v); }

template <uint32_t BlendFunc::*F>
void factor(EmitterConfig& c, double v) { c.blend.*F = static_cast<uint32_t>(std::lround(v)); }

void mode(EmitterConfig& c, double v) {
    c.mode = std::lround(v) == 1 ? EmitterConfig::Mode::Radius : EmitterConfig::Mode::Gravity;
}
void rotationIsDir(EmitterConfig& c, double v) { c.rotationIsDir = v != 0; }

using C = EmitterConfig;
struct NumberKey { const char* key; Setter set; };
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

struct TextKey { const char* key; std::string EmitterConfig::*field; };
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
        return std::isfinite(out);
    }
    if (std::strcmp(type, "true") == 0) { out = 1; return true; }
    if (std::strcmp(type, "false") == 0) { out = 0; return true; }
    return false;
}

void applyKey(const char* key, const pugi::xml_node& value, EmitterConfig& out, bool& sawRate) {
    for (const NumberKey& k : kNumberKeys) {
        if (std::strcmp(k.key, key) != 0) continue;
        double v = 0;
        if (numberOf(value, v)) {
            k.set(out, v);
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

}  // namespace

BlendFunc drawBlend(BlendFunc asWritten) {
    constexpr uint32_t kSrcAlpha = 770, kOne = 1;
    if (asWritten.src == kSrcAlpha) asWritten.src = kOne;
    return asWritten;
}

bool parseEmitterConfig(const std::string& xml, EmitterConfig& out, std::string* error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        if (error) *error = strFormat("malformed XML at offset %td: %s", parsed.offset, parsed.description());
        return false;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) dict = doc.child("dict");
    if (!dict) {
        if (error) *error = "no <dict> in the property list";
        return false;
    }

    EmitterConfig config;
    bool sawRate = false;
    for (pugi::xml_node n = dict.child("key"); n; n = n.next_sibling("key")) {
        const pugi::xml_node value = n.next_sibling();
        if (!value) break;
        applyKey(n.text().get(), value, config, sawRate);
    }
    if (!sawRate) config.emissionRate = config.life > 0 ? config.maxParticles / config.life : 0.f;
    out = std::move(config);
    return true;
}

bool loadEmitterConfig(const std::string& file, EmitterConfig& out) {
    const std::string path = Files::resolve(file);
    std::string text;
    if (path.empty() || !Files::readAll(path, text)) {
        logWarn("particles: \"%s\" not found", file.c_str());
        return false;
    }
    std::string why;
    if (!parseEmitterConfig(text, out, &why)) {
        logWarn("particles: \"%s\": %s", file.c_str(), why.c_str());
        return false;
    }
    out.path = path;
    return true;
}

}  // namespace eng
