// The SDL2 window back-end, when there is a display (run under xvfb-run):
// its frames match the headless ones, a resized window is letterboxed to the
// launch shape for drawing and touches alike, the mouse is touch 0 and
// Escape the back key. Skipped without a display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/nodes/ColorPane.h"
#include "engine/nodes/ImageNode.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "tests/harness/GoldenImage.h"
#include "tests/harness/HeadlessGl.h"

namespace {

using eng::make;

bool haveDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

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
    for (size_t i = 0; i < img.rgba.size() / 2; i += 4) img.rgba[i + 3] = 100;  // top half translucent
    return img;
}

class WindowPlatformTest : public testing_support::HeadlessGlTest {
protected:
    void SetUp() override {
        if (!haveDisplay()) GTEST_SKIP() << "no display; run under xvfb-run";
    }
    void openWindow() {
        window = eng::makeWindowPlatform();
        window->setConductor(&eng::conductor());
        eng::PlatformConfig config;
        config.width = 120;
        config.height = 160;
        ASSERT_TRUE(window->open(config));
        eng::conductor().viewport().setDesignSize(eng::Extent(240, 320));
    }
    void TearDown() override {
        if (window) window->setConductor(nullptr);
        eng::resetConductor();
        if (window) window->close();
        HeadlessGlTest::TearDown();
    }
    std::unique_ptr<eng::Platform> window;
};

// Both context kinds: GL ES 2.0, and the desktop GL 2.1 fallback.
class WindowFrameTest : public WindowPlatformTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WindowPlatformTest::SetUp();
        setenv("TARVELLE_WINDOW_GL", GetParam(), 1);
    }
    void TearDown() override {
        WindowPlatformTest::TearDown();
        unsetenv("TARVELLE_WINDOW_GL");
    }
};

INSTANTIATE_TEST_SUITE_P(Contexts, WindowFrameTest, ::testing::Values("es", "desktop"));

TEST_P(WindowFrameTest, AFrameMatchesTheHeadlessFrameUpToRounding) {
    ASSERT_NO_FATAL_FAILURE(openGl(120, 160, eng::Extent(240, 320)));
    ASSERT_TRUE(eng::savePng(assets / "sample.png", sampleImage()));
    eng::conductor().runStage(sampleStage());
    eng::conductor().frame(0);
    const eng::Image headless = frame();
    platform->setConductor(nullptr);
    eng::resetConductor();
    platform->close();

    ASSERT_NO_FATAL_FAILURE(openWindow());
    EXPECT_EQ(static_cast<eng::GlesRenderer&>(window->renderer()).desktopGl(), std::string(GetParam()) == "desktop");
    eng::conductor().runStage(sampleStage());  // textures from the window's cache
    eng::conductor().frame(0);
    window->pumpEvents(eng::conductor());
    window->present();
    // Read after the swap: the renderer draws the frame again to read it.
    const eng::Image shown = window->renderer().readFrame();
    EXPECT_TRUE(testing_support::compareImages(headless, shown, {2, 0.002}));
}

TEST_F(WindowPlatformTest, MouseIsTouchZeroEscapeIsBackAndResizesKeepTheLaunchShape) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    auto stage = make<eng::Stage>();
    auto target = make<eng::ColorPane>(eng::Rgb(1, 2, 3), 255);
    stage->addChild(target);
    std::vector<eng::Touch> began, ended;
    std::vector<eng::KeyCode> released;
    auto touch = make<eng::TouchHandler>();
    touch->onBegan = [&](const eng::Touch& t) {
        began.push_back(t);
        return true;
    };
    touch->onEnded = [&](const eng::Touch& t) { ended.push_back(t); };
    eng::addTouchHandler(target.get(), touch);
    auto keys = make<eng::KeyHandler>();
    keys->onReleased = [&](eng::KeyCode k) { released.push_back(k); };
    eng::addKeyHandler(target.get(), keys);
    eng::conductor().runStage(stage);
    eng::conductor().frame(0);

    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 40;
    push(down);
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    push(up);
    SDL_Event esc{};
    esc.type = SDL_KEYUP;
    esc.key.keysym.sym = SDLK_ESCAPE;
    push(esc);
    EXPECT_TRUE(window->pumpEvents(eng::conductor()));
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].id, 0);
    EXPECT_EQ(began[0].view, eng::Point(30, 40));
    // 120 x 160 window over a 240 x 320 design, y up.
    EXPECT_EQ(began[0].location, eng::Point(60, 240));
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(released, std::vector<eng::KeyCode>{eng::KeyCode::Back});

    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 240;
    resized.window.data2 = 160;
    push(resized);
    window->pumpEvents(eng::conductor());
    EXPECT_EQ(eng::conductor().viewport().windowSize(), eng::Extent(240, 160));
    // The picture keeps the 3:4 launch shape, centred: 120 x 160 from x = 60.
    EXPECT_EQ(eng::conductor().viewport().viewToDesign(eng::Point(180, 0)), eng::Point(240, 320));
    EXPECT_EQ(eng::conductor().viewport().viewToDesign(eng::Point(60, 160)), eng::Point(0, 0));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(window->pumpEvents(eng::conductor()));
}

// A white disc, opaque inside the circle that touches its edges.
eng::Image discImage(int side) {
    eng::Image img = testing_support::solidImage(side, side, 255, 255, 255, 0);
    const float r = side / 2.f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (std::hypot(x + 0.5f - r, y + 0.5f - r) <= r)
                img.rgba[(static_cast<size_t>(y) * side + x) * 4 + 3] = 255;
    return img;
}

// The bounding box (x0, y0, x1, y1, exclusive) of the pixels `match` takes.
template <typename Match>
std::vector<int> boxOf(const eng::Image& img, Match match) {
    std::vector<int> box{img.width, img.height, 0, 0};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (match(testing_support::pixel(img, x, y))) {
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1), std::max(box[3], y + 1)};
            }
    return box;
}

TEST_F(WindowPlatformTest, AResizedWindowIsLetterboxedAndACircleStaysRound) {
    ASSERT_NO_FATAL_FAILURE(openWindow());  // 120 x 160 pixels over a 240 x 320 design
    ASSERT_TRUE(eng::savePng(assets / "disc.png", discImage(64)));
    eng::Files::addSearchPath(assets.path());
    auto stage = make<eng::Stage>();
    stage->addChild(make<eng::ColorPane>(eng::Rgb(20, 90, 160), 255));
    auto disc = make<eng::ImageNode>("disc.png");
    disc->setPosition(120, 160);
    disc->setScale(2.5f);  // 160 design units: 80 pixels at the launch size
    stage->addChild(disc);
    std::vector<eng::Touch> began;
    auto touch = make<eng::TouchHandler>();
    touch->onBegan = [&](const eng::Touch& t) {
        began.push_back(t);
        return false;
    };
    eng::addTouchHandler(disc.get(), touch);
    eng::conductor().runStage(stage);
    eng::conductor().frame(0);

    const struct {
        int w, h;
        std::vector<int> picture;  // where the 3:4 picture lands
    } sizes[] = {
        {360, 160, {120, 0, 240, 160}},  // wider: bars left and right
        {120, 400, {0, 120, 120, 280}},  // taller: bars above and below
        {300, 400, {0, 0, 300, 400}},    // the launch shape again, larger
    };
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    ASSERT_NE(sdlWindow, nullptr);
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        SDL_SetWindowSize(sdlWindow, size.w, size.h);
        const eng::Extent wanted(static_cast<float>(size.w), static_cast<float>(size.h));
        for (int i = 0; i < 200 && eng::conductor().viewport().windowSize() != wanted; ++i) {
            window->pumpEvents(eng::conductor());
            SDL_Delay(10);
        }
        ASSERT_EQ(eng::conductor().viewport().windowSize(), wanted);
        ASSERT_EQ(window->pixelSize(), wanted);
        window->present();
        const eng::Image shown = window->renderer().readFrame();
        ASSERT_EQ(shown.width, size.w);

        const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        const std::vector<int> picture = boxOf(shown, [](const std::vector<int>& p) { return p[2] > 100; });
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(picture[i], size.picture[i])) << i << ": " << picture[i];
        const std::vector<int> white = boxOf(shown, [](const std::vector<int>& p) { return p[0] > 200; });
        const int discW = white[2] - white[0], discH = white[3] - white[1];
        const float scale = static_cast<float>(size.picture[2] - size.picture[0]) / 120.f;
        EXPECT_TRUE(near(discW, discH)) << discW << " x " << discH;
        EXPECT_NEAR(discW, 80 * scale, 2);
        // The bars stay the clear colour.
        const std::vector<int> black{0, 0, 0, 255};
        if (size.picture[0] > 0) {
            EXPECT_EQ(testing_support::pixel(shown, 2, size.h / 2), black);
        }
        if (size.picture[1] > 0) {
            EXPECT_EQ(testing_support::pixel(shown, size.w / 2, 2), black);
        }

        // A click on the disc's centre on screen lands on its centre in the design.
        began.clear();
        SDL_Event down{};
        down.type = SDL_MOUSEBUTTONDOWN;
        down.button.button = SDL_BUTTON_LEFT;
        down.button.x = (white[0] + white[2]) / 2;
        down.button.y = (white[1] + white[3]) / 2;
        SDL_PushEvent(&down);
        SDL_Event up = down;
        up.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&up);
        window->pumpEvents(eng::conductor());
        ASSERT_EQ(began.size(), 1u);
        EXPECT_NEAR(began[0].location.x, 120, 2.5f / scale);
        EXPECT_NEAR(began[0].location.y, 160, 2.5f / scale);
    }
}

// Records what the platform reports to the application.
class RecordingApp : public eng::Application {
public:
    bool launched() override { return true; }
    void enteredBackground() override { calls.push_back("background"); }
    void willEnterForeground() override { calls.push_back("foreground"); }
    void hostBackKey() override { calls.push_back("host back"); }
    void anyKeyPressed() override { calls.push_back("key"); }
    std::vector<std::string> calls;
};

TEST_F(WindowPlatformTest, LifecycleAndTheHostBackKeyReachTheApplication) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    RecordingApp app;
    window->setApplication(&app);
    std::vector<eng::KeyCode> sceneKeys;
    auto stage = make<eng::Stage>();
    auto keys = make<eng::KeyHandler>();
    keys->onReleased = [&](eng::KeyCode k) { sceneKeys.push_back(k); };
    eng::addKeyHandler(stage.get(), keys);
    eng::conductor().runStage(stage);
    eng::conductor().frame(0);

    auto windowEvent = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    auto key = [](Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    };
    windowEvent(SDL_WINDOWEVENT_RESTORED);  // not in the background: nothing to say
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);  // once is enough
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    key(SDL_KEYDOWN, SDLK_BACKSPACE, 1);  // held: no second press
    key(SDL_KEYUP, SDLK_BACKSPACE);
    key(SDL_KEYDOWN, SDLK_a);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_TRUE(window->pumpEvents(eng::conductor()));
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground", "key", "host back", "key", "key"}));
    // Escape stays the scene's back key, Backspace is not one.
    EXPECT_EQ(sceneKeys, std::vector<eng::KeyCode>{eng::KeyCode::Back});

    window->setApplication(nullptr);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    EXPECT_TRUE(window->pumpEvents(eng::conductor()));
    EXPECT_EQ(app.calls.size(), 6u);
}

}  // namespace

namespace {

// What Android's SDL delivers: the back key as AC Back, pause and resume as
// application events (with the window minimised and restored beside them).
TEST_F(WindowPlatformTest, AndroidBackKeyIsTheScenesBackKeyAndPauseResumeAreReportedOnce) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    RecordingApp app;
    window->setApplication(&app);
    std::vector<std::string> sceneKeys;
    auto stage = make<eng::Stage>();
    auto keys = make<eng::KeyHandler>();
    keys->onPressed = [&](eng::KeyCode k) {
        sceneKeys.push_back(k == eng::KeyCode::Back ? "back down" : "other down");
    };
    keys->onReleased = [&](eng::KeyCode k) { sceneKeys.push_back(k == eng::KeyCode::Back ? "back up" : "other up"); };
    eng::addKeyHandler(stage.get(), keys);
    eng::conductor().runStage(stage);
    eng::conductor().frame(0);

    auto push = [](Uint32 type, SDL_Keycode sym = SDLK_UNKNOWN, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        if (type == SDL_WINDOWEVENT) e.window.event = windowEvent;
        SDL_PushEvent(&e);
    };
    push(SDL_KEYDOWN, SDLK_AC_BACK);
    push(SDL_KEYUP, SDLK_AC_BACK);
    push(SDL_APP_WILLENTERBACKGROUND);
    push(SDL_WINDOWEVENT, SDLK_UNKNOWN, SDL_WINDOWEVENT_MINIMIZED);
    push(SDL_APP_DIDENTERBACKGROUND);
    push(SDL_APP_WILLENTERFOREGROUND);
    push(SDL_WINDOWEVENT, SDLK_UNKNOWN, SDL_WINDOWEVENT_RESTORED);
    push(SDL_APP_DIDENTERFOREGROUND);
    push(SDL_APP_DIDENTERFOREGROUND);  // already there
    push(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_TRUE(window->pumpEvents(eng::conductor()));
    EXPECT_EQ(sceneKeys, (std::vector<std::string>{"back down", "back up"}));
    // AC Back is no host back key: the activity's own stays with the host.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"key", "background", "foreground", "background"}));
}

}  // namespace

namespace {

// What Android's SDL does when a resume finds the GL context lost: it makes
// a new one for the window, current, and says so with a render-device
// reset (or the platform sees the new context at the foreground). The old
// context is gone, and the frames before and after are the same.
TEST_P(WindowFrameTest, AContextSdlMadeAnewIsTakenOverAndTheFrameIsTheSame) {
    for (const char* how : {"reset event", "foreground"}) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(eng::savePng(assets / "sample.png", sampleImage()));
        eng::Files::addSearchPath(assets.path());
        ASSERT_NO_FATAL_FAILURE(openWindow());
        eng::conductor().runStage(sampleStage());
        eng::conductor().frame(0);
        window->present();
        const eng::Image before = window->renderer().readFrame();

        SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
        SDL_GLContext lost = SDL_GL_GetCurrentContext();
        ASSERT_NE(SDL_GL_CreateContext(sdlWindow), nullptr) << SDL_GetError();
        SDL_GL_DeleteContext(lost);
        SDL_Event e{};
        if (std::string(how) == "reset event") {
            e.type = SDL_RENDER_DEVICE_RESET;
            SDL_PushEvent(&e);
        } else {
            e.type = SDL_APP_WILLENTERBACKGROUND;
            SDL_PushEvent(&e);
            e.type = SDL_APP_DIDENTERFOREGROUND;
            SDL_PushEvent(&e);
        }
        EXPECT_TRUE(window->pumpEvents(eng::conductor()));
        eng::conductor().frame(1.0 / 60);
        window->present();
        EXPECT_TRUE(testing_support::compareImages(before, window->renderer().readFrame(), {0, 0}));
        window->setConductor(nullptr);
        eng::resetConductor();
        window->close();
        window.reset();
    }
}

}  // namespace
