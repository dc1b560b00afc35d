package com.quillomar.host;

/** How the match came to its end for this viewer. */
public enum Ending {
    WATCHED(""),
    OPENED_AFTER_IT("The match was over when it was opened.");

    /** What a front end says beside the result; nothing for a match that the user saw played. */
    public final String note;

    Ending(String note) {
        this.note = note;
    }

    /**
     * The library kicks off every match that it plays any of, also one joined late. So one that ends without a kick-off
     * was over when it was opened, and the full-time record that the library hands over is its result.
     */
    public static Ending of(boolean kickedOff) {
        return kickedOff ? WATCHED : OPENED_AFTER_IT;
    }
}
