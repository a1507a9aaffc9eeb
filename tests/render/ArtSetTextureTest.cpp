// Textures of the large screens' art set (2 pixels per design unit): a file
// or a page region read from the set's folder measures its design size, so
// sprites lay out as with the 1x set, and draws from every stored pixel; what
// the set lacks comes from the asset root at 1x.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/nodes/ImageNode.h"
#include "engine/render/null/NullTextureCache.h"
#include "engine/scene/Stage.h"
#include "tests/harness/HeadlessGl.h"
#include "tools/artpack/Atlas.h"

namespace {

using testing_support::pixel;
using testing_support::solidImage;

// Columns alternately white and black, one pixel wide: detail a 1x image
// of half the size cannot hold.
eng::Image stripes(int width, int height) {
    eng::Image img = solidImage(width, height, 0, 0, 0, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; x += 2)
            for (int c = 0; c < 3; ++c) img.rgba[(static_cast<size_t>(y) * width + x) * 4 + c] = 255;
    return img;
}

class ArtSetTextureTest : public testing_support::HeadlessGlTest {
protected:
    void SetUp() override {
        // The 1x pack: two images; the 2x set: one of them at twice the size
        // as a file, and a badge on an atlas page.
        ASSERT_TRUE(eng::savePng(assets / "pic.png", solidImage(16, 8, 200, 0, 0, 255)));
        ASSERT_TRUE(eng::savePng(assets / "only1x.png", solidImage(10, 6, 0, 200, 0, 255)));
        ASSERT_TRUE(eng::savePng(set / "badge.png", solidImage(12, 12, 0, 0, 200, 255)));
        const art::AtlasReport r = art::writeAtlases(set.path(), {2, {}});
        ASSERT_TRUE(r.failed.empty()) << r.failed.front();
        ASSERT_TRUE(eng::savePng(set / "pic.png", stripes(32, 16)));  // after: on no page
        // A window of 2 pixels per design unit.
        ASSERT_NO_FATAL_FAILURE(openGl(64, 32, eng::Extent(32, 16)));
        eng::Assets::useArtSet(set.path(), 2);
    }
    void TearDown() override {
        eng::Assets::useArtSet("", 1);
        HeadlessGlTest::TearDown();
    }
    testing_support::TempDir set;
};

TEST_F(ArtSetTextureTest, TexturesMeasureTheirDesignSizeInEitherCache) {
    const struct {
        const char* name;
        int width, height, pixelsPerUnit;
        bool onPage;
    } cases[] = {
        {"pic.png", 16, 8, 2, false},
        {"badge.png", 6, 6, 2, true},
        {"only1x.png", 10, 6, 1, false},
    };
    eng::NullTextureCache null;
    for (eng::TextureCache* cache : {&platform->renderer().textures(), static_cast<eng::TextureCache*>(&null)}) {
        for (const auto& c : cases) {
            const eng::Ref<eng::Texture> t = cache->get(c.name);
            ASSERT_TRUE(t) << c.name;
            EXPECT_FALSE(t->placeholder()) << c.name;
            EXPECT_EQ(t->width(), c.width) << c.name;
            EXPECT_EQ(t->height(), c.height) << c.name;
            EXPECT_EQ(t->page() != nullptr, c.onPage) << c.name;
            // A region holds no pixels of its own: its page does.
            const eng::Texture* pixels = c.onPage ? t->page() : t.get();
            ASSERT_TRUE(pixels) << c.name;
            EXPECT_EQ(pixels->pixelsPerUnit(), c.pixelsPerUnit) << c.name;
            if (!c.onPage) {
                EXPECT_EQ(t->pixelWidth(), c.width * c.pixelsPerUnit) << c.name;
            }
        }
    }
}

TEST_F(ArtSetTextureTest, ASpriteOfThe2xSetDrawsEveryPixelOverItsDesignSize) {
    auto stage = eng::make<eng::Stage>();
    auto sprite = eng::make<eng::ImageNode>("pic.png");
    sprite->setPosition(16, 8);  // the centre: the sprite covers the design
    stage->addChild(sprite);
    EXPECT_EQ(sprite->contentSize().w, 16.f);
    eng::conductor().runStage(stage);
    eng::conductor().frame(0);
    const eng::Image img = frame();
    // The design's middle 16 units are the window's middle 32 pixels, one
    // stored column each.
    for (int x = 16; x < 48; ++x) {
        const int v = x % 2 == 0 ? 255 : 0;
        EXPECT_EQ(pixel(img, x, 16), (std::vector<int>{v, v, v, 255})) << "column " << x;
    }
}

}  // namespace
