// The application shell in one process: the launch for every window shape,
// first-launch seeding (also when the process dies half way), background
// and foreground volumes, the scene helpers, the host bridge's video flag,
// screen capture and back key.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#if __has_include(<jni.h>)
#include <jni.h>
#else
using JNIEnv = void;
using jclass = void*;
#endif

// The game library's native callbacks, as the host activity calls them.
extern "C" void Java_com_tarvelle_bridal_AppActivity_callSetRewardedVideoCompleted(JNIEnv*, jclass);
// The name follows JNI's Java_package_class_method pattern and has C linkage, so the host class
// com.tarvelle.bridal.AppActivity can bind to it. Renaming the package, class or method on either
// side breaks that binding. Without jni.h both parameter types fall back to plain pointers, and
// these tests pass null for them.
extern "C" void Java_com_tarvelle_bridal_AppActivity_callBackOnKeyBack(JNIEnv*, jclass);

#include "engine/audio/Audio.h"
#include "engine/base/Events.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Random.h"
#include "engine/nodes/ImageNode.h"
#include "engine/particles/EmitterNode.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/desktop/DesktopHost.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "engine/store/KeyStore.h"
#include "game/app/BridgeClass.h"
#include "game/app/Globals.h"
#include "game/app/SceneHelpers.h"
#include "game/screens/LoadingScreen.h"
#include "game/top/TarvelleApp.h"
#include "tests/harness/TempDir.h"
#include "tests/harness/Unprivileged.h"

namespace {

const char* const kHost = "com/tarvelle/bridal/AppActivity";
// One term for each row of the table in FirstLaunchSeedsExactlyTheLockTable, in the same order: 59
// keys. A scene that gains a locked slot needs its term here and its row there changed together.
constexpr int kSeededLocks = 30 + 2 + 3 + 2 + 4 + 2 + 2 + 4 + 10;
constexpr double kFrame = 1.0 / 60;

// Copies the float's bytes so that a volume can be compared bit for bit. EXPECT_FLOAT_EQ accepts
// values up to 4 units in the last place away, so it would also pass for a denormal just below the
// smallest normal float.
uint32_t bitsOf(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The code under test keeps its state in process-wide globals: the key store, conductor, host
// bridge, hooks and adaptation variables. SetUp gives each test a folder of its own and known
// values, and TearDown undoes them. A test registers its host methods and hooks first, then
// launches, then looks at what `calls` and `events` recorded.
class AppShell : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/tarvelle-shell-XXXXXX";
        // mkdtemp replaces the X's in tmpl itself, so dir_ may be taken from it only after this
        // call.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // The folder is set before the key store is reset, so the store this test opens lies in
        // its own folder. File names are appended to writableDir() without a slash, while dir_
        // needs one.
        eng::Files::setWritableDir(dir_);
        // The music is looked up by name: an empty file does for the null audio.
        std::fclose(std::fopen((eng::Files::writableDir() + "music.mp3").c_str(), "wb"));
        eng::Files::setSearchPaths({eng::Files::writableDir()});
        eng::resetKeyStore();
        eng::resetConductor();
        eng::conductor().viewport().setWindowSize(eng::Extent(768, 1024));
        // Every process starts from these.
        whichLevel = 1;
        Music = 1;
        isPhone = false;
        phoneScale = 1.0f;
        phonePosChange = 0.0f;
        keyBackPopupAction = -1;
        // The observer holds `this` and appends to the fixture's vector, so TearDown has to remove
        // it before the fixture is destroyed.
        observer_ = eng::Events::addObserver([this](const eng::EngineEvent& e) { events.push_back(e); });
        // The bridge passes into the engine's ownership on the next line. host_ stays behind as a
        // plain pointer for registering methods and is valid until TearDown sets the bridge to
        // null.
        host_ = new eng::DesktopHost();
        eng::setHostBridge(std::unique_ptr<eng::HostBridge>(host_));
    }
    // Another launch in the same test: the adaptation and the conductor as
    // a new process has them.
    static void freshLaunch() {
        // The key store is left alone, so after this the game sees a later launch on the same
        // installation, not a first one.
        isPhone = false;
        phoneScale = 1.0f;
        phonePosChange = 0.0f;
        eng::resetConductor();
    }
    void TearDown() override {
        eng::Events::removeObserver(observer_);
        // Tests install seed, exit and log hooks that capture their own local variables by
        // reference. Those locals are gone by now, so each hook is replaced before anything else
        // can call it.
        TarvelleApp::setSeedWriteHook(nullptr);
        BridgeClass::setExitHook([](int s) { std::exit(s); });
        eng::resetConductor();
        eng::resetKeyStore();
        eng::setHostBridge(nullptr);
        eng::setLogSink(nullptr);
        eng::Files::setSearchPaths({});
        // Comes after the store has been reset, so the folder is not removed under an open store.
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }

    // The host activity's methods, each recording its call (and argument),
    // and a connectivity helper that answers `online`.
    void registerHost() {
        // The lambda copies the pointer m, not the loop variable. It points at a string literal,
        // which outlives the registration.
        for (const char* m : {"showBannerAd", "ShowFullScreenAd", "requestFullScreenAd", "requestRewardedVideo",
                              "ShowRewardedVideo", "moreApps", "rateUs", "exitGameAdPopup"}) {
            host_->registerVoid(kHost, m, "()V", [this, m](const std::string*) { calls.push_back(m); });
        }
        // The descriptor stands for one String argument and no result. A null argument is recorded
        // as "shareImage(null)", which keeps it apart from an empty name.
        host_->registerVoid(kHost, "shareImage", "(Ljava/lang/String;)V", [this](const std::string* arg) {
            calls.push_back("shareImage(" + (arg ? *arg : std::string("null")) + ")");
        });
        // `online` is read when the game asks, not at registration, so a test can change the
        // answer at any time. This method belongs to the connectivity class, not to the activity
        // class.
        host_->registerBool(ConnectivityClassName, "isConnectedToInternet", "()Z", [this] { return online; });
    }

    void launch(TarvelleApp& app, eng::Extent window = eng::Extent(768, 1024)) {
        // The window size must be known before launched(), which derives the design size and the
        // phone adaptation from it.
        eng::conductor().viewport().setWindowSize(window);
        app.launched();
        eng::conductor().frame(0);  // the first scene runs at the end of a frame
    }

    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.5 s gives 30.5, cut to 30 frames. Without it a
        // product that lands just below a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) eng::conductor().frame(kFrame);
    }

    // Tells lock keys by the underscore in their names, which isFirstLoad, AdScaleRatio and
    // isVideoCompleted lack. Only keys that hold true count, so unlocking one slot after seeding
    // takes the result from 59 to 58. A new setting with an underscore in its name would be
    // counted too.
    int lockKeyCount() {
        int n = 0;
        for (const auto& e : eng::keyStore().entries()) {
            if (e.key.find('_') != std::string::npos && eng::keyStore().getBool(e.key)) ++n;
        }
        return n;
    }

    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.kind == eng::EngineEvent::Kind::Sound) out.push_back(e.a);
        return out;
    }

    // Gives an empty string when no stage runs, so a comparison with a class name fails instead of
    // reading through null.
    std::string runningClass() const {
        eng::Stage* s = eng::conductor().runningStage();
        return s ? s->className() : std::string();
    }

    std::string dir_;
    eng::DesktopHost* host_ = nullptr;
    std::vector<std::string> calls;
    std::vector<eng::EngineEvent> events;
    bool online = true;

private:
    int observer_ = -1;
};

// ---- launch ----

TEST_F(AppShell, LaunchDecidesDesignSizeAndPhoneAdaptationFromTheWindow) {
    struct Case {
        eng::Extent window;
        eng::Extent design;
        bool phone;
        float scale, posChange;
    };
    // The phone values can be recomputed from the window. For 1920x1080 the short side over the
    // long is 0.5625, and divided by 0.75 that is the scale 0.75. The position change equals half
    // of what the scale leaves of 1024: 1024 * (1 - 0.75) / 2 = 128, and for scale 0.6 it is
    // 204.8.
    const Case cases[] = {
        {{1920, 1080}, {1024, 768}, true, 0.75f, 128.0f},
        {{1080, 1920}, {768, 1024}, true, 0.75f, 128.0f},
        {{2048, 1536}, {1024, 768}, false, 1.0f, 0.0f},  // exactly 4:3 is not a phone
        {{1536, 2048}, {768, 1024}, false, 1.0f, 0.0f},
        {{900, 900}, {768, 1024}, false, 1.0f, 0.0f},  // square: the portrait branch
        {{768, 1024}, {768, 1024}, false, 1.0f, 0.0f},
        {{2400, 1080}, {1024, 768}, true, 0.6f, 204.8f},  // 0.45 / 0.75
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.window.w)) + "x" + std::to_string(static_cast<int>(c.window.h)));
        freshLaunch();
        // The second argument allows the landscape design. With the default constructor the same
        // 1920x1080 window gets the portrait design, as the next test shows.
        TarvelleApp app(nullptr, true);
        launch(app, c.window);
        const eng::Extent design = eng::conductor().designSize();
        EXPECT_EQ(design.w, c.design.w);
        EXPECT_EQ(design.h, c.design.h);
        EXPECT_EQ(isPhone, c.phone);
        EXPECT_FLOAT_EQ(phoneScale, c.scale);
        EXPECT_NEAR(phonePosChange, c.posChange, 1e-3);
        // Exact fit: the design area covers the whole window.
        const eng::Point topRight = eng::conductor().viewport().designToView(eng::Point(design.w, design.h));
        EXPECT_FLOAT_EQ(topRight.x, c.window.w);
        EXPECT_FLOAT_EQ(topRight.y, 0.0f);
    }
}

// Without the landscape layout every window shows the portrait game: one
// wider than 3:4 letterboxed at the sides (never stretched), a narrower one
// adapted as a phone, its picture the whole window.
TEST_F(AppShell, EveryWindowShowsThePortraitGame) {
    struct Case {
        eng::Extent window;
        eng::Rect picture;  // window pixels, from the top left
        bool phone;
    };
    // A wide window keeps its full height and takes three quarters of it as width, centred. For
    // 1920x1080 that is 1080 * 3 / 4 = 810, with (1920 - 810) / 2 = 555 at the left. For 900x900
    // the margin is 112.5, and the picture starts at the whole pixel 112.
    const Case cases[] = {
        {{1920, 1080}, {555, 0, 810, 1080}, false},  {{1024, 768}, {224, 0, 576, 768}, false},
        {{2048, 1536}, {448, 0, 1152, 1536}, false}, {{900, 900}, {112, 0, 675, 900}, false},
        {{1536, 2048}, {0, 0, 1536, 2048}, false},   {{1080, 1920}, {0, 0, 1080, 1920}, true},
        {{768, 1024}, {0, 0, 768, 1024}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.window.w)) + "x" + std::to_string(static_cast<int>(c.window.h)));
        freshLaunch();
        TarvelleApp app;
        launch(app, c.window);
        const eng::Viewport& v = eng::conductor().viewport();
        EXPECT_EQ(v.designSize().w, 768);
        EXPECT_EQ(v.designSize().h, 1024);
        EXPECT_EQ(isPhone, c.phone);
        const eng::Rect p = v.picture();
        EXPECT_EQ(p.origin.x, c.picture.origin.x);
        EXPECT_EQ(p.origin.y, c.picture.origin.y);
        EXPECT_EQ(p.size.w, c.picture.size.w);
        EXPECT_EQ(p.size.h, c.picture.size.h);
        // A design point maps through the picture, the bars left out.
        const eng::Point topRight = v.designToView(eng::Point(768, 1024));
        EXPECT_FLOAT_EQ(topRight.x, c.picture.origin.x + c.picture.size.w);
    }
}

TEST_F(AppShell, LaunchPreloadsAdsStartsTheMusicAndRunsTheFirstLoadingScreen) {
    // Registered before the launch, because the two ad requests are made during it and would
    // otherwise go unrecorded.
    registerHost();
    TarvelleApp app;
    launch(app);
    eng::Conductor& c = eng::conductor();
    EXPECT_FALSE(c.showStats());
    EXPECT_FLOAT_EQ(static_cast<float>(c.frameInterval()), 0.016666668f);
    EXPECT_EQ(calls, (std::vector<std::string>{"requestRewardedVideo", "requestFullScreenAd"}));
    EXPECT_EQ(c.audio().musicFile(), "music.mp3");
    EXPECT_TRUE(c.audio().musicPlaying());
    ASSERT_FALSE(events.empty());
    // Music events share the list with sounds and other kinds, so the first one is searched for,
    // not expected at the front.
    const auto music = std::find_if(events.begin(), events.end(),
                                    [](const eng::EngineEvent& e) { return e.kind == eng::EngineEvent::Kind::Music; });
    ASSERT_NE(music, events.end());
    EXPECT_TRUE(music->flag);  // looping

    ASSERT_EQ(runningClass(), "LoadingScreen");
    auto* loading = dynamic_cast<LoadingScreen*>(c.runningStage()->children().front().get());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->routeCode(), 0);
    EXPECT_FALSE(loading->withAd());

    // The platform reporting the launch again on the same store: no seeding,
    // a slot unlocked meanwhile stays unlocked, and the launch still answers true.
    eng::keyStore().setBool("MenDressup_10", false);
    int writes = 0;
    // The hook is called for each seed write, so the counter staying at 0 shows that the second
    // launched() left the lock table alone, not merely that the values came out the same.
    TarvelleApp::setSeedWriteHook([&](const std::string&) { ++writes; });
    EXPECT_TRUE(app.launched());
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(eng::keyStore().getBool("MenDressup_10"));
    EXPECT_EQ(lockKeyCount(), kSeededLocks - 1);
}

// ---- first-launch seeding ----

TEST_F(AppShell, FirstLaunchSeedsExactlyTheLockTable) {
    TarvelleApp app;
    launch(app);
    eng::KeyStore& s = eng::keyStore();
    EXPECT_TRUE(s.getBool("isFirstLoad"));
    EXPECT_FLOAT_EQ(s.getFloat("AdScaleRatio"), 1.0f);
    EXPECT_EQ(lockKeyCount(), kSeededLocks);
    struct Row {
        const char* format;
        int last;
    };
    // Checking slots 0, 1, last and last + 1 pins both ends of a row but not its middle. The total
    // checked above covers that: one missing slot would make it 58, and a stray key 60.
    const Row rows[] = {{"MakeupView_%d", 30},    {"GajraView_%d", 2},   {"HandMehndi_%d", 3},
                        {"HandDecoration_%d", 2}, {"LegMehndi_%d", 4},   {"LegDecoration_%d", 2},
                        {"KamarBandh_%d", 2},     {"DressupView_%d", 4}, {"MenDressup_%d", 10}};
    for (const Row& r : rows) {
        EXPECT_FALSE(s.has(eng::strFormat(r.format, 0))) << r.format;  // slot 0 is never locked
        EXPECT_TRUE(s.getBool(eng::strFormat(r.format, 1))) << r.format;
        EXPECT_TRUE(s.getBool(eng::strFormat(r.format, r.last))) << r.format;
        EXPECT_FALSE(s.has(eng::strFormat(r.format, r.last + 1))) << r.format;
    }
    EXPECT_FALSE(s.has("PhotoShoot_1"));
}

TEST_F(AppShell, SecondLaunchWritesNoLockKeyAndKeepsUnlockedSlots) {
    {
        TarvelleApp app;
        launch(app);
    }
    // An unlocked slot stays in the store as false. Seeding that ran again would turn it back to
    // true, which the checks below would notice.
    eng::keyStore().setBool("GajraView_1", false);  // unlocked by a video
    // A value other than the 1.0 every launch writes; without it the last check would pass even if
    // the second launch wrote nothing.
    eng::keyStore().setFloat("AdScaleRatio", 0.5f);
    // Drops the open store, so the second launch has to read what the first one left on disk.
    eng::resetKeyStore();
    eng::resetConductor();
    int writes = 0;
    TarvelleApp::setSeedWriteHook([&](const std::string&) { ++writes; });
    TarvelleApp app;
    launch(app);
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(eng::keyStore().getBool("GajraView_1"));
    EXPECT_EQ(lockKeyCount(), kSeededLocks - 1);
    EXPECT_FLOAT_EQ(eng::keyStore().getFloat("AdScaleRatio"), 1.0f);  // at every launch
}

TEST_F(AppShell, KilledDuringSeedingSeedsAgainNextLaunch) {
    // An open SQLite connection must not be carried across fork(), so the parent closes its store
    // first.
    eng::resetKeyStore();  // the child opens the store itself
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int writes = 0;
        // Call 25 of 59 falls inside the table. _exit ends the child without destructors or exit
        // handlers, so nothing gets a chance to finish or tidy up the seeding, much as when the
        // system kills the process.
        TarvelleApp::setSeedWriteHook([&](const std::string&) {
            if (++writes == 25) _exit(7);  // killed half way through the table
        });
        TarvelleApp app;
        app.launched();
        // Reached only if the hook was called fewer than 25 times. Status 0 then fails the check
        // for 7 in the parent. The child must never return from the test body, or it would go on
        // running the test program as a second copy.
        _exit(0);
    }
    int status = 0;
    // The parent opens the store only after the child has ended, so the two never use the file at
    // once.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 7);

    eng::resetKeyStore();
    // Seeding is all or nothing: none of the writes made before the kill may show. Locks left
    // without isFirstLoad, or isFirstLoad with only part of the locks, would both fail here.
    EXPECT_FALSE(eng::keyStore().getBool("isFirstLoad"));
    EXPECT_EQ(lockKeyCount(), 0);

    TarvelleApp app;
    launch(app);
    EXPECT_TRUE(eng::keyStore().getBool("isFirstLoad"));
    EXPECT_EQ(lockKeyCount(), kSeededLocks);
}

TEST_F(AppShell, StoreThatCannotBeReadIsNotSeeded) {
    {
        TarvelleApp app;
        launch(app);
    }
    eng::keyStore().setBool("GajraView_1", false);  // unlocked by a video
    // Closes the store while the file can still be read, so the next launch has to open it again
    // and meets the changed permissions.
    eng::resetKeyStore();
    eng::resetConductor();
    const std::string file = eng::Files::writableDir() + "tarvelle.sqlite";
    // Taken after the store is closed, so that it holds the finished file for the comparison at
    // the end.
    const std::string bytes = testing_support::readFile(file);
    ::chmod(dir_.c_str(), 0777);
    ::chmod(file.c_str(), 0);
    {
        // File permissions do not hold back root, so the launch has to happen while this object
        // lives. The store is reset before the scope ends, so that the checks after it read the
        // file afresh.
        testing_support::Unprivileged user;
        int writes = 0;
        TarvelleApp::setSeedWriteHook([&](const std::string&) { ++writes; });
        TarvelleApp app;
        launch(app);
        EXPECT_FALSE(eng::keyStore().contentsKnown());
        EXPECT_EQ(writes, 0) << "what the file holds is not known: nothing is seeded over it";
        // The 58 locks are still in the file; the store only has nothing to show for them.
        EXPECT_EQ(lockKeyCount(), 0);
        eng::resetKeyStore();
    }
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(testing_support::readFile(file), bytes);
    // The default passed is true, so false can only come from the stored key. A lost key would
    // answer true.
    EXPECT_FALSE(eng::keyStore().getBool("GajraView_1", true));
    EXPECT_EQ(lockKeyCount(), kSeededLocks - 1);
}

// ---- background and foreground ----

TEST_F(AppShell, BackgroundSilencesWithTheSmallestNormalFloatAndForegroundFollowsMusic) {
    for (int music : {1, 0}) {
        SCOPED_TRACE("Music " + std::to_string(music));
        eng::resetConductor();
        TarvelleApp app;
        launch(app);
        Music = music;
        eng::Audio& audio = eng::conductor().audio();
        if (music == 0) {  // as the title screen's sound button leaves them
            audio.setMusicVolume(kMinimumVolume);
            audio.setEffectsVolume(kMinimumVolume);
        }

        app.enteredBackground();
        EXPECT_TRUE(eng::conductor().paused());
        EXPECT_TRUE(audio.musicPaused());
        EXPECT_TRUE(audio.effectsPaused());
        // 0x00800000 has exponent field 1 and an empty fraction: 2 to the power of -126, the
        // smallest normal float. The volume is therefore not zero, and the comparison is exact.
        EXPECT_EQ(bitsOf(audio.musicVolume()), 0x00800000u);
        EXPECT_EQ(bitsOf(audio.effectsVolume()), 0x00800000u);
        // The conductor is given 30 frames while paused, and its clock must not move at all.
        const double before = eng::conductor().time();
        run(0.5);
        EXPECT_EQ(eng::conductor().time(), before);  // nothing moves in the background

        app.willEnterForeground();
        EXPECT_FALSE(eng::conductor().paused());
        EXPECT_TRUE(audio.musicPlaying());  // at the minimum volume when sound is off
        EXPECT_FALSE(audio.effectsPaused());
        // Coming back gives full volume only when Music is 1. With Music at 0 the music plays on,
        // but both volumes stay at the minimum.
        const uint32_t expected = music == 1 ? bitsOf(1.0f) : 0x00800000u;
        EXPECT_EQ(bitsOf(audio.musicVolume()), expected);
        EXPECT_EQ(bitsOf(audio.effectsVolume()), expected);
    }
}

// ---- scene helpers ----

TEST_F(AppShell, CreateSpriteWithoutAFileStillAddsPlacesAndScales) {
    auto parent = eng::make<eng::SceneNode>();
    // The parent owns the sprite and the returned pointer only refers to it. With no image the
    // sprite has no texture, yet callers can still place, order and scale it.
    eng::ImageNode* sprite = createSprite(parent.get(), "", eng::Point(10, 20), 7, 0.5f, 2.0f);
    ASSERT_EQ(parent->children().size(), 1u);
    EXPECT_EQ(parent->children().front().get(), sprite);
    EXPECT_EQ(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->localZ(), 7);
    EXPECT_EQ(sprite->position().x, 10);
    EXPECT_EQ(sprite->position().y, 20);
    EXPECT_EQ(sprite->scaleX(), 0.5f);
    EXPECT_EQ(sprite->scaleY(), 2.0f);
}

TEST_F(AppShell, BackgroundCopiesLieMirroredAgainstTheEdgesOfTheLongAxis) {
    // A 40 x 30 background (the null texture cache reads the PNG's size).
    eng::Image picture;
    picture.width = 40;
    picture.height = 30;
    picture.rgba.assign(40 * 30 * 4, 255);
    ASSERT_TRUE(eng::savePng(eng::Files::writableDir() + "bg.png", picture));
    struct Case {
        eng::Extent design;
        eng::Point first, second;
        float copyScaleX, copyScaleY;
    };
    // Positions are in the main sprite's own space, where its centre is (20, 15). A copy one
    // height of 30 away sits at 15 - 30 = -15 or 15 + 30 = 45, and one width of 40 away at -20 or
    // 60. Being children, the copies follow the main sprite's position and scale, so 300, 200, 2
    // and 1.5 do not enter these numbers.
    const Case cases[] = {
        {{768, 1024}, {20, -15}, {20, 45}, 1, -1},  // below and above, mirrored vertically
        {{1024, 768}, {-20, 15}, {60, 15}, -1, 1},  // left and right, mirrored horizontally
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design.w > c.design.h ? "landscape" : "portrait");
        // The design size chooses the axis, so it has to be set before the background is created.
        eng::conductor().viewport().setDesignSize(c.design);
        auto parent = eng::make<eng::SceneNode>();
        eng::ImageNode* main = createSpriteBG(parent.get(), "bg.png", eng::Point(300, 200), 3, 2, 1.5f);
        ASSERT_EQ(parent->children().size(), 1u);  // the copies are the main sprite's children
        EXPECT_EQ(main->localZ(), 3);
        EXPECT_EQ(main->scaleX(), 2.0f);
        EXPECT_EQ(main->scaleY(), 1.5f);
        ASSERT_EQ(main->contentSize().w, 40);
        ASSERT_EQ(main->children().size(), 2u);
        const eng::Point want[2] = {c.first, c.second};
        for (int i = 0; i < 2; ++i) {
            const eng::SceneNode* copy = main->children()[static_cast<size_t>(i)].get();
            EXPECT_EQ(copy->position().x, want[i].x) << i;
            EXPECT_EQ(copy->position().y, want[i].y) << i;
            EXPECT_EQ(copy->scaleX(), c.copyScaleX) << i;
            EXPECT_EQ(copy->scaleY(), c.copyScaleY) << i;
            EXPECT_EQ(copy->localZ(), 0);
            EXPECT_EQ(dynamic_cast<const eng::ImageNode*>(copy)->image(), "bg.png");
        }
    }
}

TEST_F(AppShell, SetParticleDistinguishesAPhaseFromOneItem) {
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        eng::conductor().viewport().setDesignSize(landscape ? eng::Extent(1024, 768) : eng::Extent(768, 1024));
        auto parent = eng::make<eng::SceneNode>();
        events.clear();
        setParticle(parent.get(), eng::Point(5, 6), true);
        ASSERT_EQ(parent->children().size(), 1u);
        auto* confetti = dynamic_cast<eng::EmitterNode*>(parent->children()[0].get());
        ASSERT_NE(confetti, nullptr);
        EXPECT_EQ(confetti->plist(), "PhaseCompleteParticle.plist");
        EXPECT_EQ(confetti->localZ(), 1000);
        EXPECT_EQ(confetti->scaleY(), -1.0f);
        // A phase's confetti starts at the middle of the width and 120 above the top edge: 768 +
        // 120 = 888 in landscape, 1024 + 120 = 1144 in portrait.
        EXPECT_EQ(confetti->position().x, landscape ? 512 : 384);  // the position given is not used
        EXPECT_EQ(confetti->position().y, landscape ? 888 : 1144);
        EXPECT_EQ(sounds(), std::vector<std::string>{"ViewDone.mp3"});

        events.clear();
        setParticle(parent.get(), eng::Point(5, 6), false);
        ASSERT_EQ(parent->children().size(), 2u);  // the helper removes nothing
        auto* sparkle = dynamic_cast<eng::EmitterNode*>(parent->children()[1].get());
        ASSERT_NE(sparkle, nullptr);
        EXPECT_EQ(sparkle->plist(), "ToolCompleteParticle.plist");
        EXPECT_EQ(sparkle->localZ(), 1000);
        EXPECT_EQ(sparkle->scaleY(), 1.0f);
        EXPECT_EQ(sparkle->position().x, 5);
        EXPECT_EQ(sparkle->position().y, 6);
    }
}

// A player may tap items thousands of times in one visit: each sparkle
// and celebration leaves the scene once its last particle has died, after
// looking as it always did.
TEST_F(AppShell, ParticlesOfSetParticleLeaveOnceTheyHaveFinished) {
    // The particle files come from the art pack, so its folder joins the search path here.
    // TearDown clears the paths again.
    eng::Files::setSearchPaths({eng::Files::writableDir(), TARVELLE_ASSET_DIR "/"});
    auto stage = eng::make<eng::Stage>();
    eng::conductor().runStage(stage);
    eng::conductor().frame(0);
    for (bool phase : {false, true}) {
        SCOPED_TRACE(phase ? "phase" : "item");
        setParticle(stage.get(), eng::Point(300, 400), phase);
        ASSERT_EQ(stage->children().size(), 1u);
        auto* emitter = dynamic_cast<eng::EmitterNode*>(stage->children()[0].get());
        ASSERT_NE(emitter, nullptr);
        ASSERT_TRUE(emitter->loaded()) << "the art pack's " << emitter->plist();
        // Looked at early so that the empty stage below means the particles came and went, not
        // that none were ever emitted. The second round also counts on that empty stage, as it
        // expects its emitter to be the only child.
        run(0.1);
        EXPECT_GT(emitter->particleCount(), 0);
        run(8.0);
        EXPECT_TRUE(stage->children().empty());
    }
}

TEST_F(AppShell, SparkleSoundIsOneOfThreeDrawnFromTheSeed) {
    auto parent = eng::make<eng::SceneNode>();
    // Reseeding and clearing the events make each call independent of the ones before, so equal
    // seeds can be compared as whole sequences of 30 names.
    auto draw = [&](uint64_t seed) {
        eng::randomSource().reseed(seed);
        events.clear();
        for (int i = 0; i < 30; ++i) setParticle(parent.get(), eng::Point(), false);
        return sounds();
    };
    const std::vector<std::string> first = draw(11);
    std::vector<std::string> seen;
    for (const std::string& s : first) {
        EXPECT_TRUE(s == "Sparkle_2.mp3" || s == "Sparkle_3.mp3" || s == "Sparkle_4.mp3") << s;
        if (std::find(seen.begin(), seen.end(), s) == seen.end()) seen.push_back(s);
    }
    // With a fixed seed this is repeatable, not a matter of luck. A change to the random source or
    // to how many draws a sparkle takes may call for another seed.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(draw(11), first);
    // The seed is what decides: another one gives another order.
    EXPECT_NE(draw(12), first);
}

TEST_F(AppShell, HelpersPlaySoundsWhateverTheMusicSwitch) {
    Music = 0;
    TapItem();
    TapButton();
    playSound("Any.mp3");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"TapItem.mp3", "TapButton.mp3", "Any.mp3"}));
}

// ---- host bridge ----

TEST_F(AppShell, HostCallsReachTheirMethodsOnTheActivityClass) {
    registerHost();
    BridgeClass::showBannerAd();
    BridgeClass::showFullScreenAd();
    BridgeClass::requestFullScreenAd();
    BridgeClass::requestRewardedVideo();
    BridgeClass::moreApps();
    BridgeClass::rateUs();
    BridgeClass::exitGameAdPopup();
    // The list is compared whole, so an extra, missing or reordered call fails. The host's method
    // names are case-sensitive and not uniform: showFullScreenAd() calls "ShowFullScreenAd".
    EXPECT_EQ(calls, (std::vector<std::string>{"showBannerAd", "ShowFullScreenAd", "requestFullScreenAd",
                                               "requestRewardedVideo", "moreApps", "rateUs", "exitGameAdPopup"}));
    for (bool answer : {true, false}) {
        online = answer;
        EXPECT_EQ(BridgeClass::isConnectedToInternet(), answer);
    }
    host_->unregister(ConnectivityClassName, "isConnectedToInternet");
    EXPECT_FALSE(BridgeClass::isConnectedToInternet());  // no helper: offline
}

TEST_F(AppShell, RewardedVideoFlagIsClearedBeforeTheHostIsAsked) {
    // Without the host method.
    eng::keyStore().setBool("isVideoCompleted", true);
    // No host method is registered yet, so nothing answers this call, but the flag left from an
    // earlier video must still be cleared.
    BridgeClass::showRewardedVideo();
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());
    BridgeClass::callSetRewardedVideoCompleted();
    EXPECT_TRUE(BridgeClass::checkRewardedVideoCompleted());

    // With it: the host already sees the flag cleared.
    bool seenByHost = true;
    // The host reads the flag from inside the call. If the game cleared it only after asking, a
    // reward reported during the call would be wiped out.
    host_->registerVoid(kHost, "ShowRewardedVideo", "()V",
                        [&](const std::string*) { seenByHost = BridgeClass::checkRewardedVideoCompleted(); });
    BridgeClass::showRewardedVideo();
    EXPECT_FALSE(seenByHost);
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());  // closed without reward
    BridgeClass::callSetRewardedVideoCompleted();
    // Dropping the store in memory makes the next read come from the file, as after a process that
    // died right after the video.
    eng::resetKeyStore();
    EXPECT_TRUE(BridgeClass::checkRewardedVideoCompleted());  // on disk at once
}

TEST_F(AppShell, ScaleMyViewChangesNothing) {
    registerHost();
    TarvelleApp app;
    launch(app);
    run(0.5);
    const auto stored = eng::keyStore().entries();
    const eng::SceneNode* layer = eng::conductor().runningStage()->children().front().get();
    const float sx = layer->scaleX(), sy = layer->scaleY();
    // The launch has already made ad requests and started the music; both lists are emptied so
    // that only this call's effects are left to see.
    calls.clear();
    events.clear();
    BridgeClass::callScaleMyView();
    EXPECT_EQ(calls, std::vector<std::string>{});
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(eng::keyStore().entries().size(), stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(eng::keyStore().entries()[i].key, stored[i].key);
        EXPECT_EQ(eng::keyStore().entries()[i].value, stored[i].value) << stored[i].key;
    }
    EXPECT_EQ(layer->scaleX(), sx);
    EXPECT_EQ(layer->scaleY(), sy);
    EXPECT_EQ(eng::conductor().viewport().designSize().w, 768);
}

TEST_F(AppShell, ShareImageCapturesTheScreenAndPassesTheBareFileName) {
    registerHost();
    auto renderer = eng::makeNullRenderer();
    // The capture is given a plain pointer, so the renderer has to outlive it.
    const ScreenCapture capture(renderer.get());
    struct Case {
        eng::Extent window;
        int width, height;
    };
    // The shared picture has the design's size, not the window's: a 1080x1920 phone still gives
    // 768x1024.
    const Case cases[] = {
        {{768, 1024}, 768, 1024}, {{1080, 1920}, 768, 1024}, {{1024, 768}, 1024, 768}, {{1920, 1080}, 1024, 768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.window.w)) + "x" + std::to_string(static_cast<int>(c.window.h)));
        eng::resetConductor();
        TarvelleApp app(nullptr, true);  // the landscape cases on the landscape design
        launch(app, c.window);
        eng::Stage* scene = eng::conductor().runningStage();
        ASSERT_NE(scene, nullptr);
        // A scale other than 1, so that the last check can tell a restored value from one merely
        // set to 1.
        scene->setScaleY(0.5f);
        // Removes the picture of the previous round, so the size read below belongs to this
        // capture.
        std::remove((dir_ + "/imageNameToSave.png").c_str());
        calls.clear();

        BridgeClass::shareImage(capture);
        EXPECT_EQ(calls, std::vector<std::string>{"shareImage(imageNameToSave.png)"});
        int w = 0, h = 0;
        ASSERT_TRUE(eng::pngSize(eng::Files::writableDir() + "imageNameToSave.png", w, h));
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(scene->scaleY(), 0.5f);  // given back after the capture
    }
}

TEST_F(AppShell, PhotoCaptureIsReadBackAtTheShapeTheWindowShows) {
    registerHost();
    auto renderer = eng::makeNullRenderer();
    ScreenCapture capture(renderer.get());
    struct Case {
        eng::Extent window;
        int width, height;
    };
    // Here the width is the design's and the height follows the window's shape: 768 * 1920 / 1080
    // = 1365.3, cut to 1365, and 1024 * 1080 / 1920 = 576.
    const Case cases[] = {{{768, 1024}, 768, 1024}, {{1080, 1920}, 768, 1365}, {{1920, 1080}, 1024, 576}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.window.w)) + "x" + std::to_string(static_cast<int>(c.window.h)));
        eng::resetConductor();
        TarvelleApp app(nullptr, true);  // the landscape case on the landscape design
        launch(app, c.window);
        std::string why;
        // Capturing takes two steps, drawing and then reading back. A failed draw gives its reason
        // in `why`.
        ASSERT_TRUE(capture.drawAsShown(why)) << why;
        const eng::FramebufferPixels pixels = capture.readAsShown();
        EXPECT_EQ(pixels.width, c.width);
        EXPECT_EQ(pixels.height, c.height);
        EXPECT_EQ(pixels.rgba.size(), static_cast<size_t>(c.width) * c.height * 4);
        // Read once: the target is let go with its pixels.
        EXPECT_TRUE(capture.readAsShown().rgba.empty());
    }
    ScreenCapture none;
    std::string why;
    EXPECT_FALSE(none.drawAsShown(why));
    EXPECT_EQ(why, "no renderer");
    EXPECT_TRUE(none.readAsShown().rgba.empty());
}

TEST_F(AppShell, ShareImageThatCannotBeWrittenIsNotShared) {
    registerHost();
    auto renderer = eng::makeNullRenderer();
    TarvelleApp app;
    launch(app);
    std::vector<std::string> warnings;
    eng::setLogSink([&](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Warn) warnings.push_back(line);
    });
    // A directory in the way of the capture file.
    ASSERT_EQ(::mkdir((eng::Files::writableDir() + "imageNameToSave.png").c_str(), 0700), 0);
    calls.clear();
    BridgeClass::shareImage(ScreenCapture(renderer.get()));
    EXPECT_TRUE(calls.empty());
    // The failure is reported once, and the warning names the file that could not be written.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("imageNameToSave.png"), std::string::npos) << warnings[0];

    BridgeClass::shareImage(ScreenCapture());  // nothing to capture with
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(AppShell, BackKeyFollowsKeyBackPopupAction) {
    registerHost();
    struct Case {
        int action;
        int route;
        bool withAd;
        const char* after;  // the scene two seconds later
    };
    // Action 0 leads to route 0, which ends at the title; 10 and 3 lead to route 100000, which
    // shows an ad and ends at the level map.
    const Case cases[] = {
        {0, 0, false, "MainScreen"},        // the level map: back to the title, no ad
        {10, 100000, true, "LevelScreen"},  // a level: through an ad to the level map
        {3, 100000, true, "LevelScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("keyBackPopupAction " + std::to_string(c.action));
        eng::resetConductor();
        TarvelleApp app;
        launch(app);
        run(0.5);
        keyBackPopupAction = c.action;
        calls.clear();
        BridgeClass::callBackOnKeyBack();
        eng::conductor().frame(kFrame);
        EXPECT_TRUE(eng::conductor().inTransition());  // a 1 s fade
        // The incoming scene already counts as the running one while the fade is under way.
        ASSERT_EQ(runningClass(), "LoadingScreen");
        auto* loading = dynamic_cast<LoadingScreen*>(eng::conductor().runningStage()->children().front().get());
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->routeCode(), c.route);
        EXPECT_EQ(loading->withAd(), c.withAd);
        run(2.5);
        EXPECT_EQ(runningClass(), c.after);
        // Launching only requests an ad. Showing one is a separate call, made on the way through
        // the loading screen, so it is looked for after the wait.
        const bool adShown = std::find(calls.begin(), calls.end(), "ShowFullScreenAd") != calls.end();
        EXPECT_EQ(adShown, c.withAd);
        EXPECT_FALSE(eng::conductor().ended());
    }
}

// An ad SDK reports the reward on the UI thread, and the host may pass the
// back key from there too: the game sees both at its next frame, in order,
// on its own thread, and not before.
TEST_F(AppShell, HostCallbacksFromAnotherThreadReachTheGameAtItsNextFrame) {
    registerHost();
    TarvelleApp app;
    launch(app);
    run(0.5);
    // Marks this thread as the game's, so that calls arriving from another one are held back until
    // the next frame.
    eng::setMainThread();
    keyBackPopupAction = 0;  // the level map's: back to the title
    eng::keyStore().setBool("isVideoCompleted", false);
    std::thread ui([] {
        Java_com_tarvelle_bridal_AppActivity_callSetRewardedVideoCompleted(nullptr, nullptr);
        Java_com_tarvelle_bridal_AppActivity_callBackOnKeyBack(nullptr, nullptr);
    });
    // Both callbacks have returned by now, so the checks below race with nothing: what has not
    // happened yet is waiting for the frame.
    ui.join();
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted()) << "not yet: the game's thread is busy elsewhere";
    EXPECT_FALSE(eng::conductor().inTransition());
    eng::conductor().frame(kFrame);
    EXPECT_TRUE(BridgeClass::checkRewardedVideoCompleted());
    EXPECT_TRUE(eng::conductor().inTransition()) << "the back key's fade to the title's loading screen";
    EXPECT_EQ(runningClass(), "LoadingScreen");
    // The same calls on the game's own thread act at once.
    eng::keyStore().setBool("isVideoCompleted", false);
    Java_com_tarvelle_bridal_AppActivity_callSetRewardedVideoCompleted(nullptr, nullptr);
    EXPECT_TRUE(BridgeClass::checkRewardedVideoCompleted());
    // The mark is process-wide and TearDown does not remove it.
    eng::clearMainThread();
}

TEST_F(AppShell, BackKeyOnTheTitleEndsThroughTheExitHook) {
    TarvelleApp app;
    launch(app);
    int status = -1;
    // Replaces the hook that calls std::exit, which would end the whole test program. Starting
    // from -1, status can only become 0 through the hook.
    BridgeClass::setExitHook([&](int s) { status = s; });
    keyBackPopupAction = -1;
    BridgeClass::callBackOnKeyBack();
    eng::conductor().frame(kFrame);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(eng::conductor().ended());
}

}  // namespace
