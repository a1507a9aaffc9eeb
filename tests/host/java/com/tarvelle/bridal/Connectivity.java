package com.tarvelle.bridal;

// A stand-in connectivity helper whose answer the test sets.
public class Connectivity {
    public static boolean online = false;
    public static int asked = 0;

    public static void reset() {
        online = false;
        asked = 0;
    }

    public static boolean isConnectedToInternet() {
        ++asked;
        return online;
    }
}
