package com.quillomar.host;

import com.quillomar.model.MatchClock;

/** How the match came to its end for this viewer, and so whether the library's full-time record holds the result. */
public enum Ending {
    WATCHED(""),
    OPENED_AFTER_IT("The match was over when it was opened."),
    SKIPPED_AFTER_IT("The match was skipped after it had ended."),
    SKIPPED("The match was skipped.");

    /** What a front end says beside the result; nothing for a match that the user saw played. */
    public final String note;

    Ending(String note) {
        this.note = note;
    }

    /**
     * The library does not say whether it knew the result when it ends a match that it never kicked off, so this
     * reads it from what it did say. Without a skip, the only way to the end without a kick-off is to open a match
     * that is already over. A skip never kicks off either: one after the end has the clock stopped at the end of
     * the last period, with nothing added, while one part-way through hears an earlier clock, or from the kick-off
     * none at all. A skip that lands in the very last seconds of added time can read like the end as well, and is
     * taken for it. That does no harm: what is shown is the record that the library hands over as the full-time record
     * either way.
     *
     * @param lastClock the clock as the library last told it before the end
     */
    public static Ending of(Options options, boolean kickedOff, MatchClock lastClock) {
        if (kickedOff)
            return WATCHED;
        if (!options.skips())
            return OPENED_AFTER_IT;
        MatchClock end = new MatchClock(Competition.of(options).lastMinute(), 0, 0, 0);
        return lastClock.equals(end) ? SKIPPED_AFTER_IT : SKIPPED;
    }

    public boolean knowsResult() {
        return this != SKIPPED;
    }
}
