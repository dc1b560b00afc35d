package com.quillomar.host.window;

import static javax.swing.SwingUtilities.invokeLater;

import com.quillomar.host.Competition;
import com.quillomar.host.Ending;
import com.quillomar.host.Fixture;
import com.quillomar.host.FrontEnd;
import com.quillomar.host.Options;
import com.quillomar.host.ShootOut;
import com.quillomar.host.Viewer;
import com.quillomar.host.window.Pages.Page;
import com.quillomar.model.ChangeState;
import com.quillomar.model.CommentaryLine;
import com.quillomar.model.MatchClock;
import com.quillomar.model.MatchRecord;
import com.quillomar.simulator.Queries;
import com.quillomar.simulator.SimulatorActivity;
import java.awt.BorderLayout;
import java.awt.Dimension;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import javax.swing.JComponent;
import javax.swing.JFrame;
import javax.swing.JPanel;
import javax.swing.SwingUtilities;
import javax.swing.Timer;

/** The pitch, with the scoreboard, the commentary and the dugout beside it. News is shown on the UI thread. */
public final class MatchWindow implements FrontEnd {
    private static final int SIDE_WIDTH = 580, REFRESH_MS = 500;

    private final boolean isReplay;
    private final Library library = new Library();
    private final Dugout dugout = new Dugout(library);
    private final JFrame frame = new JFrame();
    private final PitchView pitch = new PitchView();
    private final Notices notices;
    private final Scoreboard scoreboard;
    private final CommentaryFeed commentary;
    private final StatisticsView statistics;
    private final LineUpPage lineUp;
    private final TeamBoard opponents;
    private final Controls controls;
    private final ShootOut shootOut;
    private boolean kickedOff;
    /**
     * The library tells a score of 0 – 0 as it starts, which is not the score of a match that is joined late or opened
     * after its end. Its join then tells the clock, and the score after it.
     */
    private boolean scoreIsTheMatchs;

    public static MatchWindow create(Options options, Fixture fixture) {
        System.setProperty("awt.useSystemAAFontSettings", "on");
        return CompletableFuture.supplyAsync(() -> new MatchWindow(options, fixture), SwingUtilities::invokeLater)
                .join();
    }

    private MatchWindow(Options options, Fixture fixture) {
        Competition competition = Competition.of(options);
        String occasion = competition.name() + "  ·  " + competition.stage();
        isReplay = options.replay;
        // Only at speed 20 is the match known to be over before the library tells its end. One joined late may turn
        // out to be over too, so a match is called live only once its play is under way.
        boolean overAlready = options.opensAfterTheEnd(), late = options.secondsLate > 0;
        scoreIsTheMatchs = !overAlready && !late;
        notices = new Notices(pitch, fixture, library, occasion,
                overAlready ? "The match is over. Its result is on its way…"
                        : late ? "Joining the match…" : "The teams are in the tunnel…");
        scoreboard = new Scoreboard(fixture, options.away, occasion, isReplay ? "Replay" : "");
        commentary = new CommentaryFeed(fixture);
        statistics = new StatisticsView(fixture);
        shootOut = new ShootOut(fixture);
        if (overAlready) {
            commentary.sayWhenEmpty("The match is over, and none of it is played.");
            statistics.sayWhenEmpty("The match is over. Its figures come with the result.");
        } else if (late) {
            commentary.sayWhenEmpty("Joining the match. The commentary begins where you come in.");
            statistics.sayWhenEmpty("Joining the match. The statistics come once you are in.");
            dugout.close("You can make changes once you are in the match.");
        }
        lineUp = new LineUpPage(options.away ? fixture.away() : fixture.home(), dugout, library);
        opponents = new TeamBoard(options.away ? fixture.home() : fixture.away());
        controls = new Controls(library, options.speed, late);
        // None of the match is played: there is nothing to pause or to quicken.
        if (overAlready)
            controls.setEnabled(false);
        if (isReplay)
            dugout.close("A replay cannot be changed.");

        Theme.styleMenus();
        frame.setTitle(fixture.home().name() + " v " + fixture.away().name());
        frame.add(pitch);
        frame.add(sidePanel(), BorderLayout.EAST);
        frame.addWindowListener(new Lifecycle());
        frame.pack();
        frame.setMinimumSize(frame.getSize());
        frame.setLocationRelativeTo(null);
    }

    private JPanel sidePanel() {
        Pages pages = new Pages(List.of(
                new Page("Commentary", commentary, false),
                new Page("Statistics", padded(statistics), false),
                new Page("Line-up", padded(lineUp), true),
                new Page("Tactics", padded(new TacticsPage(dugout)), true),
                new Page("Roles", padded(new RolesPage(dugout)), true),
                new Page("Opponents", padded(opponents), false)), Theme.padded(new ChangeBar(dugout), 4));
        JPanel side = Theme.group(new BorderLayout(), pages);
        side.add(scoreboard, BorderLayout.NORTH);
        side.add(Theme.padded(controls, 8), BorderLayout.SOUTH);
        side.setPreferredSize(new Dimension(SIDE_WIDTH, Viewer.HEIGHT));
        return side;
    }

    private static JPanel padded(JComponent page) {
        return Theme.padded(Theme.group(new BorderLayout(), page), 8);
    }

    @Override
    public void onEngineStarted() {
        invokeLater(() -> {
            frame.setVisible(true);
            frame.requestFocus();
            new Timer(REFRESH_MS, event -> refresh()).start();
        });
    }

    @Override
    public boolean wantsPictures() {
        return true;
    }

    @Override
    public void onPicture(int[] argb) {
        pitch.showPicture(argb);
    }

    @Override
    public void onGauge(float value) {
        invokeLater(() -> {
            scoreboard.setGauge(value);
            if (value >= Viewer.SQUADS_READ)
                notices.closePreMatch();
        });
    }

    @Override
    public void onGameNumber(int number) {
        invokeLater(() -> scoreboard.addToCaption("Game " + number));
    }

    @Override
    public void onKickOff() {
        invokeLater(() -> {
            kickedOff = scoreIsTheMatchs = true;
            // A match that the library plays from its first tic has had no score told but its start's.
            if (!scoreboard.knowsScore())
                scoreboard.setScore(0, 0);
            controls.onKickOff();
            if (!isReplay) {
                scoreboard.setSeenAs("Live");
                dugout.open();
            }
        });
    }

    @Override
    public void onClock(MatchClock clock) {
        invokeLater(() -> {
            scoreIsTheMatchs = true;
            scoreboard.setClock(clock);
        });
    }

    @Override
    public void onScore(int home, int away) {
        invokeLater(() -> {
            if (!scoreIsTheMatchs)
                return;
            scoreboard.setScore(home, away);
            if (kickedOff)
                commentary.addHeadline(scoreboard.clock(), "GOAL!  " + scoreboard.result());
        });
    }

    @Override
    public void onCommentary(CommentaryLine line) {
        invokeLater(() -> {
            shootOut.onCommentary(line);
            commentary.addLine(scoreboard.clock(), line);
        });
    }

    @Override
    public void onHalfTime(int kind) {
        MatchRecord record = Queries.record(false);
        int seconds = SimulatorActivity.getHalfTimeInterval();
        invokeLater(() -> notices.showBreak(scoreboard.clock().breakName(), scoreboard.result(), record, seconds));
    }

    @Override
    public void onShootOut(int[] home, int[] away) {
        invokeLater(() -> {
            shootOut.onBoard(home, away);
            scoreboard.setShootOut(home, away);
            dugout.close("No changes during the shoot-out.");
        });
    }

    @Override
    public void onChangeState(ChangeState state) {
        invokeLater(() -> {
            dugout.onChangeState(state);
            scoreboard.setGauge(0);
            refresh();
        });
    }

    @Override
    public void onFullTime() {
        MatchRecord record = Queries.record(true);
        invokeLater(() -> {
            stop("The match is over.");
            scoreboard.setSeenAs("Full time");
            statistics.showing(record);
            String note = Ending.of(kickedOff).note;
            if (!note.isEmpty())
                commentary.addHeadline(scoreboard.clock(), note);
            notices.showFullTime(scoreboard.result(), shootOut.result("–"), record, note, this::quit);
        });
    }

    @Override
    public void onError(String message) {
        invokeLater(() -> {
            stop("The match has been stopped.");
            notices.showError(message, this::quit);
        });
    }

    private void refresh() {
        library.ask(Library::snapshot, latest -> {
            dugout.update(latest);
            lineUp.advise(latest.struggling());
            opponents.showTeam(latest.otherTeam(), slot -> false);
            if (kickedOff)
                statistics.showing(latest.record());
        });
    }

    private void stop(String reason) {
        dugout.close(reason);
        controls.setEnabled(false);
    }

    private void quit() {
        frame.setVisible(false);
        library.tell(SimulatorActivity::endDirector);
    }

    /** A minimised window is this host's background. */
    private final class Lifecycle extends WindowAdapter {
        @Override
        public void windowIconified(WindowEvent event) {
            library.tell(SimulatorActivity::didEnterBackground);
        }

        @Override
        public void windowDeiconified(WindowEvent event) {
            library.tell(SimulatorActivity::willEnterForeground);
        }

        @Override
        public void windowClosing(WindowEvent event) {
            quit();
        }
    }
}
