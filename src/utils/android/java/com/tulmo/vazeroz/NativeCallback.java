package com.tulmo.vazeroz;

import java.util.HashSet;
import java.util.Set;

/** A function of the game's own code, handed to the native classes; calls after the game let go of it are dropped. */
public final class NativeCallback {
    private static final Set<Long> OPEN = new HashSet<>();

    private final long mailbox;
    private final int id;

    NativeCallback(long mailbox, int id) {
        this.mailbox = mailbox;
        this.id = id;
    }

    /** May be called from any thread: the game takes the text on its own thread. */
    public void call(String text) {
        synchronized (OPEN) {
            if (OPEN.contains(mailbox)) post(mailbox, id, text);
        }
    }

    static void open(long mailbox) {
        synchronized (OPEN) {
            OPEN.add(mailbox);
        }
    }

    static void close(long mailbox) {
        synchronized (OPEN) {
            OPEN.remove(mailbox);
        }
    }

    private static native void post(long mailbox, int id, String text);
}
