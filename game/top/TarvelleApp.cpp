#include "game/top/TarvelleApp.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "engine/store/KeyStore.h"
#include "game/app/BridgeClass.h"
#include "game/app/Globals.h"
#include "game/app/Navigation.h"
#include "game/app/ScreenCapture.h"
#include "game/app/StoreKeys.h"
#include "game/top/Levels.h"

namespace {

std::function<void(const std::string&)> gSeedWriteHook;

// The lock keys the level table names are written true on the very first
// launch: slot by slot, each slot in level order.
void seedToolLocks() {
    eng::KeyStore& store = eng::keyStore();
    // One transaction with "isFirstLoad" last: a launch killed half way
    // leaves no lock seeded and seeds them all again next time.
    store.beginBatch();
    for (const std::string& key : firstLaunchLocks()) {
        store.setBool(key, true);
        if (gSeedWriteHook) gSeedWriteHook(key);
    }
    store.setBool(keys::kFirstLoad, true);
    store.commitBatch();
    store.flush();
}

}  // namespace

TarvelleApp::TarvelleApp(eng::Renderer* renderer, bool landscapeLayout)
    : routes_(ScreenCapture(renderer)), landscapeLayout_(landscapeLayout) {
    nav::setNavigator(&routes_);
    BridgeClass::setBackKeyHandler([this] { routes_.hostBackKey(); });
}

TarvelleApp::~TarvelleApp() {
    BridgeClass::setBackKeyHandler(nullptr);
    nav::setNavigator(nullptr);
    // The audio of the conductor that ran the game; none is made just for this.
    if (eng::Conductor* c = eng::currentConductor()) c->audio().shutdown();
}

void TarvelleApp::setSeedWriteHook(std::function<void(const std::string&)> hook) { gSeedWriteHook = std::move(hook); }

eng::ContextAttributes TarvelleApp::contextAttributes() {
    eng::ContextAttributes a;
    a.red = a.green = a.blue = a.alpha = 8;
    a.depth = 24;
    a.stencil = 8;
    a.samples = 0;
    return a;
}

bool TarvelleApp::launched() {
    eng::Conductor& c = eng::conductor();
    if (!c.hasView()) c.createView("Tarvelle");
    c.setShowStats(false);
    c.setFrameInterval(1.0f / 60);

    const eng::Extent window = c.viewport().windowSize();
    float ratio;
    if (window.w > window.h && landscapeLayout_) {
        ratio = window.h / window.w;
        c.viewport().setDesignSize(eng::Extent(1024, 768));
    } else if (!landscapeLayout_ && window.h > 0 && window.w / window.h > 0.75f) {
        // Wider than the portrait design (a desktop window, a browser): the
        // portrait game letterboxed at the sides, as a phone held upright
        // shows it, never stretched; the picture keeps the design's shape.
        c.viewport().setDesignSize(eng::Extent(768, 1024));
        c.viewport().keepShape(eng::Extent(768, 1024));
        ratio = 0.75f;
    } else {
        ratio = window.h > 0 ? window.w / window.h : 1.0f;
        c.viewport().setDesignSize(eng::Extent(768, 1024));
    }
    if (ratio < 0.75f) {
        isPhone = true;
        phoneScale = ratio / 0.75f;
        phonePosChange = (1024 - 1024 * phoneScale) * 0.5f;
    }

    BridgeClass::requestRewardedVideo();
    BridgeClass::requestFullScreenAd();

    eng::KeyStore& store = eng::keyStore();
    // Only a store known to be new or empty is seeded: over one that could
    // not be read, the locks would be written over the player's unlocks
    // once it can be written again.
    if (store.contentsKnown() && !store.getBool(keys::kFirstLoad)) seedToolLocks();
    store.setFloat(keys::kAdScaleRatio, 1.0f);
    store.flush();

    c.audio().playMusic("music.mp3", true);
    routes_.showFirstScene();
    return true;
}

void TarvelleApp::enteredBackground() {
    eng::Conductor& c = eng::conductor();
    // The system may end a backgrounded game without a word: what the
    // store could not write so far gets another try now.
    eng::keyStore().flush();
    c.pause();
    c.audio().pauseMusic();
    c.audio().pauseAllEffects();
    c.audio().setMusicVolume(kMinimumVolume);
    c.audio().setEffectsVolume(kMinimumVolume);
}

void TarvelleApp::willEnterForeground() {
    eng::Conductor& c = eng::conductor();
    // What the store could not write before the background gets another try.
    eng::keyStore().flush();
    c.resume();
    c.audio().resumeMusic();
    c.audio().resumeAllEffects();
    if (Music == 1) {
        c.audio().setMusicVolume(1.0f);
        c.audio().setEffectsVolume(1.0f);
    }
}

void TarvelleApp::hostBackKey() { BridgeClass::callBackOnKeyBack(); }
