package com.tarvelle.probe;

// Runs native code inside a native method's frame, as the game's code runs
// on the device (called from the host's render thread). The VM checks the
// local references of such a frame.
public class NativeFrame {
    public static native void run();

    public static void enter() { run(); }
}
