// The native side of the host boundary: calls to static methods of the host
// activity (skipped when the host lacks them), the rewarded-video flag in
// the store, the screen capture for sharing, and the callbacks the host
// makes into the game.
#pragma once
#include <functional>
#include <string>

class ScreenCapture;

class BridgeClass {
public:
    static void showBannerAd();
    static void showFullScreenAd();
    static void requestFullScreenAd();
    static void requestRewardedVideo();
    // Clears "isVideoCompleted" first, then asks the host to show a video.
    static void showRewardedVideo();
    // Captures the running scene to "imageNameToSave.png" and shares it.
    static void shareImage(const ScreenCapture& capture);
    static void moreApps();
    static void rateUs();
    static void exitGameAdPopup();
    static bool checkRewardedVideoCompleted();
    static void requestTrakingPermission();
    // The connectivity helper's "isConnectedToInternet"; false when missing.
    static bool isConnectedToInternet();

    // Callbacks from the host (exported under their JNI names too).
    static void callSetRewardedVideoCompleted();
    static void callBackOnKeyBack();
    static void callScaleMyView();

    // How the process ends when the host's back key leaves the app; tests
    // replace it. The default calls std::exit.
    static void setExitHook(std::function<void(int)> hook);
    // Where the host's back key goes when it does not leave the app (the
    // running game's navigation, which the application object hands in;
    // empty: nowhere, with a warning).
    static void setBackKeyHandler(std::function<void()> handler);
};
