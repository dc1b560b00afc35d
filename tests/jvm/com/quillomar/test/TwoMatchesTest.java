package com.quillomar.test;

import com.quillomar.host.ShootOut;
import com.quillomar.host.Viewer;
import com.quillomar.model.CommentaryLine;
import com.quillomar.model.Formation;
import com.quillomar.model.MatchClock;
import com.quillomar.model.MatchRecord;
import com.quillomar.model.Player;
import com.quillomar.model.TeamSheet;
import com.quillomar.platform.Engine;
import com.quillomar.simulator.Queries;
import com.quillomar.simulator.SimulatorActivity;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** A live cup tie and then another live match in one process, with every kind of news and answer on the way. */
public final class TwoMatchesTest {
    private TwoMatchesTest() {}

    public static void main(String[] arguments) throws IOException {
        try (Showing cupTie = new Showing("--seed", "3", "--extra-time")) {
            cupTie.leagueType = Showing.AGAINST_A_USER;
            cupTie.kickOff();
            Expect.equal(List.of(0.2f, 0.4f, 0.5f, 1f), cupTie.gauges);
            Expect.that(cupTie.gameNumber != 0, "the match is given a number");
            checkLineUps();
            checkControls(cupTie);
            playOut(cupTie);
            Expect.equal(2, cupTie.breaks);
            Expect.equal(120, cupTie.clock.minute());
            Expect.equal(5, cupTie.homeKicks.length);
            ShootOut shootOut = new ShootOut(cupTie.fixture);
            cupTie.lines.forEach(line -> shootOut.onCommentary(new CommentaryLine(line, 2, -1, "{}")));
            Expect.that(shootOut.result("-").matches(".+ win \\d+-\\d+ on penalties"),
                    "the final whistle tells who won the shoot-out: " + cupTie.lines.get(cupTie.lines.size() - 1));
        }
        try (Showing second = new Showing("--away")) {
            second.kickOff();
            Expect.equal(0, Queries.record(false).home().shots());
            checkLineUps();
            playOut(second);
            Expect.equal(1, second.breaks);
            Expect.that(second.cache.toFile().list().length > 0, "pictures are kept in the host's folder");
        }
    }

    private static void checkLineUps() {
        TeamSheet mine = Queries.myTeam(), theirs = Queries.otherTeam();
        for (TeamSheet team : List.of(mine, theirs)) {
            Expect.equal(18, team.players().size());
            Player keeper = team.playerIn(Formation.KEEPER);
            Expect.equal(List.of("GK", 1, 5f, 1, Player.FULL_HEALTH, 12, 24, 16),
                    List.of(keeper.position(), keeper.backNo, keeper.rating, keeper.lineup, keeper.health,
                            keeper.picture.length(), keeper.skills.length, keeper.positionGrades.length));
        }
        Expect.that(!Arrays.equals(mine.formation(), theirs.formation()), "the two teams differ");
        for (int length : new int[] {0, 10, 40})
            Expect.equal(Arrays.copyOf(mine.formation(), length),
                    SimulatorActivity.getFormationArrayFromSimulator(length));

        Player third = mine.players().get(2), refreshed = Queries.player(third.playerno);
        Expect.equal(List.of(third.name, third.level, third.overall),
                List.of(refreshed.name, refreshed.level, refreshed.overall));
        Expect.equal("", Queries.player(-999).name);
        List<Player> offered = new ArrayList<>();
        Queries.findPlayer(player -> offered.add(player) && player.playerno == third.playerno);
        Expect.equal(3, offered.size());
    }

    private static void checkControls(Showing match) {
        int[] picture = new int[Viewer.WIDTH * Viewer.HEIGHT];
        Engine.frame(Engine.frameInterval(), picture);
        Expect.that(Arrays.stream(picture).distinct().count() > 100, "the pitch is drawn");

        match.run(3);
        expectStandstill(match, SimulatorActivity::pauseDirector, SimulatorActivity::resumeDirector);
        expectStandstill(match, SimulatorActivity::didEnterBackground, SimulatorActivity::willEnterForeground);

        int atNormalSpeed = minutesPlayedIn(20, match);
        SimulatorActivity.setMatchSpeedChange(4);
        SimulatorActivity.setMatchSpeedChange(-1);
        Expect.that(minutesPlayedIn(20, match) > 2 * atNormalSpeed, "the match runs at the last sensible speed");
    }

    private static void expectStandstill(Showing match, Runnable stop, Runnable goOn) {
        MatchClock before = match.clock;
        stop.run();
        match.run(2);
        Expect.equal(before, match.clock);
        goOn.run();
        match.run(1);
        Expect.that(!before.equals(match.clock), "the clock runs again");
    }

    private static int minutesPlayedIn(float seconds, Showing match) {
        int from = match.clock.minute();
        match.run(seconds);
        return match.clock.minute() - from;
    }

    private static void playOut(Showing match) {
        match.runUntil(() -> match.ended, "the match ends");
        MatchRecord record = Queries.record(true);
        Expect.equal(match.score, new int[] {record.home().goals(), record.away().goals()});
        Expect.equal(List.of(0, 1, true),
                List.of(record.home().team(), record.away().team(), record.away().fullTime()));
        Expect.equal(100, record.home().possession() + record.away().possession());
        Expect.that(record.home().shots() >= record.home().shotsOnTarget(), "shots on target are shots");
        Expect.that(!record.home().bestPlayerName().isEmpty(), "full time names a best player");
        Expect.equal(-1, Queries.record(false).home().bestPlayerId());
        Expect.that(match.lines.size() > 100, "the match is commented on");
        Expect.equal(List.of(), match.lines.stream().filter(line -> line.contains("{")).toList());
    }
}
