// A lost GL context, as a phone loses it in the background: after the
// headless platform destroys its context and makes a new one, every kind of
// texture (a file with straight alpha, an image made in memory, the missing
// image's placeholder), the offscreen targets alive and the shader and
// buffers are made again, and the next frame is the one before.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"
#include "tests/harness/GoldenImage.h"
#include "tests/harness/HeadlessGl.h"

namespace {

using eng::Rect;

class TexturedQuads : public eng::SceneNode {
public:
    struct Item {
        Rect rect;
        eng::Ref<eng::Texture> texture;
        uint8_t alpha = 255;
    };
    std::vector<Item> items;
    void draw(eng::DrawList& out, const eng::Affine& world, uint8_t, eng::Rgb) override {
        for (const Item& i : items)
            out.quad(i.texture.get(), world, i.rect, Rect(0, 0, 1, 1), 255, 255, 255, i.alpha, eng::BlendFunc());
    }
};

// Four colours in the four corners, translucent at the bottom.
eng::Image quarters() {
    eng::Image img;
    img.width = img.height = 4;
    const uint8_t colours[4][4] = {{250, 20, 20, 255}, {20, 250, 20, 255}, {20, 20, 250, 120}, {250, 250, 20, 60}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const uint8_t* c = colours[(y / 2) * 2 + x / 2];
            img.rgba.insert(img.rgba.end(), c, c + 4);
        }
    return img;
}

class ContextLossTest : public testing_support::HeadlessGlTest {};

TEST_F(ContextLossTest, TexturesTargetsAndTheShaderComeBackAndTheFrameIsTheSame) {
    ASSERT_NO_FATAL_FAILURE(openGl(64, 48, eng::Extent(64, 48)));
    ASSERT_TRUE(eng::savePng(assets / "quarters.png", quarters()));
    testing_support::LogCapture log;
    eng::TextureCache& cache = platform->renderer().textures();
    auto node = eng::make<TexturedQuads>();
    node->setAnchor(eng::Point(0, 0));
    node->items = {
        {Rect(0, 0, 64, 48), nullptr, 255},                    // solid: the white texture
        {Rect(2, 2, 28, 20), cache.get("quarters.png"), 255},  // a file, straight alpha
        {Rect(34, 2, 28, 20), cache.fromImage("label", testing_support::solidImage(3, 2, 30, 90, 200, 140)), 200},
        {Rect(2, 26, 28, 20), cache.get("missing.png"), 255},              // the placeholder
        {Rect(34, 26, 20, 20), cache.fromImage("made", quarters()), 255},  // in memory
    };
    node->setColor(eng::Rgb(200, 120, 60));
    auto stage = eng::make<eng::Stage>();
    stage->addChild(node);
    eng::conductor().runStage(stage);
    eng::conductor().frame(0);

    auto target = platform->renderer().createTarget(32, 24);
    auto capture = [&] {
        target->begin(eng::Rgba(0, 0, 0, 0));
        target->draw(eng::treeDrawing(stage.get(), eng::Extent(64, 48)));
        target->end();
        return target->read();
    };
    const eng::Image before = frame();
    const eng::Image capturedBefore = capture();
    const int live = cache.liveCount();
    EXPECT_FALSE(target->drawingLost());

    ASSERT_TRUE(platform->loseContext());
    // What it held went with the context, and it says so until drawn into.
    EXPECT_TRUE(target->drawingLost());
    eng::conductor().frame(1.0 / 60);
    const eng::Image after = frame();
    EXPECT_TRUE(testing_support::compareImages(before, after, {0, 0})) << "the frame after the loss differs";
    EXPECT_TRUE(testing_support::compareImages(capturedBefore, capture(), {0, 0})) << "the target kept differs";
    EXPECT_FALSE(target->drawingLost());
    EXPECT_EQ(cache.liveCount(), live);

    // And again, with textures asked for after the first loss.
    node->items.push_back({Rect(40, 30, 8, 8), cache.get("quarters.png"), 255});
    const eng::Image second = frame();
    ASSERT_TRUE(platform->loseContext());
    EXPECT_TRUE(testing_support::compareImages(second, frame(), {0, 0}));
    // New targets work in the new context too.
    auto fresh = platform->renderer().createTarget(32, 24);
    fresh->begin(eng::Rgba(0, 0, 0, 0));
    fresh->draw(eng::treeDrawing(stage.get(), eng::Extent(64, 48)));
    fresh->end();
    EXPECT_TRUE(testing_support::compareImages(fresh->read(), capture(), {0, 0}));
    ASSERT_EQ(log.warnings.size(), 1u) << "only the missing image, once";
    EXPECT_NE(log.warnings[0].find("missing.png"), std::string::npos);
}

}  // namespace
