/*
 * Feeds small plist texts to parseEmitterConfig and compares the resulting EmitterConfig field by
 * field, one text for each emitter mode. Between them the two bodies cover values that are given,
 * values that are derived and defaults for missing keys. Further tests check that bad input is
 * refused and how drawBlend maps a written blend pair to the one used for drawing.
 */
#include "engine/particles/EmitterConfig.h"

#include <gtest/gtest.h>

#include "tests/particles/PlistText.h"

namespace eng {
namespace {

// The way editors write it: reals and integers mixed, <true/>, keys the
// engine does not know.
const char* const kGravityBody = R"(
    <key>configName</key><string>sparkle</string>
    <key>emitterType</key><real>0</real>
    <key>maxParticles</key><integer>150</integer>
    <key>duration</key><real>-1.00</real>
    <key>particleLifespan</key><real>0.5</real>
    <key>particleLifespanVariance</key><integer>1</integer>
    <key>angle</key><integer>90</integer>
    <key>angleVariance</key><real>12.5</real>
    <key>speed</key><real>120.5</real>
    <key>gravityx</key><integer>3</integer>
    <key>gravityy</key><real>-200</real>
    <key>radialAcceleration</key><real>-4</real>
    <key>tangentialAccelVariance</key><real>7</real>
    <key>sourcePositionVariancex</key><real>20</real>
    <key>startParticleSize</key><integer>32</integer>
    <key>finishParticleSize</key><real>-1</real>
    <key>rotationEnd</key><real>180</real>
    <key>startColorRed</key><real>1</real>
    <key>startColorAlpha</key><real>0.75</real>
    <key>finishColorVarianceBlue</key><real>0.25</real>
    <key>blendFuncSource</key><integer>770</integer>
    <key>blendFuncDestination</key><integer>1</integer>
    <key>rotationIsDir</key><true/>
    <key>textureFileName</key><string>spark.png</string>
    <key>textureRectx</key><integer>3</integer>
    <key>yCoordFlipped</key><integer>-1</integer>
    <key>particleModeName</key><string>gravity</string>
)";

// Gives emissionRate but leaves out duration and both blend keys, so the test can tell a given
// rate from a derived one and see the defaults.
const char* const kRadiusBody = R"(
    <key>emitterType</key><integer>1</integer>
    <key>maxParticles</key><real>40</real>
    <key>emissionRate</key><integer>20</integer>
    <key>particleLifespan</key><real>2</real>
    <key>maxRadius</key><real>100</real>
    <key>maxRadiusVariance</key><integer>5</integer>
    <key>minRadius</key><integer>10</integer>
    <key>rotatePerSecond</key><real>45.5</real>
    <key>rotatePerSecondVariance</key><real>3</real>
)";

TEST(EmitterConfig, ReadsAGravityEmitterWithRealsIntegersAndUnknownKeys) {
    EmitterConfig c;
    std::string why;
    // Keys without a check below, such as configName, only have to leave the parse successful.
    ASSERT_TRUE(parseEmitterConfig(plistText(kGravityBody), c, &why)) << why;
    // The mode is written as a real here and as an integer in the radius body, so the parser has
    // to accept both tags.
    EXPECT_EQ(c.mode, EmitterConfig::Mode::Gravity);
    EXPECT_EQ(c.maxParticles, 150);
    EXPECT_FLOAT_EQ(c.duration, -1);
    // 150 / 0.5 = 300. The lifespan variance of 1 does not enter the rate.
    EXPECT_FLOAT_EQ(c.emissionRate, 300);  // absent: maxParticles / particleLifespan
    EXPECT_FLOAT_EQ(c.life, 0.5f);
    EXPECT_FLOAT_EQ(c.lifeVar, 1);
    EXPECT_FLOAT_EQ(c.angle, 90);
    EXPECT_FLOAT_EQ(c.angleVar, 12.5f);
    EXPECT_FLOAT_EQ(c.speed, 120.5f);
    EXPECT_EQ(c.gravity, Point(3, -200));
    EXPECT_FLOAT_EQ(c.radialAccel, -4);
    EXPECT_FLOAT_EQ(c.tangentialAccelVar, 7);
    // Only the x key is in the text, so y falls back to 0.
    EXPECT_EQ(c.sourcePositionVar, Point(20, 0));
    EXPECT_FLOAT_EQ(c.startSize, 32);
    // A finish size of -1 is a marker, not a size, and must come through the parse unchanged to
    // match kSameAsStart.
    EXPECT_FLOAT_EQ(c.endSize, EmitterConfig::kSameAsStart);
    EXPECT_FLOAT_EQ(c.endSpin, 180);
    // Each channel has its own key. Red and alpha are written, while green and blue are missing
    // and become 0.
    EXPECT_EQ(c.startColor, Rgba(1, 0, 0, 0.75f));
    EXPECT_EQ(c.endColorVar, Rgba(0, 0, 0.25f, 0));
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(c.blend, (BlendFunc{770, 1}));
    EXPECT_TRUE(c.rotationIsDir);
    EXPECT_EQ(c.textureFile, "spark.png");
    // The body names a texture file and embeds no image data.
    EXPECT_TRUE(c.textureData.empty());
}

TEST(EmitterConfig, ReadsARadiusEmitter) {
    EmitterConfig c;
    // The reason argument is left out here, so callers may parse without asking for one.
    ASSERT_TRUE(parseEmitterConfig(plistText(kRadiusBody), c));
    EXPECT_EQ(c.mode, EmitterConfig::Mode::Radius);
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_FLOAT_EQ(c.emissionRate, 20);  // given, not derived
    EXPECT_FLOAT_EQ(c.maxRadius, 100);
    EXPECT_FLOAT_EQ(c.maxRadiusVar, 5);
    EXPECT_FLOAT_EQ(c.minRadius, 10);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, 45.5f);
    EXPECT_FLOAT_EQ(c.rotatePerSecondVar, 3);
    EXPECT_FLOAT_EQ(c.duration, 0);             // missing keys are 0
    EXPECT_EQ(c.blend, (BlendFunc{770, 771}));  // missing blend: the normal one
}

TEST(EmitterConfig, MalformedXmlSaysWhere) {
    EmitterConfig c;
    std::string why;
    // The real element is never closed, so the closing dict tag does not match and the XML is
    // malformed.
    EXPECT_FALSE(parseEmitterConfig("<plist><dict><key>angle</key><real>3</dict></plist>", c, &why));
    EXPECT_NE(why.find("offset"), std::string::npos) << why;
    // This text is well-formed XML, but it holds an array where the emitter's dict belongs. Only
    // the refusal is checked, not the reason.
    EXPECT_FALSE(parseEmitterConfig("<plist><array/></plist>", c, &why));
}

TEST(EmitterConfig, DrawBlendTreatsSourceAlphaAsPremultiplied) {
    struct Case {
        BlendFunc written, drawn;
    };
    // Only a source factor of 770 is changed, and it becomes 1. Sources 1 and 772 stay as written,
    // and so does the destination in every row, so {770, 771} is drawn as {1, 771}.
    const Case cases[] = {
        {{770, 771}, {1, 771}},  // normal
        {{770, 1}, {1, 1}},      // additive glow
        {{1, 771}, {1, 771}},    // already premultiplied
        {{772, 0}, {772, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawBlend(c.written), c.drawn) << c.written.src << "," << c.written.dst;
    }
}

}  // namespace
}  // namespace eng
