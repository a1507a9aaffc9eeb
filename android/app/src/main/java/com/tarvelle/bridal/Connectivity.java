package com.tarvelle.bridal;

import android.content.Context;
import android.net.ConnectivityManager;
import android.net.Network;
import android.net.NetworkCapabilities;
import android.util.Log;

import org.libsdl.app.SDLActivity;

// The game asks this before it shows an advertisement.
public final class Connectivity {
    private Connectivity() {}

    // A network that reaches the internet, as the system last checked it.
    public static boolean isConnectedToInternet() {
        Context context = SDLActivity.getContext();
        ConnectivityManager manager = context == null ? null
            : (ConnectivityManager) context.getSystemService(Context.CONNECTIVITY_SERVICE);
        Network network = manager == null ? null : manager.getActiveNetwork();
        NetworkCapabilities caps = network == null ? null : manager.getNetworkCapabilities(network);
        boolean online = caps != null
            && caps.hasCapability(NetworkCapabilities.NET_CAPABILITY_INTERNET)
            && caps.hasCapability(NetworkCapabilities.NET_CAPABILITY_VALIDATED);
        Log.i(AppActivity.TAG, "isConnectedToInternet: " + online);
        return online;
    }
}
