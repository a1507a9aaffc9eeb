// Small scenes rendered headless and compared with golden images
// (tests/render/golden; TARVELLE_UPDATE_GOLDEN=1 rewrites them). Each scene
// is drawn twice: from the image's own file, and from an atlas page the
// pack's generator made of it and garish neighbours; both must match the
// same golden.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/nodes/ColorPane.h"
#include "engine/nodes/ImageNode.h"
#include "engine/render/PackIndex.h"
#include "engine/scene/Stage.h"
#include "tests/harness/GoldenImage.h"
#include "tests/harness/HeadlessGl.h"
#include "tools/artpack/Atlas.h"

namespace {

using eng::make;
using eng::Point;
using eng::Ref;
using eng::Rgb;

// 32 x 24, different along both axes: a red bar, a green head pointing
// right, a yellow corner mark at the top left and a translucent blue band
// at the bottom, on transparent.
eng::Image arrowImage() {
    eng::Image img = testing_support::solidImage(32, 24, 0, 0, 0, 0);
    auto set = [&img](int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = a;
    };
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (x < 6 && y < 6)
                set(x, y, 255, 230, 0, 255);
            else if (y >= 20)
                set(x, y, 40, 80, 255, 128);
            else if (x < 22 && y >= 9 && y < 15)
                set(x, y, 230, 30, 30, 255);
            else if (x >= 22 && std::abs(y - 12) <= 31 - x)
                set(x, y, 30, 200, 60, 255);
        }
    }
    return img;
}

class GoldenSceneTest : public testing_support::HeadlessGlTest, public ::testing::WithParamInterface<bool> {
protected:
    void open(int width, int height, eng::Extent design) {
        ASSERT_TRUE(eng::savePng(assets / "arrow.png", arrowImage()));
        if (GetParam()) {
            // Neighbours that would show at once if filtering reached past
            // the arrow's edge on the page.
            ASSERT_TRUE(eng::savePng(assets / "green.png", testing_support::solidImage(40, 30, 0, 255, 0, 255)));
            ASSERT_TRUE(eng::savePng(assets / "pink.png", testing_support::solidImage(20, 24, 255, 0, 255, 180)));
            const art::AtlasReport r = art::writeAtlases(assets.path());
            ASSERT_TRUE(r.failed.empty()) << r.failed.front();
            ASSERT_EQ(r.packed, 3);
        }
        ASSERT_NO_FATAL_FAILURE(openGl(width, height, design));
        if (GetParam()) {
            ASSERT_NE(arrow(Point())->texture()->page(), nullptr) << "the arrow is not drawn from its page";
        }
    }
    static Ref<eng::ImageNode> arrow(Point at) {
        auto s = make<eng::ImageNode>("arrow.png");
        s->setPosition(at);
        return s;
    }
    static Ref<eng::ColorPane> backdrop(Rgb colour) { return make<eng::ColorPane>(colour, 255); }
    eng::Image show(Ref<eng::Stage> stage) {
        eng::conductor().runStage(stage);
        eng::conductor().frame(0);
        return frame();
    }
};

TEST_P(GoldenSceneTest, SpriteAnchorRotationAndMirrors) {
    ASSERT_NO_FATAL_FAILURE(open(128, 128, eng::Extent(128, 128)));
    auto stage = make<eng::Stage>();
    stage->addChild(backdrop(Rgb(60, 60, 60)));
    auto plain = arrow(Point(4, 100));
    plain->setAnchor(Point(0, 0));
    auto turned = arrow(Point(124, 124));
    turned->setAnchor(Point(1, 1));
    turned->setRotation(30);
    auto mirrorX = arrow(Point(32, 60));
    mirrorX->setScaleX(-1);
    auto mirrorY = arrow(Point(96, 60));
    mirrorY->setScaleY(-1);
    auto both = arrow(Point(64, 24));
    both->setAnchor(Point(0.25f, 0.75f));
    both->setRotation(-45);
    both->setScale(-1.5f, -1.f);
    for (auto& s : {plain, turned, mirrorX, mirrorY, both}) stage->addChild(s);
    EXPECT_TRUE(testing_support::compareOrUpdate("sprite_transforms", show(stage)));
}

TEST_P(GoldenSceneTest, TintAndOpacity) {
    ASSERT_NO_FATAL_FAILURE(open(128, 128, eng::Extent(128, 128)));
    auto stage = make<eng::Stage>();
    stage->addChild(backdrop(Rgb(200, 200, 200)));
    auto veil = make<eng::ColorPane>(Rgb(0, 120, 0), 100);
    veil->setContentSize(eng::Extent(64, 128));
    stage->addChild(veil);
    auto orange = arrow(Point(32, 100));
    orange->setColor(Rgb(255, 128, 0));
    auto faint = arrow(Point(96, 100));
    faint->setOpacity(128);
    auto blueFaint = arrow(Point(32, 60));
    blueFaint->setColor(Rgb(80, 80, 255));
    blueFaint->setOpacity(160);
    // Cascading opacity reaches the child; without it the child stays opaque.
    auto cascading = make<eng::SceneNode>();
    cascading->setCascadeOpacity(true);
    cascading->setOpacity(100);
    cascading->addChild(arrow(Point(96, 60)));
    auto plainParent = make<eng::SceneNode>();
    plainParent->setOpacity(100);
    plainParent->addChild(arrow(Point(64, 20)));
    for (auto& s : {orange, faint, blueFaint}) stage->addChild(s);
    stage->addChild(cascading);
    stage->addChild(plainParent);
    EXPECT_TRUE(testing_support::compareOrUpdate("tint_opacity", show(stage)));
}

TEST_P(GoldenSceneTest, NestedScaledLayers) {
    // 96 x 128 pixels over a 192 x 256 design: everything at half size.
    ASSERT_NO_FATAL_FAILURE(open(96, 128, eng::Extent(192, 256)));
    auto stage = make<eng::Stage>();
    stage->addChild(backdrop(Rgb(30, 30, 90)));
    auto outer = make<eng::Pane>();
    outer->setScale(0.75f);
    outer->addChild(arrow(Point(40, 40)));
    auto square = make<eng::ColorPane>(Rgb(250, 250, 250), 255);
    square->setContentSize(eng::Extent(50, 50));
    auto inner = make<eng::Pane>();
    inner->setScale(1.5f, 1.25f);
    inner->setRotation(20);
    inner->addChild(square);
    inner->addChild(arrow(Point(96, 128)));
    outer->addChild(inner);
    stage->addChild(outer);
    EXPECT_TRUE(testing_support::compareOrUpdate("nested_layers", show(stage)));
}

TEST_P(GoldenSceneTest, FadeTransitionHalfWayOutAndHalfWayIn) {
    ASSERT_NO_FATAL_FAILURE(open(64, 64, eng::Extent(128, 128)));
    auto first = make<eng::Stage>();
    first->addChild(backdrop(Rgb(220, 40, 40)));
    first->addChild(arrow(Point(40, 40)));
    auto second = make<eng::Stage>();
    second->addChild(backdrop(Rgb(40, 40, 220)));
    second->addChild(arrow(Point(90, 90)));
    eng::conductor().runStage(first);
    eng::conductor().frame(0);
    const eng::Image alone = frame();
    const int aloneVertices = platform->renderer().lastFrame().vertices;
    eng::conductor().replaceStageFaded(second, 1.0, Rgb::black());
    eng::conductor().frame(0);  // the fade starts here
    // Its first frame is the old stage as it was, with no colour drawn over.
    EXPECT_TRUE(frame().rgba == alone.rgba);
    EXPECT_EQ(platform->renderer().lastFrame().vertices, aloneVertices);
    // Quarter steps are exact in binary: no clock drift in the goldens.
    eng::conductor().frame(0.25);
    EXPECT_TRUE(eng::conductor().inTransition());
    EXPECT_TRUE(testing_support::compareOrUpdate("fade_half_out", frame()));
    // Half-way the colour covers all: it alone is drawn.
    eng::conductor().frame(0.25);
    const eng::Image covered = frame();
    EXPECT_EQ(platform->renderer().lastFrame().vertices, 4);
    EXPECT_EQ(testing_support::pixel(covered, 10, 10), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_EQ(testing_support::pixel(covered, 54, 54), (std::vector<int>{0, 0, 0, 255}));
    eng::conductor().frame(0.25);
    EXPECT_TRUE(eng::conductor().inTransition());
    EXPECT_TRUE(testing_support::compareOrUpdate("fade_half_in", frame()));
}

INSTANTIATE_TEST_SUITE_P(Sources, GoldenSceneTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return std::string(p.param ? "AtlasPage" : "OwnFile");
                         });

}  // namespace
