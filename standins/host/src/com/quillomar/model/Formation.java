package com.quillomar.model;

/** A formation is player ids by slot: five lines of five from the attack back, the keeper's line, and the bench. */
public final class Formation {
    public static final int NOBODY = -1;
    public static final int PER_LINE = 5, LINES = 6;
    public static final int FIRST_SENT_OFF = 25, LATER_SENT_OFF = 26, KEEPER = 27;
    public static final int FIRST_BENCH = 30, RESERVE_KEEPER = 36, SLOTS = 37;

    private Formation() {}

    public static boolean isOnPitch(int slot) {
        return slot < FIRST_SENT_OFF || slot == KEEPER;
    }

    public static boolean isOnBench(int slot) {
        return slot >= FIRST_BENCH;
    }
}
