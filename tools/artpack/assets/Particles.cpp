// The three particle files and their one soft round texture. The texture is
// written beside the files and also embedded in each, so a file copied on
// its own still draws round particles.
#include <cmath>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/kit/Encode.h"
#include "tools/artpack/kit/Paint.h"
#include "tools/artpack/kit/Plist.h"
#include "tools/artpack/kit/Png.h"

namespace art {
namespace {

constexpr int kTextureSize = 64;
const char* const kTextureName = "ParticleSoft.png";

// White with a smooth falloff: the colour comes from the file's colours.
std::unique_ptr<Canvas> softTexture() {
    auto c = std::make_unique<Canvas>(kTextureSize, kTextureSize);
    cairo_t* cr = c->cr();
    const double r = kTextureSize / 2.0;
    cairo_rectangle(cr, 0, 0, kTextureSize, kTextureSize);
    radialFill(
        cr, r, r, r,
        {{0, hex(0xFFFFFF, 1.0)}, {0.25, hex(0xFFFFFF, 0.9)}, {0.6, hex(0xFFFFFF, 0.35)}, {1, hex(0xFFFFFF, 0)}});
    return c;
}

const std::string& embeddedTexture() {
    static const std::string data = base64(gzipBytes(encodePng(softTexture()->pixels())));
    return data;
}

struct Color4 {
    double r, g, b, a;
};

void color(PlistDict& d, const std::string& prefix, Color4 c) {
    d.real(prefix + "Red", c.r).real(prefix + "Green", c.g).real(prefix + "Blue", c.b).real(prefix + "Alpha", c.a);
}

PlistDict withTexture(PlistDict d) {
    d.text("textureFileName", kTextureName).text("textureImageData", embeddedTexture());
    return d;
}

// The item burst: a quick ring of gold and pink that slows as it spreads.
std::string toolComplete() {
    PlistDict d;
    d.text("configName", "ToolCompleteParticle")
        .integer("emitterType", 0)
        .integer("maxParticles", 70)
        .real("duration", 0.15)
        .real("emissionRate", 460)
        .real("particleLifespan", 0.65)
        .real("particleLifespanVariance", 0.2)
        .real("angle", 90)
        .real("angleVariance", 180)
        .real("sourcePositionVariancex", 6)
        .real("sourcePositionVariancey", 6)
        .real("speed", 260)
        .real("speedVariance", 40)
        .real("radialAcceleration", -320)
        .real("radialAccelVariance", 40)
        .real("gravityx", 0)
        .real("gravityy", -60)
        .real("startParticleSize", 26)
        .real("startParticleSizeVariance", 10)
        .real("finishParticleSize", 6)
        .real("finishParticleSizeVariance", 3);
    color(d, "startColor", {1.0, 0.62, 0.42, 1.0});
    color(d, "startColorVariance", {0.0, 0.22, 0.28, 0.0});
    color(d, "finishColor", {1.0, 0.55, 0.7, 0.0});
    color(d, "finishColorVariance", {0.0, 0.15, 0.15, 0.0});
    d.integer("blendFuncSource", 770).integer("blendFuncDestination", 1);
    return withTexture(d).xml();
}

// The phase celebration. The game mirrors this emitter vertically above the
// top edge, so in the file it rises: mirrored, it falls into the screen.
std::string phaseComplete() {
    PlistDict d;
    d.text("configName", "PhaseCompleteParticle")
        .integer("emitterType", 0)
        .integer("maxParticles", 260)
        .real("duration", 1.6)
        .real("emissionRate", 150)
        .real("particleLifespan", 3.4)
        .real("particleLifespanVariance", 0.6)
        .real("angle", 90)
        .real("angleVariance", 25)
        .real("sourcePositionVariancex", 520)
        .real("sourcePositionVariancey", 20)
        .real("speed", 120)
        .real("speedVariance", 60)
        .real("gravityx", 0)
        .real("gravityy", 200)
        .real("tangentialAcceleration", 0)
        .real("tangentialAccelVariance", 40)
        .real("startParticleSize", 22)
        .real("startParticleSizeVariance", 8)
        .real("finishParticleSize", 14)
        .real("finishParticleSizeVariance", 6)
        .real("rotationStart", 0)
        .real("rotationStartVariance", 180)
        .real("rotationEnd", 360)
        .real("rotationEndVariance", 180);
    // gold, saffron, rani pink and a touch of emerald through the variance
    color(d, "startColor", {0.95, 0.55, 0.45, 1.0});
    color(d, "startColorVariance", {0.05, 0.4, 0.4, 0.0});
    color(d, "finishColor", {0.95, 0.6, 0.5, 0.0});
    color(d, "finishColorVariance", {0.05, 0.35, 0.35, 0.0});
    d.integer("blendFuncSource", 770).integer("blendFuncDestination", 771);
    return withTexture(d).xml();
}

// The title tap's trail along its curve: small warm-white sparkles with a
// short life. The game sets the colours, the count and the duration and
// scales the node by 0.3, so sizes and speeds here are large.
std::string toolCompletion() {
    PlistDict d;
    d.text("configName", "ToolCompletion")
        .integer("emitterType", 0)
        .integer("maxParticles", 150)
        .real("duration", 2.0)
        .real("emissionRate", 160)
        .real("particleLifespan", 0.7)
        .real("particleLifespanVariance", 0.25)
        .real("angle", 90)
        .real("angleVariance", 180)
        .real("sourcePositionVariancex", 20)
        .real("sourcePositionVariancey", 20)
        .real("speed", 90)
        .real("speedVariance", 40)
        .real("gravityx", 0)
        .real("gravityy", -120)
        .real("startParticleSize", 70)
        .real("startParticleSizeVariance", 24)
        .real("finishParticleSize", 10)
        .real("finishParticleSizeVariance", 6);
    color(d, "startColor", {1.0, 0.95, 0.8, 1.0});
    color(d, "startColorVariance", {0.0, 0.05, 0.15, 0.0});
    color(d, "finishColor", {1.0, 0.85, 0.55, 0.0});
    color(d, "finishColorVariance", {0.0, 0.0, 0.0, 0.0});
    d.integer("blendFuncSource", 770).integer("blendFuncDestination", 1);
    return withTexture(d).xml();
}

}  // namespace

void addParticles(AssetList& out) {
    out.push_back(imageAsset(kTextureName, [](Rng&) { return softTexture(); }));
    out.push_back(textAsset("ToolCompleteParticle.plist", [](Rng&) { return toolComplete(); }));
    out.push_back(textAsset("PhaseCompleteParticle.plist", [](Rng&) { return phaseComplete(); }));
    out.push_back(textAsset("ToolCompletion.plist", [](Rng&) { return toolCompletion(); }));
}

}  // namespace art
