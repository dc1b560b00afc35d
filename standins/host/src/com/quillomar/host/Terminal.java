package com.quillomar.host;

import com.quillomar.model.CommentaryLine;
import com.quillomar.model.MatchClock;
import com.quillomar.model.MatchRecord;
import com.quillomar.simulator.Queries;
import com.quillomar.simulator.SimulatorActivity;
import java.io.PrintStream;
import java.util.Arrays;
import java.util.stream.Collectors;

/** The match as live text, for a machine without a display. */
public final class Terminal implements FrontEnd {
    private final PrintStream out, problems;
    private final Fixture fixture;
    private final Competition competition;
    private final ShootOut shootOut;
    private final boolean replay;
    private volatile MatchClock clock = MatchClock.KICK_OFF;
    private volatile String score = "0-0";
    private volatile boolean kickedOff;

    /** The match goes to {@code out}, and an error that ends it to {@code problems}. */
    public Terminal(PrintStream out, PrintStream problems, Fixture fixture, Options options) {
        this.out = out;
        this.problems = problems;
        this.fixture = fixture;
        competition = Competition.of(options);
        shootOut = new ShootOut(fixture);
        replay = options.replay;
    }

    @Override
    public void onEngineStarted() {
        print("%s, %s: %s v %s".formatted(competition.name(), competition.stage(), fixture.home().name(),
                fixture.away().name()));
        // A replay's commentary is the live match's, "live coverage" and all.
        if (replay)
            print("A replay: the match has been played, and is shown again from its kick-off.");
    }

    @Override
    public boolean wantsPictures() {
        return false;
    }

    @Override
    public void onGameNumber(int number) {
        print("Game number " + number);
    }

    @Override
    public void onKickOff() {
        kickedOff = true;
    }

    @Override
    public void onClock(MatchClock now) {
        clock = now;
    }

    @Override
    public void onScore(int home, int away) {
        score = home + "-" + away;
    }

    @Override
    public void onCommentary(CommentaryLine line) {
        shootOut.onCommentary(line);
        if (!line.template().isEmpty())
            report(line.text());
    }

    @Override
    public void onShootOut(int[] home, int[] away) {
        if (shootOut.onBoard(home, away))
            report("Penalties: %s %s | %s %s".formatted(fixture.home().name(), kicks(home), kicks(away),
                    fixture.away().name()));
    }

    @Override
    public void onHalfTime(int kind) {
        printRecord(clock.breakName(), Queries.record(false));
        SimulatorActivity.notifyHalfTimeEnded();
    }

    @Override
    public void onFullTime() {
        String note = Ending.of(kickedOff).note;
        if (!note.isEmpty())
            report(note);
        printRecord("Full time", Queries.record(true));
        SimulatorActivity.endDirector();
    }

    @Override
    public void onError(String message) {
        problems.println(errorLine(message));
        SimulatorActivity.endDirector();
    }

    /** What the user is told of an error that ends the match. */
    static String errorLine(String message) {
        return plain("Error: %s (the log is in %s)".formatted(message, Build.LOG));
    }

    private void report(String text) {
        print("%6s %-5s %5s  %s".formatted(clock.time(), clock.addedTime(), score, text));
    }

    private void printRecord(String title, MatchRecord record) {
        print("");
        print("%s: %s %d-%d %s".formatted(title, fixture.home().name(), record.home().goals(), record.away().goals(),
                fixture.away().name()));
        String shootOutResult = shootOut.result("-");
        if (!shootOutResult.isEmpty())
            print("  " + shootOutResult);
        for (MatchRecord.Row row : record.rows())
            print("  %-14s%5s%6s".formatted(row.title(), row.home() + row.unit(), row.away() + row.unit()));
        if (!record.home().bestPlayerName().isEmpty())
            print("  Player of the match: " + record.home().bestPlayerName());
        print("");
    }

    private void print(String line) {
        out.println(plain(line));
        // Nobody is reading any more, as after "| head".
        if (out.checkError())
            SimulatorActivity.endDirector();
    }

    /** Names come from a server, and must not be able to steer the terminal. */
    private static String plain(String line) {
        return line.replaceAll("\\p{Cc}", " ");
    }

    private static String kicks(int[] results) {
        return Arrays.stream(results).mapToObj(kick -> kick < 0 ? "." : kick == 0 ? "x" : "O")
                .collect(Collectors.joining());
    }
}
