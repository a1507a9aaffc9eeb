// Two emitters after a fixed number of frames from a fixed seed, rendered
// headless through the GL renderer and compared with
// tests/particles/golden (TARVELLE_UPDATE_GOLDEN=1 rewrites it).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/Random.h"
#include "engine/nodes/ColorPane.h"
#include "engine/particles/EmitterNode.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "tests/harness/GoldenImage.h"
#include "tests/harness/HeadlessGl.h"
#include "tests/particles/EmbeddedPng.h"
#include "tests/particles/PlistText.h"

namespace {

using eng::make;
using eng::Point;

// A soft white dot, 16 x 16, alpha falling off from the centre.
eng::Image softDot() {
    eng::Image img;
    img.width = img.height = 16;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The centre of a 16 pixel row lies at 7.5, between pixels 7 and 8, which keeps the
            // dot symmetric. Dividing by 8 makes the distance 1 at the rim.
            const float d = std::hypot(x - 7.5f, y - 7.5f) / 8.f;
            // Pixel (7, 7) has d of about 0.088 and alpha 211. The cut at 1 matters because the
            // square grows again beyond the rim: the corners, with d about 1.33, would otherwise
            // get alpha 27.
            const float a = d >= 1 ? 0.f : (1 - d) * (1 - d);
            img.rgba.insert(img.rgba.end(), {255, 255, 255, static_cast<uint8_t>(a * 255)});
        }
    }
    return img;
}

std::string key(const char* name, double v) { return eng::strFormat("<key>%s</key><real>%g</real>", name, v); }

// Additive, from an image file on the asset path.
std::string fountain() {
    // At 40 a second and a life of at most 1.3 s about 52 particles can be alive, so the limit of
    // 60 doesn't shape the picture.
    return eng::plistText(key("maxParticles", 60) + key("emissionRate", 40) + key("duration", -1) +
                          key("particleLifespan", 1) + key("particleLifespanVariance", 0.3) + key("angle", 90) +
                          key("angleVariance", 20) + key("speed", 60) + key("speedVariance", 10) + key("gravityx", 0) +
                          key("gravityy", -60) + key("sourcePositionVariancex", 4) + key("startParticleSize", 10) +
                          key("startParticleSizeVariance", 3) + key("finishParticleSize", 2) + key("startColorRed", 1) +
                          key("startColorGreen", 0.6) + key("startColorBlue", 0.1) + key("startColorAlpha", 1) +
                          key("startColorVarianceGreen", 0.2) + key("finishColorRed", 0.9) +
                          key("finishColorGreen", 0.1) + key("finishColorAlpha", 0) + key("blendFuncSource", 770) +
                          key("blendFuncDestination", 1) + "<key>textureFileName</key><string>dot.png</string>");
}

// Normal blend, spinning inwards, with the image embedded.
std::string ring() {
    // The named image is not among the files the test writes, so the embedded dot has to be used,
    // and without a warning.
    return eng::plistText(
        "<key>emitterType</key><integer>1</integer>" + key("maxParticles", 40) + key("emissionRate", 30) +
        key("duration", -1) + key("particleLifespan", 1.2) + key("angle", 0) + key("angleVariance", 180) +
        key("maxRadius", 40) + key("minRadius", 5) + key("rotatePerSecond", 120) + key("startParticleSize", 8) +
        key("finishParticleSize", -1) + key("rotationStart", 0) + key("rotationEnd", 90) + key("startColorRed", 0.3) +
        key("startColorGreen", 0.9) + key("startColorBlue", 1) + key("startColorAlpha", 1) + key("finishColorBlue", 1) +
        key("finishColorAlpha", 0.3) + key("blendFuncSource", 770) + key("blendFuncDestination", 771) +
        "<key>textureFileName</key><string>not-shipped.png</string>"
        "<key>textureImageData</key><string>" +
        eng::embeddedPng(softDot(), true) + "</string>");
}

class ParticleGoldenTest : public testing_support::HeadlessGlTest {};

TEST_F(ParticleGoldenTest, FountainTrailAndMirroredRingAfterThirtyFrames) {
    ASSERT_NO_FATAL_FAILURE(openGl(128, 128, eng::Extent(128, 128)));
    testing_support::LogCapture log;
    ASSERT_TRUE(eng::savePng(assets / "dot.png", softDot()));
    testing_support::writeFile(assets / "fountain.plist", fountain());
    testing_support::writeFile(assets / "ring.plist", ring());
    eng::randomSource().reseed(2024);

    auto stage = make<eng::Stage>();
    stage->addChild(make<eng::ColorPane>(eng::Rgb(20, 20, 40), 255));
    auto jet = make<eng::EmitterNode>("fountain.plist", eng::conductor().textures());
    auto whirl = make<eng::EmitterNode>("ring.plist", eng::conductor().textures());
    whirl->setPosition(88, 84);
    whirl->setScale(0.6f, -0.6f);
    stage->addChild(jet);
    stage->addChild(whirl);
    eng::conductor().runStage(stage);
    for (int i = 0; i < 30; ++i) {
        jet->setPosition(20.f + 2 * i, 16);  // moving: the particles stay behind
        eng::conductor().frame(1.0 / 32);
    }
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
    EXPECT_GT(jet->particleCount(), 20);
    EXPECT_GT(whirl->particleCount(), 20);

    EXPECT_TRUE(testing_support::compareOrUpdate("two_emitters", frame(), {}, "tests/particles/golden"));
}

// An embedded image is one texture for every emitter of its file: a
// sparkle a tap once uploaded it again each time, with a copy kept in
// memory, and a large one took gigabytes in a playthrough. A context loss
// makes it again; an image past the particle size limit is one warning and
// plain squares, decoded no further.
TEST_F(ParticleGoldenTest, AnEmbeddedImageIsOneTextureForEveryEmitterOfItsFile) {
    ASSERT_NO_FATAL_FAILURE(openGl(64, 64, eng::Extent(64, 64)));
    testing_support::LogCapture log;
    testing_support::writeFile(assets / "ring.plist", ring());
    eng::TextureCache& textures = eng::conductor().textures();
    std::vector<eng::Ref<eng::EmitterNode>> emitters;
    emitters.push_back(make<eng::EmitterNode>("ring.plist", textures));
    const int live = textures.liveCount();
    const int64_t bytes = textures.liveBytes();
    for (int i = 0; i < 50; ++i) emitters.push_back(make<eng::EmitterNode>("ring.plist", textures));
    EXPECT_EQ(textures.liveCount(), live);
    EXPECT_EQ(textures.liveBytes(), bytes);

    auto stage = make<eng::Stage>();
    stage->addChild(emitters.back());
    eng::conductor().runStage(stage);
    for (int i = 0; i < 20; ++i) eng::conductor().frame(1.0 / 32);
    const eng::Image before = frame();
    gl().remakeAfterContextLoss();
    EXPECT_EQ(testing_support::pixel(frame(), 32, 32), testing_support::pixel(before, 32, 32));
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();

    // 2048 x 2048 of one colour: a few kilobytes embedded, 16 MiB decoded.
    eng::Image huge;
    huge.width = huge.height = 2048;
    huge.rgba.assign(static_cast<size_t>(2048) * 2048 * 4, 200);
    std::string big = ring();
    const size_t at = big.find("<key>textureImageData</key><string>") + 35;
    big.replace(at, big.find("</string>", at) - at, eng::embeddedPng(huge, true));
    testing_support::writeFile(assets / "big.plist", big);
    const int liveBefore = textures.liveCount();
    for (int i = 0; i < 3; ++i) emitters.push_back(make<eng::EmitterNode>("big.plist", textures));
    EXPECT_EQ(textures.liveCount(), liveBefore);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("big.plist"), std::string::npos) << log.warnings[0];
    EXPECT_NE(log.warnings[0].find("2048 x 2048"), std::string::npos) << log.warnings[0];
}

}  // namespace
