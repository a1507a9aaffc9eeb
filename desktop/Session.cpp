#include "desktop/Session.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "desktop/AssetRoot.h"
#include "desktop/FrameMeter.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/mixer/MixerAudio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Random.h"
#include "engine/nodes/StatsLabel.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Conductor.h"
#include "engine/store/KeyStore.h"
#include "engine/text/ttf/TtfText.h"
#include "game/app/BridgeClass.h"
#include "game/top/TarvelleApp.h"

#ifdef __ANDROID__
#include <SDL_system.h>
#include <jni.h>

#include "engine/platform/host/jni/JniHost.h"
#endif

namespace runner {
namespace {

// The default window: 3:4 portrait, 85% of the usable display height.
constexpr double kScreenShare = 0.85;

}  // namespace

Session::Session(const Options& options, std::unique_ptr<DesktopParts> parts)
    : options_(options), parts_(std::move(parts)) {}

int Session::finish(int status) {
    std::string error;
    if (parts_ && !parts_->finish(error)) {
        std::fprintf(stderr, "tarvelle: %s\n", error.c_str());
        if (status == 0) status = 1;
    }
    const bool kept = eng::keyStore().close();
    return !kept && status == 0 ? kStoreLost : status;
}

Session::~Session() {
    eng::clearMainThread();
    // The app first: it shuts the audio down.
    app_.reset();
    meter_.reset();
    BridgeClass::setExitHook([](int status) { std::exit(status); });
    if (parts_) parts_->removeHost();
    // Scenes hold textures: they go while the GL context still exists.
    if (platform_) platform_->setConductor(nullptr);
    eng::resetConductor();
    eng::resetKeyStore();
    if (platform_) platform_->close();
    platform_.reset();
    eng::resetConductor();
    text_.reset();
    audio_.reset();
    parts_.reset();
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

eng::Extent Session::chooseWindowSize() const {
    if (options_.width > 0) return eng::Extent(options_.width, options_.height);
    if (options_.headless) return eng::Extent(kHeadlessWidth, kHeadlessHeight);
    SDL_Rect usable;
    if (!sdlVideo_ || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h < 64) {
        return eng::Extent(kHeadlessWidth, kHeadlessHeight);
    }
    // Even sides keep the design centre on a pixel boundary.
    const int h = static_cast<int>(std::lround(usable.h * kScreenShare / 4)) * 4;
    return eng::Extent(static_cast<float>(h * 3 / 4), static_cast<float>(h));
}

bool Session::startVideo(std::string& error) {
    // Only the display the environment names: left to itself SDL falls
    // back to an offscreen driver, and the game would run unseen.
#if defined(__EMSCRIPTEN__)
    // The page's canvas.
    const char* chosen = "emscripten";
#elif defined(__ANDROID__)
    // One driver there. The art is portrait, whatever a resizable window
    // would let SDL allow; the back key stays the game's (a scene key)
    // rather than closing the activity.
    const char* chosen = "android";
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#else
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
#endif
    const bool byHand = chosen && chosen[0];
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool hasX11 = x11 && x11[0], hasWayland = wayland && wayland[0];
    if (!byHand) SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? (hasX11 ? "x11,wayland" : "wayland") : "x11");
    sdlVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!sdlVideo_) {
        const std::string display = hasWayland ? std::string("WAYLAND_DISPLAY '") + wayland + "'"
                                    : hasX11   ? std::string("DISPLAY '") + x11 + "'"
                                               : std::string("SDL_VIDEODRIVER '") + (chosen ? chosen : "") + "'";
        error = "the display (" + display + ") does not answer (" + SDL_GetError() +
                "); run with --headless --script FILE to play without a window";
        return false;
    }
    return true;
}

bool Session::start(std::string& error) {
    if (options_.headless) {
        // Before SDL starts anything: headless runs are silent and repeatable.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    } else if (!startVideo(error)) {
        return false;
    }

    const std::string assetRoot = options_.assets.empty() ? defaultAssetRoot() : options_.assets;
    eng::Files::setSearchPaths({assetRoot});
    installAssetReader(options_.sdlAssets);
    eng::Files::setWritableDir(options_.data.empty() ? eng::platformDataDir() : options_.data);
    eng::logInfo("assets: %s (through %s); data: %s", eng::Files::searchPaths().front().c_str(),
                 eng::Assets::reader()->name(), eng::Files::writableDir().c_str());
    eng::randomSource().reseed(options_.seed);

    // This thread runs the game: the host's callbacks from others wait for it.
    eng::setMainThread();
    app_ = std::make_unique<TarvelleApp>(nullptr, options_.landscapeLayout);

    window_ = chooseWindowSize();
#ifdef __EMSCRIPTEN__
    platform_ = eng::makeWebPlatform();
#else
    platform_ = options_.headless ? eng::makeHeadlessPlatform() : eng::makeWindowPlatform();
#endif
    platform_->setConductor(&eng::conductor());
    eng::PlatformConfig config;
    config.width = static_cast<int>(window_.w);
    config.height = static_cast<int>(window_.h);
    config.title = "Tarvelle";
    config.attributes = app_->contextAttributes();
    config.resizable = !options_.headless;
    if (!platform_->open(config)) {
        error = std::string("the ") + platform_->name() + " platform does not open";
        return false;
    }
    window_ = platform_->pixelSize();

    eng::Conductor& c = eng::conductor();
    c.viewport().setWindowSize(window_);
    // Before the first image is read: the window against the portrait
    // design, as the viewport fits it (the wider side letterboxed).
    useArtSetFor(assetRoot, options_.artSet, std::min(c.viewport().scaleX(), c.viewport().scaleY()));
    eng::Platform* platform = platform_.get();
    c.setViewFactory([platform](const std::string&) { return platform->pixelSize().w > 0; });

    audio_ = std::make_unique<eng::Audio>(eng::makeMixerAudioBackend());
    c.setAudio(audio_.get());
    c.setTextures(&platform_->renderer().textures());
    if (options_.noAtlas) platform_->renderer().textures().setAtlasesEnabled(false);
    if (options_.noEtc1) platform_->renderer().textures().setEtc1Enabled(false);
    text_ = eng::makeTtfTextRasterizer();
    c.setText(text_.get());

#ifdef __ANDROID__
    // The host is SDL's activity, the app's AppActivity: its class loader
    // finds the host classes from this thread.
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    JavaVM* vm = nullptr;
    if (env && env->GetJavaVM(&vm) == JNI_OK) {
        auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
        eng::setHostBridge(eng::makeJniHost(vm, activity));
        if (activity) env->DeleteLocalRef(activity);
    }
#endif
    if (parts_) parts_->installHost(options_);
    BridgeClass::setExitHook([this](int status) {
        exitRequested_ = true;
        exitStatus_ = status;
    });

    meter_ = std::make_unique<FrameMeter>(*platform_);
    if (parts_ && !parts_->attachMeter(*meter_, options_, error)) return false;

    app_->setRenderer(&platform_->renderer());
    app_->launched();
    // Whatever turns the statistics switch on finds the label there.
    c.setStatsOverlay(std::make_unique<eng::StatsLabel>());
    if (options_.showStats) c.setShowStats(true);
    return true;
}

bool Session::over() const { return exitRequested_ || eng::conductor().ended(); }

}  // namespace runner
