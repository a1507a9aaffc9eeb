package org.libsdl.app;

// Stands in, on the desktop JVM, for SDL's activity: what the app's
// activity takes from it.
public class SDLActivity {
    protected String[] getLibraries() { return new String[] {"SDL2", "main"}; }

    // SDL loads every library the activity names; here only the game
    // library exists (its file is the "tarvelle.library" property).
    public void loadLibraries() {
        for (String library : getLibraries()) {
            if (library.equals("tarvelle")) System.load(System.getProperty("tarvelle.library"));
        }
    }
}
