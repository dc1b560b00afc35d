package com.quillomar.model;

/** The clock stands still at the end of a period, while the added time is played. */
public record MatchClock(int minute, int second, int addedMinutes, int addedSeconds) {
    public static final MatchClock KICK_OFF = new MatchClock(0, 0, 0, 0);

    public String time() {
        return "%02d:%02d".formatted(minute, second);
    }

    /** As "+1:20", or empty while none has been announced. */
    public String addedTime() {
        return addedMinutes == 0 && addedSeconds == 0 ? "" : "+%d:%02d".formatted(addedMinutes, addedSeconds);
    }

    /** What a break in play is called that begins now. */
    public String breakName() {
        return minute < 60 ? "Half time" : "End of normal time";
    }
}
