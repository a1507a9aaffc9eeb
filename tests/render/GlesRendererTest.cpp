// The GL renderer headless: what is drawn is what is read back (upright,
// straight alpha), frames and offscreen captures agree, and batching puts
// consecutive quads of one texture and blend into one draw call.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"
#include "tests/harness/GoldenImage.h"
#include "tests/harness/HeadlessGl.h"

namespace {

using eng::BlendFunc;
using eng::Rect;
using testing_support::pixel;

// Draws solid rectangles (node space) or textured ones, as given.
class QuadsNode : public eng::SceneNode {
public:
    // Left null, texture means a solid quad. It is a plain pointer that owns nothing, so a test
    // passing one holds its own Ref for as long as the stage may draw.
    struct Item {
        Rect rect;
        uint8_t r, g, b, a;
        eng::Texture* texture = nullptr;
        BlendFunc blend = BlendFunc();
    };
    std::vector<Item> items;
    // Submits one quad per item, in list order and with the whole texture mapped onto it, which
    // lets the batching tests predict draw calls and vertices from the list alone. The two unnamed
    // arguments are ignored: colour and alpha come from the item.
    void draw(eng::DrawList& out, const eng::Affine& world, uint8_t, eng::Rgb) override {
        for (const Item& i : items) {
            out.quad(i.texture, world, i.rect, Rect(0, 0, 1, 1), i.r, i.g, i.b, i.a, i.blend);
        }
    }
};

// A stage of `design` size whose only child draws `items`.
eng::Ref<eng::Stage> stageWith(std::vector<QuadsNode::Item> items) {
    auto stage = eng::make<eng::Stage>();
    auto node = eng::make<QuadsNode>();
    node->items = std::move(items);
    node->setAnchor(eng::Point(0, 0));
    stage->addChild(node);
    return stage;
}

// There is no SetUp here because the sizes differ, so each test calls openGl first.
// ASSERT_NO_FATAL_FAILURE is what ends the test when that fails, since an ASSERT inside a helper
// leaves only the helper.
class GlesRendererTest : public testing_support::HeadlessGlTest {};

TEST_F(GlesRendererTest, WhatIsDrawnReadsBackUprightFromFramesAndTargets) {
    // Frames 16 x 12 pixels over an 8 x 6 design: the mapping scales by 2.
    ASSERT_NO_FATAL_FAILURE(openGl(16, 12, eng::Extent(8, 6)));
    // Node space has y pointing up while image row 0 is the top, so the rectangle from y = 3 to 6
    // must land in the first rows read back.
    auto stage = stageWith({{Rect(0, 3, 8, 3), 255, 0, 0, 255},    // top half red
                            {Rect(0, 0, 8, 3), 0, 0, 255, 255}});  // bottom half blue
    eng::conductor().runStage(stage);
    eng::conductor().frame(0);

    // One pixel per design unit, half the frame's scale, so the same checks run at two sizes.
    auto target = platform->renderer().createTarget(8, 6);
    target->begin();
    target->draw(eng::treeDrawing(stage.get(), eng::Extent(8, 6)));
    target->end();

    struct Read {
        const char* what;
        eng::Image image;
    };
    const Read reads[] = {{"frame", frame()}, {"target", target->read()}};
    for (const Read& r : reads) {
        // An empty image would make the row h / 2 - 1 below negative, so stop before reading
        // pixels.
        ASSERT_GT(r.image.height, 0) << r.what;
        const int w = r.image.width, h = r.image.height;
        EXPECT_EQ(pixel(r.image, 0, 0), (std::vector<int>{255, 0, 0, 255})) << r.what;
        // The rows on either side of the colour change: 5 and 6 in the 12-row frame, 2 and 3 in
        // the 6-row target.
        EXPECT_EQ(pixel(r.image, w - 1, h / 2 - 1), (std::vector<int>{255, 0, 0, 255})) << r.what;
        EXPECT_EQ(pixel(r.image, 0, h / 2), (std::vector<int>{0, 0, 255, 255})) << r.what;
        EXPECT_EQ(pixel(r.image, w - 1, h - 1), (std::vector<int>{0, 0, 255, 255})) << r.what;
    }
}

TEST_F(GlesRendererTest, TranslucentColoursAndTexturesReadBackStraight) {
    ASSERT_NO_FATAL_FAILURE(openGl(4, 4, eng::Extent(4, 4)));
    eng::Ref<eng::Texture> translucent =
        platform->renderer().textures().fromImage("translucent", testing_support::solidImage(2, 2, 200, 100, 50, 128));
    struct Case {
        const char* what;
        QuadsNode::Item item;
    };
    // Both cases should give the same pixel: the first carries the colour in its vertices, the
    // second in the texels, with white vertices that leave them unchanged.
    const Case cases[] = {
        {"vertex colour", {Rect(0, 0, 4, 4), 200, 100, 50, 128}},
        {"texture", {Rect(0, 0, 4, 4), 255, 255, 255, 255, translucent.get()}},
    };
    for (const Case& c : cases) {
        auto stage = stageWith({c.item});
        auto target = platform->renderer().createTarget(4, 4);
        // Over a fully transparent background, colours left multiplied by alpha would show: 200
        // would read as about 200 * 128 / 255 = 100.
        target->begin(eng::Rgba(0, 0, 0, 0));
        target->draw(eng::treeDrawing(stage.get(), eng::Extent(4, 4)));
        target->end();
        const eng::Image read = target->read();
        const std::vector<int> p = pixel(read, 1, 1);
        // The slack covers 8-bit rounding: 200 multiplied by alpha 128 is stored as 100, and
        // dividing again gives 199.
        EXPECT_NEAR(p[0], 200, 2) << c.what;
        EXPECT_NEAR(p[1], 100, 2) << c.what;
        EXPECT_NEAR(p[2], 50, 2) << c.what;
        EXPECT_NEAR(p[3], 128, 1) << c.what;
        // Saved as a PNG, the capture keeps its alpha.
        ASSERT_TRUE(eng::savePng(assets / "capture.png", read)) << c.what;
        eng::Image saved;
        ASSERT_TRUE(eng::loadPng(assets / "capture.png", saved)) << c.what;
        EXPECT_TRUE(testing_support::compareImages(read, saved, {0, 0})) << c.what;
    }
}

TEST_F(GlesRendererTest, AFrameAndACaptureOfTheSameStageAreIdentical) {
    ASSERT_NO_FATAL_FAILURE(openGl(24, 32, eng::Extent(48, 64)));
    eng::Ref<eng::Texture> t =
        platform->renderer().textures().fromImage("half", testing_support::solidImage(3, 3, 10, 200, 90, 160));
    auto stage = stageWith({{Rect(0, 0, 48, 64), 20, 40, 60, 255},
                            {Rect(5, 7, 30, 20), 255, 128, 0, 200},
                            {Rect(11, 13, 25, 37), 255, 255, 255, 255, t.get()}});
    // The node holding all three quads turns, so their edges run slanted across the pixels and
    // corners of the view stay uncovered.
    stage->children()[0]->setRotation(10);
    eng::conductor().runStage(stage);
    eng::conductor().frame(0);
    const eng::Image shown = frame();
    // The same pixel size and design extent as the frame, so both map the stage alike.
    auto target = platform->renderer().createTarget(24, 32);
    // The clear colour shows in the uncovered corners, so it has to match the frame's background.
    target->begin(eng::Rgba(0, 0, 0, 1));
    target->draw(eng::treeDrawing(stage.get(), eng::Extent(48, 64)));
    target->end();
    EXPECT_TRUE(testing_support::compareImages(shown, target->read(), {0, 0}));
}

TEST_F(GlesRendererTest, ConsecutiveQuadsOfOneTextureAndBlendShareADrawCall) {
    ASSERT_NO_FATAL_FAILURE(openGl(4, 4, eng::Extent(4, 4)));
    eng::TextureCache& cache = platform->renderer().textures();
    eng::Ref<eng::Texture> a = cache.fromImage("a", testing_support::solidImage(1, 1, 255, 0, 0, 255));
    eng::Ref<eng::Texture> b = cache.fromImage("b", testing_support::solidImage(1, 1, 0, 255, 0, 255));
    const BlendFunc normal, additive{770, 1};
    const Rect r(0, 0, 1, 1);
    struct Case {
        const char* what;
        std::vector<QuadsNode::Item> items;
        int drawCalls;
    };
    // Vertex colour does not break a batch, but a change of texture or blend does. Returning to an
    // earlier texture starts another call, so a, b, a costs 3 and not 2: merging the two a quads
    // would change the drawing order.
    const Case cases[] = {
        {"nothing", {}, 0},
        {"one texture",
         {{r, 255, 255, 255, 255, a.get()}, {r, 9, 9, 9, 9, a.get()}, {r, 255, 255, 255, 255, a.get()}},
         1},
        {"interleaved",
         {{r, 255, 255, 255, 255, a.get()}, {r, 255, 255, 255, 255, b.get()}, {r, 255, 255, 255, 255, a.get()}},
         3},
        {"solid quads together", {{r, 1, 2, 3, 255}, {r, 4, 5, 6, 255}, {r, 255, 255, 255, 255, a.get()}}, 2},
        {"blend change",
         {{r, 255, 255, 255, 255, a.get(), normal},
          {r, 255, 255, 255, 255, a.get(), additive},
          {r, 255, 255, 255, 255, a.get(), normal}},
         3},
    };
    for (const Case& c : cases) {
        // The change applies at the end of the frame, before the drawing.
        if (eng::conductor().runningStage())
            eng::conductor().replaceStage(stageWith(c.items));
        else
            eng::conductor().runStage(stageWith(c.items));
        eng::conductor().frame(0);
        platform->present();
        EXPECT_EQ(platform->renderer().lastFrame().drawCalls, c.drawCalls) << c.what;
        // Four vertices per quad, however the quads are batched; the empty stage gives 0.
        EXPECT_EQ(platform->renderer().lastFrame().vertices, static_cast<int>(c.items.size()) * 4) << c.what;
    }
}

TEST_F(GlesRendererTest, ABatchBeyondSixteenBitIndicesIsSplitAndDrawnWhole) {
    ASSERT_NO_FATAL_FAILURE(openGl(4, 4, eng::Extent(4, 4)));
    // 16384 quads fill the indices of one call; a red quad after them goes
    // into a second call and must still land where it belongs. The filler
    // lies in the view (quads outside it are never submitted) and is clear.
    std::vector<QuadsNode::Item> items(16384, QuadsNode::Item{Rect(0, 0, 1, 1), 0, 0, 0, 0});
    // The filler uses 16384 * 4 = 65536 vertices, numbered 0 to 65535, all that 16 bits can
    // address. This quad would start at 65536, which wraps to 0. It has the filler's null texture
    // and default blend, so only the index limit can split the batch.
    items.push_back({Rect(0, 0, 4, 4), 255, 0, 0, 255});
    eng::conductor().runStage(stageWith(items));
    eng::conductor().frame(0);
    const eng::Image img = frame();
    EXPECT_EQ(platform->renderer().lastFrame().drawCalls, 2);
    // This pixel lies outside the 1 x 1 filler, so it is red only if the last quad was drawn with
    // its own vertices.
    EXPECT_EQ(pixel(img, 2, 2), (std::vector<int>{255, 0, 0, 255}));
}

}  // namespace
