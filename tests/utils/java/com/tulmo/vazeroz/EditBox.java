package com.tulmo.vazeroz;

import java.util.HashMap;
import java.util.Map;

/** Stands in for the system text box: keeps each box's text, and reports its keyboard from a thread of its own. */
public final class EditBox {
    private static final Map<Integer, NativeCallback> EVENTS = new HashMap<>();
    private static final Map<Integer, String> TEXTS = new HashMap<>();
    private static int lastId;

    public static synchronized int create(NativeCallback events) {
        lastId += 1;
        EVENTS.put(lastId, events);
        TEXTS.put(lastId, "");
        Probe.note("EditBox.create");
        return lastId;
    }

    public static synchronized void setFont(int id, String name, float size) {
        Probe.note("EditBox.setFont '" + name + "' " + size);
    }

    public static synchronized void setPlaceholder(int id, String text) {
        Probe.note("EditBox.setPlaceholder " + text);
    }

    public static synchronized void setText(int id, String text) {
        TEXTS.put(id, text);
        Probe.note("EditBox.setText " + text);
    }

    public static synchronized void setRect(int id, int x, int y, int width, int height, float scale) {
        Probe.note("EditBox.setRect " + x + " " + y + " " + width + " " + height + " " + scale);
    }

    public static synchronized String getText(int id) {
        return TEXTS.get(id);
    }

    public static void closeKeyboard(int id) throws InterruptedException {
        Probe.note("EditBox.closeKeyboard");
        report(id, "ended");
    }

    public static synchronized void remove(int id) {
        EVENTS.remove(id);
        TEXTS.remove(id);
        Probe.note("EditBox.remove");
    }

    /** The player taps into the newest box and types: its keyboard opens. */
    public static void type(String text) throws InterruptedException {
        int id;
        synchronized (EditBox.class) {
            id = lastId;
            TEXTS.put(id, text);
        }
        report(id, "begin");
    }

    private static void report(int id, String event) throws InterruptedException {
        NativeCallback events;
        synchronized (EditBox.class) {
            events = EVENTS.get(id);
        }
        if (events == null) return;
        Thread system = new Thread(() -> events.call(event));
        system.start();
        system.join();
    }
}
