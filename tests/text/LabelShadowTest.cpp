// A label with a black drop shadow, drawn headless through GL.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/nodes/ColorPane.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/Stage.h"
#include "engine/text/ttf/TtfText.h"
#include "tests/harness/GoldenImage.h"
#include "tests/harness/HeadlessGl.h"

namespace {

// Draws a white label with a black shadow over a plain pane through headless GL, reads the frame
// back and measures each colour as a pixel box. The fixture owns the text rasteriser and lends it
// to the conductor for the length of one test. The order is GL first, then the rasteriser, then
// the stage and a single frame. The extents are compared before the picture goes to the golden
// image check.
struct Box {
    // The minima start above image coordinates and the maxima at -1, so the first match sets all
    // four; a box without a match keeps x1 at -1, which the test reads as nothing drawn.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};

// Bounding box, in pixels from the top left, of the pixels that pass `test`.
Box boxOf(const eng::Image& img, const std::function<bool(const uint8_t*)>& test) {
    Box b;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (test(&img.rgba[(static_cast<size_t>(y) * img.width + x) * 4])) {
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
            }
    return b;
}

class LabelShadowTest : public testing_support::HeadlessGlTest {
protected:
    void useSystemFonts() { eng::conductor().setText(text_.get()); }
    void TearDown() override {
        // The conductor holds a bare pointer to text_, which is destroyed with the fixture, so it
        // is cleared first.
        eng::conductor().setText(nullptr);
        HeadlessGlTest::TearDown();
    }

private:
    std::unique_ptr<eng::TextRasterizer> text_ = eng::makeTtfTextRasterizer();
};

TEST_F(LabelShadowTest, BlackShadowFallsTwoPixelsRightAndDown) {
    ASSERT_NO_FATAL_FAILURE(openGl(160, 64, eng::Extent(160, 64)));
    useSystemFonts();
    testing_support::LogCapture log;
    auto stage = eng::make<eng::Stage>();
    stage->addChild(eng::make<eng::ColorPane>(eng::Rgb(90, 140, 200), 255));
    auto label = eng::make<eng::TextNode>("Ad is", "arial", 40);
    label->setPosition(80, 32);
    label->enableShadow(eng::Rgb::black(), 255, eng::Point(2, -2));
    stage->addChild(label);
    eng::conductor().runStage(stage);
    eng::conductor().frame(0);
    eng::Image img = frame();

    // The pane's 90, 140, 200 fails both this test and the black one, so only near-pure text and
    // shadow pixels count.
    Box white = boxOf(img, [](const uint8_t* p) { return p[0] > 240 && p[1] > 240 && p[2] > 240; });
    Box black = boxOf(img, [](const uint8_t* p) { return p[0] < 20 && p[1] < 20 && p[2] < 20; });
    ASSERT_GE(white.x1, 0) << "no text drawn";
    ASSERT_GE(black.x1, 0) << "no shadow drawn";
    // Right and bottom edges are compared because the shadow sticks out there, while its left and
    // top may lie under the text. With white.x1 at 120, black.x1 may be 121 to 123.
    EXPECT_NEAR(black.x1 - white.x1, 2, 1) << "shadow to the right";
    EXPECT_NEAR(black.y1 - white.y1, 2, 1) << "shadow below (design y up is image y down)";
    EXPECT_NEAR((white.x0 + white.x1) / 2.0, 80, 3) << "centred on its position";
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
    EXPECT_TRUE(testing_support::compareOrUpdate("label_shadow", img, {}, "tests/text/golden"));
}

}  // namespace
