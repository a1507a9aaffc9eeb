/*
 * Runs particle emitters through the real conductor and stage, then checks what they hold, draw
 * and log. The fixture supplies a temporary asset directory, a sink that collects warnings and a
 * seeded random source. A test writes a property list, adds an emitter for it to the stage and
 * usually advances by fixed 1/8 s frames. It then reads the emitter's state, or draws it into a
 * list that records quads instead of rendering them. Loading is judged by the number of warnings,
 * so cases clear them or use new file names to stay independent.
 */
#include "engine/particles/EmitterNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particles/EmitterConfig.h"
#include "engine/render/Texture.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "tests/harness/TempDir.h"
#include "tests/particles/EmbeddedPng.h"
#include "tests/particles/PlistText.h"

namespace eng {
namespace {

// One quads() call as received. The texture is a borrowed pointer and may be null when plain
// squares are drawn, so read it while the emitter is still there.
struct DrawCall {
    Texture* texture;
    std::vector<Vertex> v;
    BlendFunc blend;
};

class RecordingDrawList : public DrawList {
public:
    void quads(Texture* texture, const Vertex* v, int count, BlendFunc blend) override {
        // Copies the vertices, so a record stays valid after the caller reuses or frees its array.
        calls.push_back({texture, std::vector<Vertex>(v, v + count), blend});
    }
    std::vector<DrawCall> calls;
};

// One particle a frame (rate 8, frames of 1/8 s), one second of life.
std::string emitterBody(const std::string& extra) {
    // `extra` goes last, and a key repeated there wins over the one above: a duration of 0.5
    // replaces the -1. No variance is given, so a particle's path can be predicted exactly: 80
    // units a second straight up is 10 units a frame.
    return "<key>maxParticles</key><integer>50</integer>"
           "<key>emissionRate</key><real>8</real>"
           "<key>particleLifespan</key><real>1</real>"
           "<key>duration</key><real>-1</real>"
           "<key>angle</key><real>90</real>"
           "<key>speed</key><real>80</real>"
           "<key>startParticleSize</key><real>20</real>"
           "<key>finishParticleSize</key><real>-1</real>"
           "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>"
           "<key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>"
           "<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>"
           "<key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>"
           "<key>blendFuncSource</key><integer>770</integer>"
           "<key>blendFuncDestination</key><integer>771</integer>" +
           extra;
}

class EmitterNodeTest : public ::testing::Test {
protected:
    // An exact binary fraction, so 8 particles a second times 0.125 s is one particle with no
    // rounding to build up over the frames.
    static constexpr double kDt = 0.125;

    void SetUp() override {
        std::filesystem::create_directories(dir_ / "effects");
        Files::setSearchPaths({dir_.path()});
        // Installed before any emitter exists, because loading warnings come from the emitter's
        // constructor. Lines below Warn are dropped, so the counts in the tests cover warnings and
        // worse.
        setLogSink([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warn) warnings_.push_back(line);
        });
        randomSource().reseed(7);
        stage_ = make<Stage>();
        conductor().runStage(stage_);
    }
    void TearDown() override {
        stage_.reset();
        resetConductor();
        // The sink holds this fixture's address, so it has to go before the fixture does. It is
        // cleared after the stage and conductor, which may still log while they are taken down.
        setLogSink(nullptr);
        Files::setSearchPaths({});
    }

    void write(const std::string& name, const std::string& text) { testing_support::writeFile(dir_ / name, text); }
    // The stage's reference is what keeps the node alive once this returns. The raw pointer is
    // good until the node leaves the stage, so don't touch it after removeFromParent() or an
    // automatic removal.
    EmitterNode* add(const std::string& plist) {
        Ref<EmitterNode> e = make<EmitterNode>(plist, eng::conductor().textures());
        stage_->addChild(e);
        return e.get();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) conductor().frame(kDt);
    }
    // Draws this emitter's subtree alone, starting from its parent's world transform, so other
    // emitters on the stage don't show up in the result. The emitter must still have a parent.
    std::vector<DrawCall> drawn(EmitterNode* e) {
        RecordingDrawList out;
        drawTree(e, out, e->parent()->toWorld());
        return out.calls;
    }

    testing_support::TempDir dir_;
    std::vector<std::string> warnings_;
    Ref<Stage> stage_;
};

TEST_F(EmitterNodeTest, MissingOrMalformedFileWarnsOnceAndGivesAnInertEmitter) {
    // The three failures differ: no file at all, tags that don't match, and well-formed XML whose
    // root is an array instead of a dict.
    write("broken.plist", "<plist><dict><key>angle</key><real>3</dict></plist>");
    write("notalist.plist", "<plist><array/></plist>");
    for (const char* name : {"missing.plist", "broken.plist", "notalist.plist"}) {
        SCOPED_TRACE(name);
        warnings_.clear();
        EmitterNode* e = add(name);
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find(name), std::string::npos) << warnings_[0];
        EXPECT_FALSE(e->loaded());
        EXPECT_EQ(e->plist(), name);
        // A reset starts a loaded emitter again, but must not wake one that has no configuration.
        // The frames after it would show particles or further warnings if it did.
        e->resetSystem();
        frames(4);
        EXPECT_FALSE(e->active());
        EXPECT_EQ(e->particleCount(), 0);
        EXPECT_TRUE(drawn(e).empty());
        EXPECT_EQ(warnings_.size(), 1u);
    }
    // A file is parsed once: the next emitters from it say nothing more.
    warnings_.clear();
    add("broken.plist");
    add("notalist.plist");
    EXPECT_TRUE(warnings_.empty());
    // The new text is broken in another way, so a second warning can only come from reading the
    // file again. Valid text would load silently and prove nothing.
    write("broken.plist", "<plist><dict><key>angle</key><real>3</real><oops></dict></plist>");
    add("broken.plist");
    ASSERT_EQ(warnings_.size(), 1u) << "a changed file is read again";
    EXPECT_NE(warnings_[0].find("offset"), std::string::npos) << warnings_[0];
}

TEST_F(EmitterNodeTest, AutoRemoveWaitsForTheLastParticle) {
    write("short.plist", plistText(emitterBody("<key>duration</key><real>0.5</real>")));
    EmitterNode* kept = add("short.plist");
    EmitterNode* watched = add("short.plist");  // only the stage holds it
    watched->setAutoRemoveOnFinish(true);
    // 6 frames are 0.75 s: past the 0.5 s of emission, but within the 1 s life of the particles,
    // so the emitter is inactive and still has some to show.
    frames(6);
    EXPECT_FALSE(watched->active());
    EXPECT_GT(watched->particleCount(), 0);
    EXPECT_EQ(stage_->children().size(), 2u);
    // 20 more frames bring the clock to 3.25 s, while the last particle is gone by about 1.5 s.
    // From here `watched` points to a destroyed node and must not be used.
    frames(20);
    ASSERT_EQ(stage_->children().size(), 1u);      // removed and gone
    EXPECT_EQ(stage_->children()[0].get(), kept);  // without the switch it stays
    EXPECT_EQ(kept->particleCount(), 0);
}

TEST_F(EmitterNodeTest, PropertiesSetFromCodeOverrideTheFile) {
    write("e.plist", plistText(emitterBody("")));
    EmitterNode* e = add("e.plist");
    // Emission ends after 2 frames, and 4 frames are only 0.5 s of a 1 s life. The cap of 1 leaves
    // a single particle alive to be drawn, although the file allows 50.
    e->setDuration(0.25);
    e->setTotalParticles(1);
    e->setStartColor(Rgba(1, 0, 0, 1));
    e->setStartColorVariance(Rgba(0, 0, 0, 0));
    e->setEndColor(Rgba(1, 0, 0, 1));
    e->setEndColorVariance(Rgba(0, 0, 0, 0));
    frames(4);
    EXPECT_FALSE(e->active());
    EXPECT_EQ(e->particleCount(), 1);
    const auto calls = drawn(e);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].v[0].r, 255);
    EXPECT_EQ(calls[0].v[0].g, 0);
    EXPECT_EQ(calls[0].blend, (BlendFunc{1, 771}));  // SRC_ALPHA drawn premultiplied

    // Restarts emission after the duration has run out and drops the living particle at once,
    // without waiting for a frame.
    e->resetSystem();
    EXPECT_TRUE(e->active());
    EXPECT_EQ(e->particleCount(), 0);
}

// The centre and side of the one particle's quad.
struct Quad {
    Point centre;
    float side;
};
Quad quadOf(const DrawCall& call, int index) {
    // Four vertices make a quad, and corners 0 and 2 are opposite, so their mean is the centre:
    // (190, 300) and (210, 320) give (200, 310). The side is a distance between neighbouring
    // corners, so it stays positive when the quad is rotated or mirrored.
    const Vertex* v = &call.v[static_cast<size_t>(index) * 4];
    const Point centre((v[0].x + v[2].x) / 2, (v[0].y + v[2].y) / 2);
    return {centre, std::hypot(v[1].x - v[0].x, v[1].y - v[0].y)};
}

TEST_F(EmitterNodeTest, NodeScaleShapesOffsetsAndSizesAndParticlesStayWhereBorn) {
    write("e.plist", plistText(emitterBody("")));
    struct Case {
        float sx, sy;
        Point offset;
        float side;
    };
    const Case cases[] = {
        {1, 1, {0, 10}, 20},  // 1/8 s at 80 up
        {0.3f, 0.3f, {0, 3}, 6},
        {1, -1, {0, -10}, 20},  // mirrored: the plume goes down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sy);
        EmitterNode* e = add("e.plist");
        // With one particle allowed, the frame after the move can't emit a second one at the new
        // position, and quad 0 is the one born at (200, 300).
        e->setTotalParticles(1);
        e->setPosition(200, 300);
        e->setScale(c.sx, c.sy);
        frames(1);  // first update may come with the first frame or the next
        if (e->particleCount() == 0) frames(1);
        ASSERT_EQ(e->particleCount(), 1);
        // Were particles tied to the node, the quad would turn up near (600, 100). The expected
        // centre is the birthplace plus one frame of travel, scaled by the node: 10 units at 0.3
        // are 3.
        e->setPosition(600, 100);  // a moving emitter leaves its particles behind
        frames(1);
        const auto calls = drawn(e);
        ASSERT_EQ(calls.size(), 1u);
        const Quad q = quadOf(calls[0], 0);
        EXPECT_NEAR(q.centre.x, 200 + c.offset.x, 1e-3);
        EXPECT_NEAR(q.centre.y, 300 + c.offset.y, 1e-3);
        EXPECT_NEAR(q.side, c.side, 1e-3);
        e->removeFromParent();
    }
}

TEST_F(EmitterNodeTest, TextureBesideThePlistThenEmbedded) {
    const Image image = testImage();
    Image big = image;
    // 2 x 6 has as many pixels as the 4 x 3 original, so the copied pixel buffer still fits the
    // new dimensions.
    big.width = 2;  // a different size tells the files apart
    big.height = 6;
    ASSERT_TRUE(savePng(dir_ / "effects/spark.png", big));
    const std::string named = "<key>textureFileName</key><string>spark.png</string>";
    const std::string embedded = "<key>textureImageData</key><string>" + embeddedPng(image, true) + "</string>";
    write("effects/beside.plist", plistText(emitterBody(named + embedded)));
    write("embedded.plist", plistText(emitterBody(named + embedded)));  // spark.png not beside
    write("absolute.plist",
          plistText(emitterBody("<key>textureFileName</key><string>/Users/someone/spark.png</string>" + embedded)));
    write("none.plist", plistText(emitterBody(named)));

    struct Case {
        const char* plist;
        int w, h;
        size_t warnings;
    };
    const Case cases[] = {
        {"effects/beside.plist", 2, 6, 0},
        {"embedded.plist", 4, 3, 0},
        {"absolute.plist", 4, 3, 0},  // only the last part of the path counts
        {"none.plist", 0, 0, 1},      // plain squares, one warning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plist);
        warnings_.clear();
        EmitterNode* e = add(dir_ / c.plist);
        ASSERT_TRUE(e->loaded());
        frames(3);
        const auto calls = drawn(e);
        ASSERT_FALSE(calls.empty());
        Texture* t = calls[0].texture;
        EXPECT_EQ(t ? t->width() : 0, c.w);
        EXPECT_EQ(t ? t->height() : 0, c.h);
        EXPECT_EQ(warnings_.size(), c.warnings);
        e->removeFromParent();
    }
}

// An asset root given relative to the working directory (--assets assets)
// finds the particle image beside the file all the same.
TEST_F(EmitterNodeTest, TextureBesideThePlistUnderARelativeRoot) {
    Image big = testImage();
    big.width = 2;
    big.height = 6;
    ASSERT_TRUE(savePng(dir_ / "effects/spark.png", big));
    write("effects/beside.plist", plistText(emitterBody("<key>textureFileName</key><string>spark.png</string>")));
    const std::filesystem::path was = std::filesystem::current_path();
    // The directory's path ends in a slash, which the first parent_path() only strips: "/tmp/abc/"
    // makes "/tmp" the working directory and "abc/effects" the search root.
    std::filesystem::current_path(std::filesystem::path(dir_.path()).parent_path().parent_path());
    Files::setSearchPaths({std::filesystem::path(dir_.path()).parent_path().filename().string() + "/effects"});
    EmitterNode* e = add("beside.plist");
    // Restored before the first ASSERT, which would leave the test at once and the whole process
    // in the wrong directory. It also means the image must have been found during construction, as
    // the relative root no longer resolves.
    std::filesystem::current_path(was);
    ASSERT_TRUE(e->loaded());
    frames(3);
    const auto calls = drawn(e);
    ASSERT_FALSE(calls.empty());
    ASSERT_TRUE(calls[0].texture);
    EXPECT_FALSE(calls[0].texture->placeholder());
    EXPECT_EQ(calls[0].texture->width(), 2);
    EXPECT_TRUE(warnings_.empty());
}

// Values a file may write that would take the memory or the frame are
// brought within bounds, with one warning naming the file; the emitter
// then runs within them.
TEST_F(EmitterNodeTest, OutOfBoundsValuesAreClampedWithOneWarningPerFile) {
    auto key = [](const char* k, const char* v) { return std::string("<key>") + k + "</key>" + v; };
    const std::string base = key("duration", "<real>-1</real>") + key("startParticleSize", "<real>4</real>");
    struct Case {
        const char* what;
        std::string body;
        int maxParticles;
        float rate, life, startSize, endSize;
    };
    // Bodies follow `base`, so the huge start size replaces its 4, and an end size left out is 0.
    // The tiny life is kept as written; 100 particles over 1e-30 s would be 1e32 a second, and the
    // rate comes out at the limit.
    const Case cases[] = {
        {"a billion particles",
         key("maxParticles", "<integer>1000000000</integer>") + key("emissionRate", "<real>10</real>") +
             key("particleLifespan", "<real>1</real>"),
         kMaxParticles, 10, 1, 4, 0},
        {"the largest int",
         key("maxParticles", "<integer>2147483647</integer>") + key("emissionRate", "<real>10</real>") +
             key("particleLifespan", "<real>1</real>"),
         kMaxParticles, 10, 1, 4, 0},
        {"beyond any int",
         key("maxParticles", "<real>1e30</real>") + key("emissionRate", "<real>10</real>") +
             key("particleLifespan", "<real>1</real>"),
         kMaxParticles, 10, 1, 4, 0},
        {"a rate of 1e12",
         key("maxParticles", "<integer>100</integer>") + key("emissionRate", "<real>1e12</real>") +
             key("particleLifespan", "<real>1</real>"),
         100, kMaxEmissionRate, 1, 4, 0},
        {"a tiny life and no rate",
         key("maxParticles", "<integer>100</integer>") + key("particleLifespan", "<real>1e-30</real>"), 100,
         kMaxEmissionRate, 1e-30f, 4, 0},
        {"a life of a billion seconds",
         key("maxParticles", "<integer>100</integer>") + key("emissionRate", "<real>10</real>") +
             key("particleLifespan", "<real>1e9</real>"),
         100, 10, kMaxParticleLife, 4, 0},
        {"huge sizes",
         key("maxParticles", "<integer>10</integer>") + key("emissionRate", "<real>10</real>") +
             key("particleLifespan", "<real>1</real>") + key("startParticleSize", "<real>1e9</real>") +
             key("finishParticleSize", "<real>-1e9</real>"),
         10, 10, 1, kMaxParticleSize, -kMaxParticleSize},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new name for each case, since a file warns once and a reused name could keep a later
        // case silent.
        const std::string name = "bounds" + std::to_string(++n) + ".plist";
        write(name, plistText(base + c.body));
        warnings_.clear();
        EmitterNode* e = add(name);
        ASSERT_TRUE(e->loaded());
        EXPECT_EQ(e->config().maxParticles, c.maxParticles);
        EXPECT_FLOAT_EQ(e->config().emissionRate, c.rate);
        EXPECT_FLOAT_EQ(e->config().life, c.life);
        EXPECT_FLOAT_EQ(e->config().startSize, c.startSize);
        EXPECT_FLOAT_EQ(e->config().endSize, c.endSize);
        // (the other warning: it names no image)
        ASSERT_EQ(warnings_.size(), 2u);
        EXPECT_NE(warnings_[0].find(name), std::string::npos) << warnings_[0];
        EXPECT_NE(warnings_[0].find("out of bounds"), std::string::npos) << warnings_[0];
        add(name);
        // The setter has to apply the same limit as the file does, and without a warning. It also
        // lifts the smaller caps of some cases, leaving the emission rate to bound the count
        // below.
        e->setTotalParticles(2147483647);
        EXPECT_EQ(e->config().maxParticles, kMaxParticles);
        frames(3);
        // Three frames are 0.375 s, so at most that share of the highest rate can have been
        // emitted. The extra 1 covers the fraction lost in the cast.
        EXPECT_LE(e->particleCount(), static_cast<int>(kMaxEmissionRate * 3 * kDt) + 1);
        EXPECT_EQ(warnings_.size(), 2u) << "once per file";
    }
}

TEST_F(EmitterNodeTest, ABadEmbeddedImageWarnsOncePerFile) {
    write("bad-image.plist", plistText(emitterBody("<key>textureImageData</key><string>!!!!</string>")));
    // No frame is run, so the warning has to come from construction. The failure must be
    // remembered for the file, or the second and third emitters would try the image again and
    // repeat it.
    add("bad-image.plist");
    add("bad-image.plist");
    add("bad-image.plist");
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("bad-image.plist"), std::string::npos) << warnings_[0];
}

}  // namespace
}  // namespace eng
