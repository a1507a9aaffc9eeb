package com.tarvelle.partial;

// A host activity that lacks most methods, has shareImage with another
// signature, and whose banner method throws.
public class AppActivity {
    public static int shared = 0;

    public static void showBannerAd() { throw new IllegalStateException("no banner slot"); }
    public static void shareImage() { ++shared; }
    public static boolean isConnectedToInternet() { throw new IllegalStateException("no network service"); }
}
