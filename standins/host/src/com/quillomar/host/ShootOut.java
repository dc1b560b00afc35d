package com.quillomar.host;

import com.quillomar.model.CommentaryLine;
import java.util.Arrays;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * How a shoot-out ended, from what the library tells of it. The final whistle of one that was watched says the tally;
 * otherwise the last board shows it, which holds only the first five kicks a side. Any thread may call it.
 */
public final class ShootOut {
    /** The library puts this before the commentator's words, in every language. */
    private static final Pattern WHISTLE = Pattern.compile("PK score is (\\d+):(\\d+),.*", Pattern.DOTALL);
    private static final int SCORED = 1, NOT_TAKEN = -1, BOARD = 5;

    private final Fixture fixture;
    private int[] home = {}, away = {};
    private int homeGoals, awayGoals;
    private boolean whistled;

    public ShootOut(Fixture fixture) {
        this.fixture = fixture;
    }

    /** True when the board is not the one before: after the fifth kicks a side, a sudden death leaves it as it is. */
    public synchronized boolean onBoard(int[] home, int[] away) {
        boolean changed = !Arrays.equals(home, this.home) || !Arrays.equals(away, this.away);
        this.home = home.clone();
        this.away = away.clone();
        return changed;
    }

    public synchronized void onCommentary(CommentaryLine line) {
        Matcher tally = WHISTLE.matcher(line.text());
        if (!tally.matches())
            return;
        homeGoals = Integer.parseInt(tally.group(1));
        awayGoals = Integer.parseInt(tally.group(2));
        whistled = true;
    }

    /** As "Harwick Rovers win 5–3 on penalties", with the dash given; empty when nothing tells the result. */
    public synchronized String result(String dash) {
        int homeScored = whistled ? homeGoals : scored(home), awayScored = whistled ? awayGoals : scored(away);
        if (homeScored != awayScored) {
            Club winner = homeScored > awayScored ? fixture.home() : fixture.away();
            return "%s win %d%s%d on penalties".formatted(winner.name(), Math.max(homeScored, awayScored), dash,
                    Math.min(homeScored, awayScored));
        }
        // The board stops at five kicks a side, so sudden death is beyond it.
        if (!whistled && taken(home) == BOARD && taken(away) == BOARD)
            return "Level at %d%s%d after five penalties each, and decided by sudden death".formatted(homeScored, dash,
                    awayScored);
        return "";
    }

    private static int scored(int[] kicks) {
        return (int) Arrays.stream(kicks).limit(BOARD).filter(kick -> kick == SCORED).count();
    }

    private static int taken(int[] kicks) {
        return (int) Arrays.stream(kicks).limit(BOARD).filter(kick -> kick != NOT_TAKEN).count();
    }
}
