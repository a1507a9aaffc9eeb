// The SDL2 window back-end, when there is a display (run under xvfb-run):
// its frames match the headless ones, resizes keep the design mapping, the
// mouse is touch 0 and Escape the back key. Skipped without a display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/conductor/Conductor.h"
#include "engine/input/Input.h"
#include "engine/nodes/ImageNode.h"
#include "engine/nodes/Pane.h"
#include "engine/nodes/Stage.h"
#include "tests/render/GoldenImage.h"
#include "tests/render/HeadlessGl.h"

namespace {

using eng::make;

// Either variable being set is enough, even to an empty string; no connection to the display is
// tried here.
bool haveDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// Called once per back-end, so each conductor gets nodes of its own. The mix of an opaque ground,
// a rotated sprite at opacity 200 and a band at 120 puts blending and resampled edges into the
// compared frame.
eng::Ref<eng::Stage> sampleStage() {
    auto stage = make<eng::Stage>();
    stage->addChild(make<eng::ColorPane>(eng::Rgb(20, 90, 160), 255));
    auto sprite = make<eng::ImageNode>("sample.png");
    sprite->setPosition(50, 70);
    sprite->setRotation(25);
    sprite->setOpacity(200);
    stage->addChild(sprite);
    auto band = make<eng::ColorPane>(eng::Rgb(250, 200, 0), 120);
    band->setContentSize(eng::Extent(160, 30));
    stage->addChild(band);
    return stage;
}

eng::Image sampleImage() {
    eng::Image img = testing_support::solidImage(40, 30, 230, 40, 90, 255);
    // The image has 40 * 30 * 4 = 4800 bytes, so the loop stops at 2400: 600 pixels, the first 15
    // rows. Stepping by 4 and writing at i + 3 changes alpha alone.
    for (size_t i = 0; i < img.rgba.size() / 2; i += 4) img.rgba[i + 3] = 100;  // top half translucent
    return img;
}

class WindowPlatformTest : public testing_support::HeadlessGlTest {
protected:
    void SetUp() override {
        // The skip returns from this function only. A derived SetUp carries on after it, and
        // TearDown still runs although the test body does not.
        if (!haveDisplay()) GTEST_SKIP() << "no display; run under xvfb-run";
    }
    // The design is twice the window in both directions, so one window pixel is two design units.
    // The ASSERT returns from this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void openWindow() {
        window = eng::makeWindowPlatform();
        eng::PlatformConfig config;
        config.width = 120;
        config.height = 160;
        ASSERT_TRUE(window->open(config));
        eng::conductor().viewport().setDesignSize(eng::Extent(240, 320));
    }
    void TearDown() override {
        // The conductor lets go of its stages while the window is still open; closing comes after.
        // The frame test keeps the same order for the headless platform.
        eng::resetConductor();
        // Null when the test was skipped or failed before openWindow.
        if (window) window->close();
        HeadlessGlTest::TearDown();
    }
    std::unique_ptr<eng::Platform> window;
};

// Both context kinds: GL ES 2.0, and the desktop GL 2.1 fallback.
class WindowFrameTest : public WindowPlatformTest,
                        public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WindowPlatformTest::SetUp();
        // Has to be in place before the test body opens the window. The final 1 replaces a value
        // already set.
        setenv("TARVELLE_WINDOW_GL", GetParam(), 1);
    }
    void TearDown() override {
        WindowPlatformTest::TearDown();
        // Cleared after the window has closed, so the choice does not carry over into later tests.
        unsetenv("TARVELLE_WINDOW_GL");
    }
};

INSTANTIATE_TEST_SUITE_P(Contexts, WindowFrameTest, ::testing::Values("es", "desktop"));

TEST_P(WindowFrameTest, AFrameMatchesTheHeadlessFrameUpToRounding) {
    ASSERT_NO_FATAL_FAILURE(openGl(120, 160, eng::Extent(240, 320)));
    ASSERT_TRUE(eng::savePng(assets / "sample.png", sampleImage()));
    eng::conductor().runStage(sampleStage());
    eng::conductor().frame(0);
    // A copy of the pixels, which outlives the headless platform closed below.
    const eng::Image headless = frame();
    eng::resetConductor();
    platform->close();

    ASSERT_NO_FATAL_FAILURE(openWindow());
    // Checks that the requested kind of context was really obtained; otherwise both parameters
    // could pass on the same one.
    EXPECT_EQ(static_cast<eng::GlesRenderer&>(window->renderer()).desktopGl(),
              std::string(GetParam()) == "desktop");
    eng::conductor().runStage(sampleStage());  // textures from the window's cache
    eng::conductor().frame(0);
    window->pumpEvents(eng::conductor());
    window->present();
    // Read after the swap: the renderer draws the frame again to read it.
    const eng::Image shown = window->renderer().readFrame();
    EXPECT_TRUE(testing_support::compareImages(headless, shown, {2, 0.002}));
}

TEST_F(WindowPlatformTest, MouseIsTouchZeroEscapeIsBackAndResizesKeepTheMapping) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    auto stage = make<eng::Stage>();
    auto target = make<eng::ColorPane>(eng::Rgb(1, 2, 3), 255);
    stage->addChild(target);
    std::vector<eng::Touch> began, ended;
    std::vector<eng::KeyCode> released;
    auto touch = make<eng::TouchHandler>();
    touch->onBegan = [&](const eng::Touch& t) { began.push_back(t); return true; };
    touch->onEnded = [&](const eng::Touch& t) { ended.push_back(t); };
    eng::addTouchHandler(target.get(), touch);
    auto keys = make<eng::KeyHandler>();
    keys->onReleased = [&](eng::KeyCode k) { released.push_back(k); };
    eng::addKeyHandler(target.get(), keys);
    eng::conductor().runStage(stage);
    eng::conductor().frame(0);

    // SDL_PushEvent copies the event into SDL's queue, so the address of the by-value parameter
    // need not outlive the call.
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 40;
    push(down);
    // Copying the press keeps its button and position; just the type differs.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    push(up);
    SDL_Event esc{};
    esc.type = SDL_KEYUP;
    esc.key.keysym.sym = SDLK_ESCAPE;
    push(esc);
    // One call handles the three queued events, and true means that no quit was among them.
    EXPECT_TRUE(window->pumpEvents(eng::conductor()));
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].id, 0);
    // The view point stays in window pixels. The design point is x = 30 * 240 / 120 = 60 and y =
    // 320 - 40 * 320 / 160 = 240.
    EXPECT_EQ(began[0].view, eng::Point(30, 40));
    // 120 x 160 window over a 240 x 320 design, y up.
    EXPECT_EQ(began[0].location, eng::Point(60, 240));
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(released, std::vector<eng::KeyCode>{eng::KeyCode::Back});

    // The size comes from the event's own data; the test does not resize the real window. Width
    // doubles and height stays, so the two axes now scale differently.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 240;
    resized.window.data2 = 160;
    push(resized);
    window->pumpEvents(eng::conductor());
    EXPECT_EQ(eng::conductor().viewport().windowSize(), eng::Extent(240, 160));
    // The design area still spans the window: its top-right corner.
    EXPECT_EQ(eng::conductor().viewport().viewToDesign(eng::Point(240, 0)), eng::Point(240, 320));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(window->pumpEvents(eng::conductor()));
}

}  // namespace
