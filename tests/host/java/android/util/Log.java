package android.util;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

// Stands in for Android's log on the desktop JVM: keeps the lines, so the
// test reads back what the app's activity logged, and answers isLoggable
// from tags the test switches on (as `setprop log.tag.X` does on a phone).
public final class Log {
    public static final int VERBOSE = 2, DEBUG = 3, INFO = 4, WARN = 5, ERROR = 6;

    private static final List<String[]> lines = new ArrayList<>();
    private static final Set<String> loggable = new HashSet<>();

    private Log() {}

    public static int i(String tag, String message) { return keep(tag, message); }
    public static int d(String tag, String message) { return keep(tag, message); }
    public static int w(String tag, String message) { return keep(tag, message); }

    public static boolean isLoggable(String tag, int level) { return loggable.contains(tag); }

    public static void setLoggable(String tag, boolean on) {
        if (on) loggable.add(tag); else loggable.remove(tag);
    }

    // The messages under `tag` since the last look, joined by ' '; all
    // lines are forgotten.
    public static String take(String tag) {
        List<String> messages = new ArrayList<>();
        for (String[] line : lines) {
            if (line[0].equals(tag)) messages.add(line[1]);
        }
        lines.clear();
        return String.join(" ", messages);
    }

    private static int keep(String tag, String message) {
        lines.add(new String[] {tag, message});
        return 0;
    }
}
