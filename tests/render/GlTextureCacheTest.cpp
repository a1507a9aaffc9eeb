// GL textures by file name: shared while referenced, released after, and a
// checker placeholder with exactly one warning for every bad image.
#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/ImageNode.h"
#include "engine/scene/Stage.h"
#include "tests/harness/HeadlessGl.h"
#include "tests/harness/PngBytes.h"

namespace {

using testing_support::LogCapture;
using testing_support::pixel;
using testing_support::solidImage;

class GlTextureCacheTest : public testing_support::HeadlessGlTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openGl(64, 64, eng::Extent(64, 64)));
        // Nothing kept past its last use: these tests follow references
        // alone (AheadTest covers what the budget keeps).
        gl().glTextures().setKeepBudget(0);
    }
    eng::TextureCache& cache() { return platform->renderer().textures(); }
    void writePng(const std::string& name, const eng::Image& image) { ASSERT_TRUE(eng::savePng(assets / name, image)); }
};

TEST_F(GlTextureCacheTest, BadImagesGiveTheCheckerAndOneWarningNamingTheFile) {
    // A 48 x 8 image is too large for a device that allows 32.
    gl().glTextures().setMaxTextureSize(32);
    writePng("wide.png", solidImage(48, 8, 1, 2, 3, 255));
    testing_support::writeFile(assets / "corrupt.png", "\x89PNG\r\n\x1a\n but then nothing");
    writePng("cut.png", solidImage(20, 20, 9, 9, 9, 255));
    const std::string whole = testing_support::readFile(assets / "cut.png");
    testing_support::writeFile(assets / "cut.png", whole.substr(0, whole.size() / 2));
    // A damaged header claiming far more than the file holds.
    testing_support::writeFile(assets / "claims.png", testing_support::withClaimedSize(whole, 30000, 30000));

    for (const char* name : {"missing.png", "corrupt.png", "cut.png", "wide.png", "claims.png"}) {
        LogCapture log;
        eng::Ref<eng::Texture> t = cache().get(name);
        ASSERT_TRUE(t) << name;
        EXPECT_TRUE(t->placeholder()) << name;
        EXPECT_EQ(t->width(), 64) << name;
        EXPECT_EQ(t->height(), 64) << name;
        EXPECT_EQ(t->name(), name);
        // Asked again while the first is alive: the same placeholder, no new line.
        EXPECT_EQ(cache().get(name), t) << name;
        ASSERT_EQ(log.warnings.size(), 1u) << name;
        EXPECT_NE(log.warnings[0].find(name), std::string::npos) << log.warnings[0];
        // Nor when the next scene asks for it once this one has gone.
        t.reset();
        EXPECT_TRUE(cache().get(name)->placeholder()) << name;
        EXPECT_EQ(log.warnings.size(), 1u) << name;
    }
}

TEST_F(GlTextureCacheTest, OversizedImagesMadeInMemoryAreRefusedTheSameWay) {
    gl().glTextures().setMaxTextureSize(16);
    LogCapture log;
    eng::Ref<eng::Texture> t = cache().fromImage("long label", solidImage(17, 4, 0, 0, 0, 255));
    EXPECT_TRUE(t->placeholder());
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("long label"), std::string::npos);
}

TEST_F(GlTextureCacheTest, ThePlaceholderDrawsAsAMagentaAndBlackChecker) {
    LogCapture log;
    auto stage = eng::make<eng::Stage>();
    auto sprite = eng::make<eng::ImageNode>("nowhere.png");
    sprite->setPosition(32, 32);
    stage->addChild(sprite);
    eng::conductor().runStage(stage);
    eng::conductor().frame(0);
    const eng::Image img = frame();
    // 8-pixel cells; the top-left cell is magenta.
    EXPECT_EQ(pixel(img, 3, 3), (std::vector<int>{255, 0, 255, 255}));
    EXPECT_EQ(pixel(img, 11, 3), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_EQ(pixel(img, 11, 11), (std::vector<int>{255, 0, 255, 255}));
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(GlTextureCacheTest, ANameAndItsPathShareOneTextureUntilTheLastReferenceGoes) {
    writePng("dot.png", solidImage(2, 2, 255, 0, 0, 255));
    {
        eng::Ref<eng::Texture> byName = cache().get("dot.png");
        eng::Ref<eng::Texture> byPath = cache().get(assets / "dot.png");
        EXPECT_EQ(byName, byPath);
        EXPECT_FALSE(byName->placeholder());
        EXPECT_EQ(byName->width(), 2);
        EXPECT_EQ(cache().liveCount(), 1);
    }
    EXPECT_EQ(cache().liveCount(), 0);

    // Released means forgotten: the next request reads the file again.
    writePng("dot.png", solidImage(3, 5, 0, 0, 255, 255));
    eng::Ref<eng::Texture> again = cache().get("dot.png");
    EXPECT_EQ(again->width(), 3);
    EXPECT_EQ(again->height(), 5);
}

TEST_F(GlTextureCacheTest, AScenesTexturesGoWhenNoRunningSceneUsesThemAnyMore) {
    writePng("shared.png", solidImage(2, 2, 255, 0, 0, 255));
    writePng("own.png", solidImage(2, 2, 0, 255, 0, 255));
    auto stageWith = [](std::initializer_list<const char*> images) {
        auto stage = eng::make<eng::Stage>();
        for (const char* image : images) stage->addChild(eng::make<eng::ImageNode>(image));
        return stage;
    };
    eng::conductor().runStage(stageWith({"shared.png", "own.png", "shared.png"}));
    eng::conductor().frame(0);
    EXPECT_EQ(cache().liveCount(), 2);
    // The next scene shares one image: the other goes with the old scene.
    eng::conductor().replaceStage(stageWith({"shared.png"}));
    eng::conductor().frame(0);
    EXPECT_EQ(cache().liveCount(), 1);
    eng::conductor().replaceStage(stageWith({}));
    eng::conductor().frame(0);
    EXPECT_EQ(cache().liveCount(), 0);
}

TEST_F(GlTextureCacheTest, TexturesMayOutliveTheRenderer) {
    writePng("kept.png", solidImage(2, 2, 1, 2, 3, 255));
    eng::Ref<eng::Texture> kept = cache().get("kept.png");
    platform->close();
    EXPECT_EQ(kept->width(), 2);
    EXPECT_EQ(kept->handle(), 0u);
    kept.reset();  // must not reach the cache that is gone
}

}  // namespace
