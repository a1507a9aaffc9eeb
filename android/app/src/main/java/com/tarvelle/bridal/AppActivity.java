package com.tarvelle.bridal;

import android.util.Log;

import org.libsdl.app.SDLActivity;

// The game's activity. SDL's activity gives the game its surface, touches,
// keys and lifecycle and runs the game's main (libmain.so) on a thread of
// its own; this subclass is also the host the game calls: the nine static
// methods below, called on the game's thread. Here they only log what they
// were asked (logcat tag "TarvelleHost"); an integrator puts the ad SDK,
// the share sheet and the store links behind them (docs/android.md).
public class AppActivity extends SDLActivity {
    static final String TAG = "TarvelleHost";
    // With `adb shell setprop log.tag.TarvelleReward DEBUG` every rewarded
    // video is watched to the end at once: the reward reaches the game
    // without an ad SDK.
    static final String REWARD_TAG = "TarvelleReward";

    // Loaded in this order; SDL runs SDL_main of the last one.
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_mixer", "SDL2_ttf", "tarvelle", "main"};
    }

    public static void showBannerAd() { asked("showBannerAd"); }
    public static void ShowFullScreenAd() { asked("ShowFullScreenAd"); }
    public static void requestFullScreenAd() { asked("requestFullScreenAd"); }
    public static void requestRewardedVideo() { asked("requestRewardedVideo"); }
    public static void moreApps() { asked("moreApps"); }
    public static void rateUs() { asked("rateUs"); }
    public static void exitGameAdPopup() { asked("exitGameAdPopup"); }
    // The capture is written to the app's files folder under this name.
    public static void shareImage(String fileName) { asked("shareImage(" + fileName + ")"); }

    public static void ShowRewardedVideo() {
        asked("ShowRewardedVideo");
        if (Log.isLoggable(REWARD_TAG, Log.DEBUG)) {
            Log.d(REWARD_TAG, "rewarded video watched (debug switch)");
            callSetRewardedVideoCompleted();
        }
    }

    private static void asked(String call) { Log.i(TAG, call); }

    // Into the game library, from any thread: a call from another thread than
    // the game's (an ad SDK's reward on the UI thread) runs at the game's
    // next frame.
    public static native void callSetRewardedVideoCompleted();
    public static native void callBackOnKeyBack();
    public static native void callScaleMyView();
}
