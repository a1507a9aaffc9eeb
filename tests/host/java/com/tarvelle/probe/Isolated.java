package com.tarvelle.probe;

import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Paths;

// An app activity from a class loader of its own, whose classes FindClass
// does not see: as an Android app's classes are to a thread the app did not
// start from Java.
public class Isolated {
    public static Object newActivity(String classDir) throws Exception {
        URL[] urls = {Paths.get(classDir).toUri().toURL()};
        ClassLoader loader = new URLClassLoader(urls, ClassLoader.getPlatformClassLoader());
        return loader.loadClass("com.tarvelle.bridal.AppActivity").getConstructor().newInstance();
    }

    // Log.take(tag) of the log class the activity's loader sees.
    public static String take(Object activity, String tag) throws Exception {
        Class<?> log = activity.getClass().getClassLoader().loadClass("android.util.Log");
        Method take = log.getMethod("take", String.class);
        return (String) take.invoke(null, tag);
    }
}
