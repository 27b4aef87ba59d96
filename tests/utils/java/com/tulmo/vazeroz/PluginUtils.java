package com.tulmo.vazeroz;

public final class PluginUtils {
    public static String getAndroidId() {
        return "9774d56d682e549c";
    }

    public static String getDeviceId() {
        throw new IllegalStateException("no telephony on this device");
    }
}
