package com.tulmo.vazeroz;

/** What the stand-ins were asked, for the tests to read back. */
public final class Probe {
    private static final StringBuilder NOTES = new StringBuilder();

    static synchronized void note(String text) {
        NOTES.append(text).append('\n');
    }

    public static synchronized String notes() {
        String all = NOTES.toString();
        NOTES.setLength(0);
        return all;
    }

    public static int place(int x, int y, float scale) {
        note("place " + x + " " + y + " " + scale);
        return x + y;
    }
}
