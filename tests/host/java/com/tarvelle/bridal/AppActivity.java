package com.tarvelle.bridal;

import java.util.ArrayList;
import java.util.List;

// A stand-in host activity: every static method the game may call records
// its call, so the native side can read back what reached Java.
public class AppActivity {
    private static final List<String> calls = new ArrayList<>();

    private static void record(String call) { calls.add(call); }

    public static void showBannerAd() { record("showBannerAd"); }
    public static void ShowFullScreenAd() { record("ShowFullScreenAd"); }
    public static void requestFullScreenAd() { record("requestFullScreenAd"); }
    public static void requestRewardedVideo() { record("requestRewardedVideo"); }
    public static void ShowRewardedVideo() { record("ShowRewardedVideo"); }
    public static void moreApps() { record("moreApps"); }
    public static void rateUs() { record("rateUs"); }
    public static void exitGameAdPopup() { record("exitGameAdPopup"); }
    public static void shareImage(String name) { record("shareImage(" + name + ")"); }

    // The recorded calls joined by ' ', then forgotten.
    public static String takeCalls() {
        String joined = String.join(" ", calls);
        calls.clear();
        return joined;
    }

    // Callbacks into the game library.
    public static native void callSetRewardedVideoCompleted();
    public static native void callBackOnKeyBack();
    public static native void callScaleMyView();

    // Loads the game library named by the "tarvelle.library" property.
    public static void loadGameLibrary() { System.load(System.getProperty("tarvelle.library")); }

    // Calls one callback by name, as the host does.
    public static void deliver(String callback) {
        switch (callback) {
            case "callSetRewardedVideoCompleted": callSetRewardedVideoCompleted(); break;
            case "callBackOnKeyBack": callBackOnKeyBack(); break;
            case "callScaleMyView": callScaleMyView(); break;
            default: throw new IllegalArgumentException("no callback " + callback);
        }
    }
}
