package com.tulmo.vazeroz;

/** Stands in for the app's activity: keeps the game's callback. */
public final class PluginActivity {
    static NativeCallback callback;

    public static void registerPluginCallback(NativeCallback function) {
        callback = function;
    }
}
