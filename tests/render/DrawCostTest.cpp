// What a frame submits: sprites wholly outside the view are not drawn,
// regions of one atlas page share draw calls, opaque pictures are drawn
// without blending and look the same; and the pack index that says which
// images are where.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "engine/nodes/ImageNode.h"
#include "engine/render/PackIndex.h"
#include "engine/render/Texture.h"
#include "engine/scene/Pane.h"
#include "engine/scene/Stage.h"
#include "tests/harness/GoldenImage.h"
#include "tests/harness/HeadlessGl.h"
#include "tools/artpack/Atlas.h"

namespace {

using eng::make;
using eng::Point;
using eng::Ref;
using testing_support::solidImage;

class DrawCost : public testing_support::HeadlessGlTest {
protected:
    Ref<eng::ImageNode> sprite(const char* file, Point at, eng::Stage& stage) {
        auto s = make<eng::ImageNode>(file);
        s->setPosition(at);
        stage.addChild(s);
        return s;
    }
    eng::FrameStats draw(Ref<eng::Stage> stage) {
        eng::conductor().runStage(stage);
        eng::conductor().frame(0);
        last = frame();
        return platform->renderer().lastFrame();
    }
    // Solid blue 8 x 8 pages and the pack index that places images on them.
    void writePack(std::initializer_list<const char*> pages, const char* index) {
        std::filesystem::create_directories(assets / "atlas");
        for (const char* page : pages) {
            ASSERT_TRUE(eng::savePng(assets / page, solidImage(8, 8, 0, 0, 255, 255)));
        }
        std::FILE* f = std::fopen((assets / "pack-index.txt").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(index, f);
        std::fclose(f);
    }
    eng::Image last;
};

TEST_F(DrawCost, SpritesWhollyOutsideTheViewAreNotSubmitted) {
    ASSERT_TRUE(eng::savePng(assets / "wide.png", solidImage(64, 32, 200, 40, 40, 255)));
    ASSERT_NO_FATAL_FAILURE(openGl(64, 64, eng::Extent(64, 64)));
    auto stage = make<eng::Stage>();
    sprite("wide.png", Point(32, 32), *stage);                      // on screen
    sprite("wide.png", Point(-32, 32), *stage);                     // wholly left of it, edge on edge
    sprite("wide.png", Point(32 + 64, 32), *stage)->setScaleX(-1);  // a mirrored copy to the right
    sprite("wide.png", Point(32, 100), *stage);                     // above
    auto partly = sprite("wide.png", Point(-20, 10), *stage);       // 12 pixels still in view
    const eng::FrameStats stats = draw(stage);
    EXPECT_EQ(stats.vertices, 8);
    EXPECT_EQ(testing_support::pixel(last, 5, 60), (std::vector<int>{200, 40, 40, 255}));

    // Stretched so that it reaches back into the view: drawn again.
    partly->setPosition(Point(-40, 10));
    EXPECT_EQ(draw(stage).vertices, 4);
    partly->setScaleX(3);
    EXPECT_EQ(draw(stage).vertices, 8);
}

TEST_F(DrawCost, RegionsOfOnePageShareADrawCallAndOpaquePicturesSkipBlending) {
    ASSERT_TRUE(eng::savePng(assets / "a.png", solidImage(16, 16, 255, 0, 0, 128)));
    ASSERT_TRUE(eng::savePng(assets / "b.png", solidImage(16, 16, 0, 0, 255, 200)));
    ASSERT_TRUE(eng::savePng(assets / "wall.png", solidImage(32, 32, 10, 120, 60, 255)));
    // Without an index: three images, three textures, three calls.
    {
        ASSERT_NO_FATAL_FAILURE(openGl(32, 32, eng::Extent(32, 32)));
        auto stage = make<eng::Stage>();
        sprite("a.png", Point(8, 8), *stage);
        sprite("b.png", Point(24, 24), *stage);
        sprite("a.png", Point(24, 8), *stage);
        EXPECT_EQ(draw(stage).drawCalls, 3);
        TearDown();
    }
    const eng::Image separate = last;
    const art::AtlasReport r = art::writeAtlases(assets.path());
    ASSERT_TRUE(r.failed.empty());
    ASSERT_NO_FATAL_FAILURE(openGl(32, 32, eng::Extent(32, 32)));
    auto stage = make<eng::Stage>();
    auto a = sprite("a.png", Point(8, 8), *stage);
    sprite("b.png", Point(24, 24), *stage);
    sprite("a.png", Point(24, 8), *stage);
    EXPECT_EQ(draw(stage).drawCalls, 1);
    EXPECT_EQ(a->image(), "a.png");
    EXPECT_EQ(a->contentSize().w, 16);
    EXPECT_TRUE(testing_support::compareImages(separate, last));

    // The opaque wall under them: its own call, blending off, same picture.
    auto wall = make<eng::ImageNode>("wall.png");
    EXPECT_TRUE(wall->texture()->opaque());
    EXPECT_FALSE(a->texture()->opaque());
    wall->setPosition(Point(16, 16));
    stage->addChild(wall, -1);
    EXPECT_EQ(draw(stage).drawCalls, 2);
    // Where only the wall is (top left), and where a half-clear sprite
    // lies over it (blended over the wall as before).
    EXPECT_EQ(testing_support::pixel(last, 4, 4), (std::vector<int>{10, 120, 60, 255}));
    EXPECT_EQ(testing_support::pixel(last, 20, 20), (std::vector<int>{133, 60, 30, 255}));
    // A faded opaque picture blends as any other: half over the black clear.
    wall->setOpacity(128);
    draw(stage);
    EXPECT_NEAR(testing_support::pixel(last, 4, 4)[1], 60, 1);
}

TEST_F(DrawCost, AnUnreadablePageFallsBackToTheImagesOwnFile) {
    ASSERT_TRUE(eng::savePng(assets / "a.png", solidImage(16, 16, 255, 0, 0, 255)));
    ASSERT_TRUE(eng::savePng(assets / "b.png", solidImage(8, 8, 0, 0, 255, 100)));
    ASSERT_TRUE(art::writeAtlases(assets.path()).failed.empty());
    std::FILE* f = std::fopen((assets / "atlas/shared-0.png").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a png", f);
    std::fclose(f);
    testing_support::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(openGl(16, 16, eng::Extent(16, 16)));
    auto stage = make<eng::Stage>();
    auto s = sprite("b.png", Point(8, 8), *stage);
    EXPECT_FALSE(s->texture()->placeholder());
    EXPECT_EQ(s->texture()->page(), nullptr);
    EXPECT_EQ(s->contentSize().w, 8);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("atlas/shared-0.png"), std::string::npos) << log.warnings[0];
}

// A page whose file is not the size the index gives draws its images from
// the index's places all the same: one warning names it, however many of
// its images are asked for.
TEST_F(DrawCost, APageOfAnotherSizeThanTheIndexSaysIsOneWarning) {
    writePack({"atlas/p-0.png"},
              "page\tatlas/p-0.png\t16\t16\tpremultiplied\n"
              "image\ta.png\tatlas/p-0.png\t0\t0\t4\t4\topaque\n"
              "image\tb.png\tatlas/p-0.png\t4\t4\t4\t4\topaque\n");
    testing_support::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(openGl(16, 16, eng::Extent(16, 16)));
    auto stage = make<eng::Stage>();
    auto a = sprite("a.png", Point(4, 4), *stage);
    auto b = sprite("b.png", Point(12, 12), *stage);
    EXPECT_NE(a->texture()->page(), nullptr);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("atlas/p-0.png is 8 x 8, not the 16 x 16"), std::string::npos) << log.warnings[0];
}

// The same image on the pages of two scenes' atlases (one red, one blue, so
// the picture tells which page drew it).
void writeTwoScenePack(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "atlas");
    ASSERT_TRUE(eng::savePng((dir / "atlas/one-0.png").string(), solidImage(8, 8, 255, 0, 0, 255)));
    ASSERT_TRUE(eng::savePng((dir / "atlas/two-0.png").string(), solidImage(8, 8, 0, 0, 255, 255)));
    std::FILE* f = std::fopen((dir / "pack-index.txt").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(
        "page\tatlas/one-0.png\t8\t8\tpremultiplied\tone\tstart\n"
        "page\tatlas/two-0.png\t8\t8\tpremultiplied\ttwo\tlater\n"
        "image\tx.png\tatlas/one-0.png\t0\t0\t8\t8\topaque\n"
        "image\tx.png\tatlas/two-0.png\t0\t0\t8\t8\topaque\n",
        f);
    std::fclose(f);
}

TEST_F(DrawCost, AnImageOfSeveralScenesIsDrawnFromThePreferredScenesPage) {
    ASSERT_NO_FATAL_FAILURE(writeTwoScenePack(assets.path()));
    ASSERT_NO_FATAL_FAILURE(openGl(8, 8, eng::Extent(8, 8)));
    eng::GlTextureCache& cache = gl().glTextures();
    cache.setKeepBudget(0);
    const auto drawn = [&](const char* atlas) {
        cache.preferAtlas(atlas);
        auto stage = make<eng::Stage>();
        auto s = sprite("x.png", Point(4, 4), *stage);
        EXPECT_EQ(s->image(), "x.png");
        EXPECT_EQ(draw(stage).drawCalls, 1);
        return testing_support::pixel(last, 4, 4);
    };
    const std::vector<int> red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_EQ(drawn(""), red) << "no preference: the first listed";
    EXPECT_EQ(drawn("two"), blue);
    EXPECT_EQ(drawn("one"), red);
    EXPECT_EQ(drawn("three"), red) << "an atlas without the image: the first listed";
    // Both regions in one frame are two textures, two calls.
    {
        auto stage = make<eng::Stage>();
        cache.preferAtlas("one");
        auto a = sprite("x.png", Point(2, 4), *stage);
        cache.preferAtlas("two");
        auto b = sprite("x.png", Point(6, 4), *stage);
        EXPECT_NE(a->texture()->page(), b->texture()->page());
        EXPECT_EQ(draw(stage).drawCalls, 2);
        EXPECT_EQ(testing_support::pixel(last, 1, 4), red);
        EXPECT_EQ(testing_support::pixel(last, 7, 4), blue);
        // Another scene that has no copy takes the one already up.
        cache.preferAtlas("three");
        auto c = sprite("x.png", Point(4, 4), *stage);
        EXPECT_TRUE(c->texture()->page() == a->texture()->page() || c->texture()->page() == b->texture()->page());
        // Only the blue page up: it is taken rather than the first listed.
        stage->removeAllChildren();
        a = b = c = nullptr;
        eng::conductor().runStage(make<eng::Stage>());
        eng::conductor().frame(0);
        cache.preferAtlas("two");
        auto keep = make<eng::ImageNode>("x.png");
        cache.preferAtlas("three");
        EXPECT_EQ(make<eng::ImageNode>("x.png")->texture()->page(), keep->texture()->page());
    }
    // Preloading an atlas asks for its start pages only.
    const uint64_t before = cache.uploads();
    cache.preloadAtlas("two");
    cache.finishDecoding();
    for (int i = 0; i < 30; ++i) cache.pump(4);
    EXPECT_EQ(cache.uploads(), before);
    cache.preloadAtlas("one");
    cache.finishDecoding();
    for (int i = 0; i < 30; ++i) cache.pump(4);
    EXPECT_EQ(cache.uploads(), before + 1);
}

// A scene's atlas with a start page and two later ones, and another atlas.
TEST_F(DrawCost, EarlierChoicesOnAScenesLaterPagesArePreloadedWithItsStartPages) {
    ASSERT_NO_FATAL_FAILURE(
        writePack({"atlas/scene-0.png", "atlas/scene-1.png", "atlas/scene-2.png", "atlas/other-0.png"},
                  "page\tatlas/scene-0.png\t8\t8\tpremultiplied\tscene\tstart\n"
                  "page\tatlas/scene-1.png\t8\t8\tpremultiplied\tscene\tlater\n"
                  "page\tatlas/scene-2.png\t8\t8\tpremultiplied\tscene\tlater\n"
                  "page\tatlas/other-0.png\t8\t8\tpremultiplied\tother\tlater\n"
                  "image\tfirst.png\tatlas/scene-0.png\t0\t0\t8\t8\t-\n"
                  "image\tchosen.png\tatlas/scene-1.png\t0\t0\t8\t8\t-\n"
                  "image\tnot-chosen.png\tatlas/scene-2.png\t0\t0\t8\t8\t-\n"
                  "image\telsewhere.png\tatlas/other-0.png\t0\t0\t8\t8\t-\n"));
    ASSERT_NO_FATAL_FAILURE(openGl(8, 8, eng::Extent(8, 8)));
    eng::GlTextureCache& cache = gl().glTextures();
    const uint64_t before = cache.uploads();
    // Shown by the scene from its later page: that page comes too; what
    // other scenes show, or the pack does not know, brings nothing.
    cache.preloadAtlas("scene", {"chosen.png", "first.png", "elsewhere.png", "unknown.png"});
    cache.finishDecoding();
    for (int i = 0; i < 30; ++i) cache.pump(4);
    EXPECT_EQ(cache.uploads(), before + 2);
    auto stage = make<eng::Stage>();
    auto chosen = sprite("chosen.png", Point(4, 4), *stage);
    auto first = sprite("first.png", Point(4, 4), *stage);
    EXPECT_EQ(cache.uploads(), before + 2) << "both were up before the scene asked";
    EXPECT_NE(chosen->texture()->page(), first->texture()->page());
}

// The body is on each dress's later page, drawn in one run with the dress:
// the scene that shows dress 2 brings only its page, and draws the body from
// it too, whether or not the worker has finished that page when it asks.
TEST_F(DrawCost, WhatIsOnEveryCarriedPageComesFromTheCarriedOnesPage) {
    ASSERT_NO_FATAL_FAILURE(writePack({"atlas/scene-0.png", "atlas/scene-1.png", "atlas/scene-2.png"},
                                      "page\tatlas/scene-0.png\t8\t8\tpremultiplied\tscene\tstart\n"
                                      "page\tatlas/scene-1.png\t8\t8\tpremultiplied\tscene\tlater\n"
                                      "page\tatlas/scene-2.png\t8\t8\tpremultiplied\tscene\tlater\n"
                                      "image\tface.png\tatlas/scene-0.png\t0\t0\t8\t8\t-\n"
                                      "image\tbody.png\tatlas/scene-1.png\t0\t0\t4\t8\t-\n"
                                      "image\tdress1.png\tatlas/scene-1.png\t4\t0\t4\t8\t-\n"
                                      "image\tbody.png\tatlas/scene-2.png\t0\t0\t4\t8\t-\n"
                                      "image\tdress2.png\tatlas/scene-2.png\t4\t0\t4\t8\t-\n"));
    ASSERT_NO_FATAL_FAILURE(openGl(8, 8, eng::Extent(8, 8)));
    eng::GlTextureCache& cache = gl().glTextures();
    for (bool decoded : {false, true}) {
        SCOPED_TRACE(decoded ? "pages up before the scene" : "pages still on the worker");
        cache.preloadAtlas("scene", {"body.png", "dress2.png"});
        if (decoded) {
            cache.finishDecoding();
            for (int i = 0; i < 30; ++i) cache.pump(4);
        }
        auto stage = make<eng::Stage>();
        auto body = sprite("body.png", Point(2, 4), *stage);
        auto dress = sprite("dress2.png", Point(6, 4), *stage);
        EXPECT_EQ(body->texture()->page(), dress->texture()->page());
        EXPECT_EQ(body->texture()->page()->name(), "atlas/scene-2.png");
        cache.preloadAtlas("other");
    }
    // Another dress put on: the body follows it to its page, and the frame
    // is one call again.
    auto stage = make<eng::Stage>();
    auto body = sprite("body.png", Point(2, 4), *stage);
    auto dress = sprite("dress1.png", Point(6, 4), *stage);
    dress->setImage("dress2.png");
    body->setImageBeside("body.png", *dress);
    EXPECT_EQ(body->texture()->page(), dress->texture()->page());
    EXPECT_EQ(draw(stage).drawCalls, 1);
}

// The same pixels on two scenes' pages are one file and, up, one texture.
TEST_F(DrawCost, PagesThatShareAFileShareItsTexture) {
    ASSERT_NO_FATAL_FAILURE(writePack({"atlas/one-0.png"},
                                      "page\tatlas/one-0.png\t8\t8\tpremultiplied\tone\tstart\n"
                                      "page\tatlas/two-0.png\t8\t8\tpremultiplied\ttwo\tstart\tatlas/one-0.png\n"
                                      "image\tx.png\tatlas/one-0.png\t0\t0\t8\t8\t-\n"
                                      "image\tx.png\tatlas/two-0.png\t0\t0\t8\t8\t-\n"));
    ASSERT_NO_FATAL_FAILURE(openGl(8, 8, eng::Extent(8, 8)));
    eng::GlTextureCache& cache = gl().glTextures();
    testing_support::LogCapture log;
    cache.preferAtlas("one");
    auto a = make<eng::ImageNode>("x.png");
    cache.preferAtlas("two");
    auto b = make<eng::ImageNode>("x.png");
    ASSERT_NE(a->texture()->page(), nullptr);
    ASSERT_NE(b->texture()->page(), nullptr);
    EXPECT_EQ(a->texture()->page()->handle(), b->texture()->page()->handle());
    EXPECT_EQ(cache.liveList().size(), 1u);
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
}

// A loading screen waits about two seconds: the regions of its scene's
// start pages are made then, not one by one as the scene is built.
TEST_F(DrawCost, RegionsOfAScenesStartPagesAreMadeBeforeTheSceneAsks) {
    ASSERT_NO_FATAL_FAILURE(writePack({"atlas/scene-0.png", "atlas/scene-1.png", "atlas/other-0.png"},
                                      "page\tatlas/scene-0.png\t8\t8\tpremultiplied\tscene\tstart\n"
                                      "page\tatlas/scene-1.png\t8\t8\tpremultiplied\tscene\tlater\n"
                                      "page\tatlas/other-0.png\t8\t8\tpremultiplied\tother\tstart\n"
                                      "image\ta.png\tatlas/scene-0.png\t0\t0\t4\t8\t-\n"
                                      "image\tb.png\tatlas/scene-0.png\t4\t0\t4\t4\t-\n"
                                      "image\tunused.png\tatlas/scene-0.png\t4\t4\t4\t4\t-\n"
                                      "image\tlater.png\tatlas/scene-1.png\t0\t0\t8\t8\t-\n"
                                      "image\ta.png\tatlas/other-0.png\t0\t0\t4\t8\t-\n"));
    ASSERT_NO_FATAL_FAILURE(openGl(8, 8, eng::Extent(8, 8)));
    eng::GlTextureCache& cache = gl().glTextures();
    cache.preloadAtlas("scene");
    cache.finishDecoding();
    for (int i = 0; i < 30; ++i) cache.pump(4);
    const int live = cache.liveCount();
    auto stage = make<eng::Stage>();
    auto a = sprite("a.png", Point(2, 4), *stage);
    auto b = sprite("b.png", Point(6, 2), *stage);
    EXPECT_EQ(cache.liveCount(), live) << "both were made ahead";
    ASSERT_TRUE(a->texture()->page());
    EXPECT_EQ(a->texture()->page(), b->texture()->page());
    EXPECT_EQ(a->texture()->width(), 4);
    EXPECT_EQ(b->texture()->height(), 4);
    EXPECT_EQ(draw(stage).drawCalls, 1);
    EXPECT_EQ(testing_support::pixel(last, 2, 4), (std::vector<int>{0, 0, 255, 255}));
    // A later page's image is made when asked for.
    auto later = sprite("later.png", Point(4, 4), *stage);
    EXPECT_GT(cache.liveCount(), live);
    // The next scene's preload lets go of what this one never took.
    const int shown = cache.liveCount();
    cache.preloadAtlas("other");
    EXPECT_EQ(cache.liveCount(), shown - 1);
    EXPECT_EQ(a->texture()->width(), 4) << "what the scene shows stays";
}

struct IndexCase {
    const char* text;
    bool ok;
    const char* why;  // part of the error
};

TEST(PackIndexParse, RecordsAndTheirFaults) {
    const char* good =
        "# comment\n"
        "page\tatlas/x-0.png\t64\t32\tpremultiplied\n"
        "image\tPhoto Next.png\tatlas/x-0.png\t2\t2\t20\t10\t-\n"
        "image\tbg.png\t-\t0\t0\t768\t1024\topaque\r\n"
        "image\tsky.png\t-\t0\t0\t768\t1024\topaque\n"
        "format\tbg.png\tetc1\tbg blocks.pkm\n"
        "format\tsky.png\trgb565\t-\n";
    eng::PackIndex index;
    std::string error;
    ASSERT_TRUE(index.parse(good, &error)) << error;
    const eng::PackImage* photo = index.image("Photo Next.png");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->page, "atlas/x-0.png");
    EXPECT_EQ(photo->x, 2);
    EXPECT_EQ(photo->width, 20);
    EXPECT_FALSE(photo->opaque);
    ASSERT_NE(index.image("bg.png"), nullptr);
    EXPECT_TRUE(index.image("bg.png")->opaque);
    EXPECT_TRUE(index.image("bg.png")->page.empty());
    EXPECT_TRUE(index.page("atlas/x-0.png")->premultiplied);
    ASSERT_NE(index.format("bg.png"), nullptr);
    EXPECT_EQ(index.format("bg.png")->format, eng::TextureFormat::Etc1);
    EXPECT_EQ(index.format("bg.png")->file, "bg blocks.pkm");
    ASSERT_NE(index.format("sky.png"), nullptr);
    EXPECT_EQ(index.format("sky.png")->format, eng::TextureFormat::Rgb565);
    EXPECT_EQ(index.format("sky.png")->file, "");
    EXPECT_EQ(index.format("Photo Next.png"), nullptr);

    // Pages of scenes' atlases; an image shown by two scenes has a place on each.
    ASSERT_TRUE(
        index.parse("page\tatlas/a-0.png\t64\t32\tpremultiplied\ta\tstart\n"
                    "page\tatlas/a-1.png\t64\t32\tpremultiplied\ta\tlater\n"
                    "page\tatlas/b-0.png\t64\t32\tpremultiplied\tb\tstart\n"
                    "page\tatlas/b-1.png\t64\t32\tpremultiplied\tb\tlater\tatlas/a-1.png\n"
                    "image\tbutton.png\tatlas/b-0.png\t4\t4\t8\t8\t-\n"
                    "image\tbutton.png\tatlas/a-0.png\t2\t2\t8\t8\t-\n"
                    "image\tbg.png\t-\t0\t0\t768\t1024\topaque\n"
                    "opens\ta\tbg.png\n",
                    &error))
        << error;
    ASSERT_NE(index.places("button.png"), nullptr);
    ASSERT_EQ(index.places("button.png")->size(), 2u);
    EXPECT_EQ(index.image("button.png")->page, "atlas/b-0.png");
    EXPECT_EQ(index.page("atlas/a-1.png")->atlas, "a");
    EXPECT_FALSE(index.page("atlas/a-1.png")->start);
    EXPECT_EQ(index.pagesOf("a", true), std::vector<std::string>{"atlas/a-0.png"});
    EXPECT_EQ(index.pagesOf("a", false), (std::vector<std::string>{"atlas/a-0.png", "atlas/a-1.png"}));
    EXPECT_EQ(index.filesOf("a"), std::vector<std::string>{"bg.png"});
    // A page of the same pixels as another names that one's file.
    EXPECT_EQ(index.fileOf("atlas/b-1.png"), "atlas/a-1.png");
    EXPECT_EQ(index.page("atlas/b-1.png")->atlas, "b");
    EXPECT_EQ(index.fileOf("atlas/a-1.png"), "atlas/a-1.png");
    EXPECT_EQ(index.fileOf("unlisted.png"), "unlisted.png");
    EXPECT_TRUE(index.filesOf("b").empty());
    EXPECT_EQ(index.place("button.png", "a", nullptr)->x, 2);
    EXPECT_EQ(index.place("button.png", "c", nullptr)->x, 4);
    EXPECT_EQ(index.place("button.png", "c", [](const std::string& p) { return p == "atlas/a-0.png"; })->x, 2);

    // An image stored at half its size less its clear border: the region
    // texture keeps the full size and says where its stored pixels lie,
    // in its units with y up.
    ASSERT_TRUE(
        index.parse("page\tp.png\t16\t16\tpremultiplied\n"
                    "image\tcut.png\tp.png\t4\t2\t40\t20\t-\t1\t2\t6\t5\t20\t10\n",
                    &error))
        << error;
    const eng::PackImage* cut = index.image("cut.png");
    ASSERT_NE(cut, nullptr);
    EXPECT_FALSE(cut->wholeRegion());
    const Ref<eng::Texture> region =
        eng::makeRegion("cut.png", *cut, *index.page("p.png"), make<eng::Texture>("p.png", 16, 16));
    EXPECT_EQ(region->width(), 40);
    EXPECT_EQ(region->height(), 20);
    const eng::Rect stored = region->stored();
    EXPECT_FLOAT_EQ(stored.minX(), 2);
    EXPECT_FLOAT_EQ(stored.minY(), 6);  // rows 2 to 6 of 10 from the top: 3 to 8 from the bottom, doubled
    EXPECT_FLOAT_EQ(stored.size.w, 12);
    EXPECT_FLOAT_EQ(stored.size.h, 10);
    EXPECT_FLOAT_EQ(region->uv().minX(), 4.f / 16);
    EXPECT_FLOAT_EQ(region->uv().size.w, 6.f / 16);
    EXPECT_FLOAT_EQ(region->uv().size.h, 5.f / 16);

    const IndexCase bad[] = {
        {"page\tp.png\t64\t32\n", false, "line 1"},
        {"page\tp.png\t0\t32\tstraight\n", false, "line 1"},
        {"page\tp.png\t8\t8\tstraight\tscene\tsoon\n", false, "line 1"},
        {"page\tp.png\t8\t8\tstraight\tscene\tlater\t\n", false, "line 1"},
        {"\nimage\ta.png\t-\t0\t0\t4\t4\tshiny\n", false, "line 2"},
        {"image\ta.png\tp.png\t0\t0\t4\t4\t-\n", false, "unlisted page"},
        {"page\tp.png\t8\t8\tstraight\nimage\ta.png\tp.png\t6\t0\t4\t4\t-\n", false, "past the edge"},
        // A stored part must lie within its stored size, and a file of its
        // own is stored whole.
        {"page\tp.png\t8\t8\tstraight\nimage\ta.png\tp.png\t0\t0\t8\t8\t-\t2\t0\t3\t4\t4\t4\n", false, "line 2"},
        {"page\tp.png\t8\t8\tstraight\nimage\ta.png\tp.png\t0\t0\t8\t8\t-\t0\t0\t4\t4\t4\n", false, "line 2"},
        {"image\ta.png\t-\t0\t0\t8\t8\t-\t0\t0\t4\t4\t4\t4\n", false, "line 1"},
        {"page\tp.png\t8\t8\tstraight\nimage\ta.png\tp.png\t6\t0\t8\t8\t-\t1\t1\t3\t2\t4\t4\n", false, "past the edge"},
        {"sprite\ta.png\n", false, "unknown record"},
        {"opens\ta\n", false, "line 1"},
        {"image\tb.png\t-\t0\t0\t4\t4\topaque\nformat\tb.png\tetc2\tb.pkm\n", false, "line 2"},
        {"image\tb.png\t-\t0\t0\t4\t4\topaque\nformat\tb.png\tetc1\t-\n", false, "line 2"},
        {"image\tb.png\t-\t0\t0\t4\t4\topaque\nformat\tb.png\trgb565\tb.pkm\n", false, "line 2"},
        {"image\tb.png\t-\t0\t0\t4\t4\topaque\nformat\tb.png\trgb565\n", false, "line 2"},
        // Alpha, a page or no image at all: nothing a 565 or ETC1 texture could hold.
        {"image\tb.png\t-\t0\t0\t4\t4\t-\nformat\tb.png\trgb565\t-\n", false, "no opaque image of its own"},
        {"page\tp.png\t8\t8\tstraight\nimage\tb.png\tp.png\t0\t0\t4\t4\topaque\nformat\tb.png\trgb565\t-\n", false,
         "no opaque image of its own"},
        {"format\tghost.png\tetc1\tghost.pkm\n", false, "no opaque image of its own"},
    };
    for (const IndexCase& c : bad) {
        eng::PackIndex i;
        std::string why;
        EXPECT_EQ(i.parse(c.text, &why), c.ok) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " -> " << why;
        EXPECT_TRUE(i.empty());
    }
}

}  // namespace

namespace {

using eng::make;
using testing_support::solidImage;

class AheadTest : public testing_support::HeadlessGlTest {
protected:
    eng::GlTextureCache& cache() { return gl().glTextures(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::conductor().frame(1.0 / 60);
    }
    // A scene of just these images, made and drawn once.
    static void show(std::initializer_list<const char*> images) {
        auto stage = make<eng::Stage>();
        for (const char* image : images) stage->addChild(make<eng::ImageNode>(image));
        eng::conductor().runStage(stage);
        eng::conductor().frame(0);
    }
    // Four 64 x 64 images (16 KiB each) under a budget that keeps two; the
    // first two shown by a scene, which then goes.
    void twoShownTwoNot(const std::array<const char*, 4>& names) {
        for (const char* name : names) ASSERT_TRUE(eng::savePng(assets / name, solidImage(64, 64, 9, 9, 9, 255)));
        ASSERT_NO_FATAL_FAILURE(openGl(16, 16, eng::Extent(16, 16)));
        cache().setKeepBudget(2 * 16384);
        show({names[0], names[1]});
        show({});
    }
};

TEST_F(AheadTest, ImagesAskedForAheadAreUpWithinTheirFramesAndLookTheSame) {
    ASSERT_TRUE(eng::savePng(assets / "a.png", solidImage(16, 16, 255, 0, 0, 128)));
    ASSERT_TRUE(eng::savePng(assets / "b.png", solidImage(8, 8, 0, 0, 255, 255)));
    ASSERT_NO_FATAL_FAILURE(openGl(16, 16, eng::Extent(16, 16)));
    eng::Image sync;
    {
        auto stage = make<eng::Stage>();
        auto s = make<eng::ImageNode>("a.png");
        s->setPosition(8, 8);
        stage->addChild(s);
        eng::conductor().runStage(stage);
        eng::conductor().frame(0);
        sync = frame();
    }
    eng::conductor().runStage(make<eng::Stage>());
    cache().setKeepBudget(0);  // a.png is gone again
    frames(1);
    ASSERT_EQ(cache().liveCount(), 0);

    const uint64_t before = cache().uploads();
    cache().preload({"a.png", "b.png"});
    cache().finishDecoding();
    frames(4);
    EXPECT_EQ(cache().uploads(), before + 2);
    // The scene that comes now uploads nothing.
    auto stage = make<eng::Stage>();
    auto s = make<eng::ImageNode>("a.png");
    s->setPosition(8, 8);
    stage->addChild(s);
    eng::conductor().runStage(stage);
    eng::conductor().frame(0);
    EXPECT_EQ(cache().uploads(), before + 2);
    EXPECT_TRUE(testing_support::compareImages(sync, frame()));
}

// 1024 x 1024 is 4 MiB: more than a frame's share, so it goes up in bands.
// Every row differs, and part of it is translucent (premultiplied on the way).
eng::Image rowsApart() {
    eng::Image img;
    img.width = img.height = 1024;
    img.rgba.reserve(size_t{1024} * 1024 * 4);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) {
            const uint8_t px[4] = {static_cast<uint8_t>(y), static_cast<uint8_t>(y >> 2), static_cast<uint8_t>(x),
                                   static_cast<uint8_t>(x < 512 ? 255 : 160)};
            img.rgba.insert(img.rgba.end(), px, px + 4);
        }
    return img;
}

TEST_F(AheadTest, ALargeImageAskedForAheadGoesUpInBandsWithinTheFramesShareAndLooksTheSame) {
    ASSERT_TRUE(eng::savePng(assets / "big.png", rowsApart()));
    ASSERT_NO_FATAL_FAILURE(openGl(64, 64, eng::Extent(1024, 1024)));
    const auto show = [&] {
        auto stage = make<eng::Stage>();
        auto s = make<eng::ImageNode>("big.png");
        s->setPosition(512, 512);
        stage->addChild(s);
        eng::conductor().runStage(stage);
        eng::conductor().frame(0);
        return frame();
    };
    const auto away = [&] {
        eng::conductor().runStage(make<eng::Stage>());
        cache().setKeepBudget(0);
        frames(1);
        ASSERT_EQ(cache().liveCount(), 0);
        cache().setKeepBudget(int64_t{48} << 20);
    };
    const eng::Image sync = show();  // read and sent all at once
    ASSERT_NO_FATAL_FAILURE(away());

    // Left to the frames: a share each, handed out only when whole.
    uint64_t before = cache().uploads();
    cache().preload({"big.png"});
    cache().finishDecoding();
    int framesTaken = 0;
    while (cache().uploads() == before && framesTaken < 100) {
        const uint64_t bytes = cache().uploadedBytes();
        frames(1);
        ++framesTaken;
        EXPECT_LE(cache().uploadedBytes() - bytes, static_cast<uint64_t>(eng::GlTextureCache::kUploadBytesPerFrame));
        if (cache().uploads() == before) {
            EXPECT_EQ(cache().liveCount(), 0) << "handed out half sent";
        }
    }
    EXPECT_GE(framesTaken, 2);
    EXPECT_EQ(cache().uploads(), before + 1);
    EXPECT_TRUE(testing_support::compareImages(sync, show(), {0, 0}));
    EXPECT_EQ(cache().uploads(), before + 1) << "the scene found it up";
    ASSERT_NO_FATAL_FAILURE(away());

    // Needed after its first band: the rest is sent at once, never drawn half sent.
    before = cache().uploads();
    cache().preload({"big.png"});
    cache().finishDecoding();
    frames(1);
    ASSERT_EQ(cache().uploads(), before);
    EXPECT_TRUE(testing_support::compareImages(sync, show(), {0, 0}));
    EXPECT_EQ(cache().uploads(), before + 1);
    ASSERT_NO_FATAL_FAILURE(away());

    // The context lost halfway: the bands start again in the new one.
    before = cache().uploads();
    cache().preload({"big.png"});
    cache().finishDecoding();
    frames(1);
    ASSERT_TRUE(platform->loseContext());
    frames(10);
    EXPECT_EQ(cache().uploads(), before + 1);
    EXPECT_TRUE(testing_support::compareImages(sync, show(), {0, 0}));
}

TEST_F(AheadTest, ImagesKeptFromAnEarlierSceneStayUpWhenTheNextSceneNeedsMoreThanTheBudget) {
    ASSERT_NO_FATAL_FAILURE(twoShownTwoNot({"a.png", "b.png", "c.png", "d.png"}));  // a and b are only kept now
    const uint64_t before = cache().uploads();
    cache().preload({"a.png", "b.png", "c.png", "d.png"});
    cache().finishDecoding();
    frames(4);
    EXPECT_EQ(cache().uploads(), before + 2);
    // Taking c and d first must not push a and b out before they are taken.
    show({"c.png", "d.png", "a.png", "b.png"});
    EXPECT_EQ(cache().uploads(), before + 2);
}

TEST_F(AheadTest, RoomForImagesUploadedAheadIsMadeBeforeTheirSceneComes) {
    ASSERT_NO_FATAL_FAILURE(twoShownTwoNot({"p.png", "q.png", "r.png", "s.png"}));
    ASSERT_EQ(cache().liveCount(), 2);
    const uint64_t before = cache().uploads();
    cache().preload({"r.png", "s.png"});
    cache().finishDecoding();
    frames(4);
    EXPECT_EQ(cache().uploads(), before + 2);
    // p and q went while r and s waited for their scene, which frees nothing.
    EXPECT_EQ(cache().liveCount(), 2);
    show({"r.png", "s.png"});
    EXPECT_EQ(cache().liveCount(), 2);
    EXPECT_EQ(cache().uploads(), before + 2);
}

TEST_F(AheadTest, AMissingOrBrokenImageAskedForAheadStillWarnsOnceWithAPlaceholder) {
    ASSERT_TRUE(eng::savePng(assets / "good.png", solidImage(8, 8, 0, 255, 0, 255)));
    {
        std::FILE* f = std::fopen((assets / "broken.png").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("\x89PNG\r\n\x1a\nnot really", f);
        std::fclose(f);
    }
    testing_support::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(openGl(16, 16, eng::Extent(16, 16)));
    cache().preload({"missing.png", "broken.png", "good.png"});
    // Asked for before the decoding is through, and after.
    eng::Ref<eng::Texture> broken = cache().get("broken.png");
    cache().finishDecoding();
    frames(4);
    eng::Ref<eng::Texture> missing = cache().get("missing.png");
    eng::Ref<eng::Texture> good = cache().get("good.png");
    EXPECT_TRUE(missing->placeholder());
    EXPECT_TRUE(broken->placeholder());
    EXPECT_FALSE(good->placeholder());
    EXPECT_EQ(missing->width(), eng::GlTextureCache::kPlaceholderSize);
    EXPECT_EQ(cache().get("missing.png").get(), missing.get());
    ASSERT_EQ(log.warnings.size(), 2u);
    EXPECT_NE(log.warnings[0].find("broken.png"), std::string::npos) << log.warnings[0];
    EXPECT_NE(log.warnings[1].find("missing.png"), std::string::npos) << log.warnings[1];
}

TEST_F(AheadTest, ReleasedTexturesAreKeptWithinTheBudgetLeastRecentlyUsedFirst) {
    // 64 x 64 x 4 = 16 KiB each.
    for (const char* name : {"p.png", "q.png", "r.png"})
        ASSERT_TRUE(eng::savePng(assets / name, solidImage(64, 64, 9, 9, 9, 255)));
    ASSERT_NO_FATAL_FAILURE(openGl(16, 16, eng::Extent(16, 16)));
    cache().setKeepBudget(2 * 16384);
    const uint64_t start = cache().uploads();
    cache().get("p.png");
    cache().get("q.png");
    EXPECT_EQ(cache().liveBytes(), 2 * 16384);
    cache().get("p.png");  // p is now the most recent
    EXPECT_EQ(cache().uploads(), start + 2);
    cache().get("r.png");  // q goes
    EXPECT_EQ(cache().liveBytes(), 2 * 16384);
    cache().get("p.png");
    EXPECT_EQ(cache().uploads(), start + 3);
    cache().get("q.png");
    EXPECT_EQ(cache().uploads(), start + 4);
    cache().setKeepBudget(0);
    EXPECT_EQ(cache().liveCount(), 0);
}

}  // namespace
