/*
 * Passes the game's requests to static methods of the host activity and takes the host's callbacks
 * back in. The rewarded-video result travels through one flag in the key store: showRewardedVideo
 * clears it, callSetRewardedVideoCompleted sets it and checkRewardedVideoCompleted reads it. What
 * happens on leaving the app and on the back key is held in two replaceable functions, kept in
 * function-local statics.
 */
#include "game/app/BridgeClass.h"

#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/render/Texture.h"
#include "engine/scene/Conductor.h"
#include "engine/store/KeyStore.h"
#include "game/app/Globals.h"
#include "game/app/ScreenCapture.h"
#include "game/app/StoreKeys.h"

namespace {

const char* const kVideoCompletedKey = keys::kVideoCompleted;
const char* const kCaptureFile = "imageNameToSave.png";

void callHost(const char* method) { eng::hostBridge().callVoid(AppActivityClassName, method, "()V"); }

// Handed out by reference, so setExitHook assigns straight into the static. It is built on first
// use and therefore does not depend on the order in which files initialise their globals.
std::function<void(int)>& exitHook() {
    static std::function<void(int)> hook = [](int status) { std::exit(status); };
    return hook;
}

std::function<void()>& backKeyHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

void BridgeClass::showBannerAd() { callHost("showBannerAd"); }
void BridgeClass::showFullScreenAd() { callHost("ShowFullScreenAd"); }
void BridgeClass::requestFullScreenAd() { callHost("requestFullScreenAd"); }
void BridgeClass::requestRewardedVideo() { callHost("requestRewardedVideo"); }
void BridgeClass::moreApps() { callHost("moreApps"); }
void BridgeClass::rateUs() { callHost("rateUs"); }
void BridgeClass::exitGameAdPopup() { callHost("exitGameAdPopup"); }

void BridgeClass::showRewardedVideo() {
    // Cleared before the host is asked, so only a reward earned from this
    // video can set it again.
    eng::keyStore().setBool(kVideoCompletedKey, false);
    eng::keyStore().flush();
    callHost("ShowRewardedVideo");
}

bool BridgeClass::checkRewardedVideoCompleted() { return eng::keyStore().getBool(kVideoCompletedKey); }

void BridgeClass::requestTrakingPermission() {}

bool BridgeClass::isConnectedToInternet() {
    bool online = false;
    // The return value says whether the call could be made, while online carries the answer, so a
    // failed call counts as offline.
    if (!eng::hostBridge().callBool(ConnectivityClassName, "isConnectedToInternet", "()Z", online)) {
        return false;
    }
    return online;
}

void BridgeClass::shareImage(const ScreenCapture& capture) {
    const std::string path = eng::Files::writableDir() + kCaptureFile;
    // Without a fresh capture the host would share an older picture, or a
    // file that is not there: no capture, no share.
    eng::Image image;
    std::string why;
    if (!capture.captureRunningScene(image, why)) {
        eng::logWarn("share: nothing to capture %s from (%s); not shared", path.c_str(), why.c_str());
        return;
    }
    std::string error;
    if (!eng::savePng(path, image, &error)) {
        eng::logWarn("share: could not write the capture %s (%s); not shared", path.c_str(), error.c_str());
        return;
    }
    const std::string name = kCaptureFile;  // the host gets the bare file name
    eng::hostBridge().callVoid(AppActivityClassName, "shareImage", "(Ljava/lang/String;)V", &name);
}

void BridgeClass::callSetRewardedVideoCompleted() {
    eng::keyStore().setBool(kVideoCompletedKey, true);
    eng::keyStore().flush();
}

void BridgeClass::callBackOnKeyBack() {
    // The conductor is ended before the exit hook runs. The return matters when a replaced hook
    // comes back instead of ending the process. Other values of keyBackPopupAction are not passed
    // on, so the handler has to read the global itself.
    if (keyBackPopupAction == -1) {
        eng::conductor().end();
        exitHook()(0);
        return;
    }
    if (!backKeyHandler()) {
        eng::logWarn("host back key: no game is running to take it; ignored");
        return;
    }
    // The first parentheses fetch the stored function, the second run it; calling an empty one
    // would throw std::bad_function_call, hence the check above.
    backKeyHandler()();
}

void BridgeClass::callScaleMyView() {}

void BridgeClass::setExitHook(std::function<void(int)> hook) { exitHook() = std::move(hook); }
void BridgeClass::setBackKeyHandler(std::function<void()> handler) { backKeyHandler() = std::move(handler); }
