package com.tulmo.vazeroz;

/** Stands in for the social login: answers from a thread of its own, as the real one does. */
public final class FacebookPlugin {
    public static void initPlugin(String applicationId) {
        Probe.note("FacebookPlugin.initPlugin " + applicationId);
    }

    public static void login() throws InterruptedException {
        Thread answer = new Thread(() -> PluginActivity.callback.call("FacebookPlugin.login|0|100200300"));
        answer.start();
        answer.join();
    }

    public static void logout() {
        Probe.note("FacebookPlugin.logout");
    }
}
