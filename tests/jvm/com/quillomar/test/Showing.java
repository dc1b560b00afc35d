package com.quillomar.test;

import com.quillomar.host.Build;
import com.quillomar.host.Fixture;
import com.quillomar.host.Options;
import com.quillomar.host.StandinServers;
import com.quillomar.host.Viewer;
import com.quillomar.model.ChangeState;
import com.quillomar.model.CommentaryLine;
import com.quillomar.model.MatchClock;
import com.quillomar.platform.Engine;
import com.quillomar.simulator.MatchListener;
import com.quillomar.simulator.SimulatorActivity;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.locks.LockSupport;
import java.util.function.BooleanSupplier;

/** One match on the stand-in servers, with the frame clock running flat out. It notes what the library tells. */
final class Showing implements MatchListener, AutoCloseable {
    /** These kinds of match start at their kick-off, however long a busy machine takes to load them. */
    static final int FRIENDLY = 99, AGAINST_A_USER = 100;
    static final float FRAME = 1f / 30;

    final Fixture fixture;
    final Path cache = Files.createTempDirectory("pictures");
    int leagueType = FRIENDLY;
    String webServer, loginKey, matchName = "Round 3";

    final List<Float> gauges = new CopyOnWriteArrayList<>();
    final List<String> lines = new CopyOnWriteArrayList<>(), errors = new CopyOnWriteArrayList<>();
    final List<ChangeState> changeStates = new CopyOnWriteArrayList<>();
    volatile MatchClock clock = MatchClock.KICK_OFF;
    volatile int[] score, homeKicks;
    volatile int gameNumber, breaks;
    volatile boolean kickedOff, ended;

    private final Options options;
    private final StandinServers servers;

    /** Takes the options of {@code ./play}. */
    Showing(String... arguments) throws IOException {
        options = Options.parse(arguments);
        servers = new StandinServers(options);
        fixture = servers.fixture();
        webServer = fixture.webServer();
        loginKey = fixture.loginKey();
        SimulatorActivity.setCachePath(cache.toString());
        SimulatorActivity.addListener(this);
    }

    /** Starts the engine and runs it until the set-up is through, for better or worse. */
    void setUp() {
        SimulatorActivity.setGameInformation(options.language, 25, 0, 1, 0, loginKey, leagueType, "Cup", 12,
                options.away ? "AWAY" : "HOME", fixture.home().name(), fixture.away().name(), fixture.home().color(),
                fixture.away().color(), 0xFFFF00, 0x00FF00, 3, matchName, webServer, options.speed, false,
                options.replay);
        Expect.that(Engine.start(Build.ASSETS.toString(), Viewer.WIDTH, Viewer.HEIGHT), "the engine starts");
        runUntil(() -> gauges.contains(Viewer.SQUADS_READ) || !errors.isEmpty(), "the set-up ends");
    }

    void kickOff() {
        setUp();
        if (!options.replay)
            awaitTics();
        SimulatorActivity.setActualStart(true);
        SimulatorActivity.setClosePMV();
        runUntil(() -> kickedOff, "the match kicks off");
    }

    void run(float seconds) {
        for (float passed = 0; passed < seconds; passed += FRAME)
            Engine.frame(FRAME, null);
    }

    void runUntil(BooleanSupplier condition, String what) {
        for (float passed = 0; !condition.getAsBoolean(); passed += FRAME) {
            Expect.that(passed < 1200 && errors.isEmpty(), what + "; errors: " + errors);
            Engine.frame(FRAME, null);
        }
    }

    @Override
    public void close() throws IOException {
        SimulatorActivity.endDirector();
        Expect.that(!Engine.frame(FRAME, null), "the engine ends");
        SimulatorActivity.removeListener(this);
        servers.close();
        for (String picture : cache.toFile().list())
            Files.delete(cache.resolve(picture));
        Files.delete(cache);
    }

    /** Frames would outrun the network and the kick-off's patience. A change is refused until the tics are in. */
    private void awaitTics() {
        for (int tries = 0; !changeStates.contains(ChangeState.NO_CHANGE); tries++) {
            Expect.that(tries < 6000 && errors.isEmpty(), "the tics arrive; errors: " + errors);
            LockSupport.parkNanos(10_000_000);
            SimulatorActivity.setInterruptDataToSimulator(null, null, null);
        }
        changeStates.clear();
    }

    @Override
    public void onGauge(float value) {
        gauges.add(value);
    }

    @Override
    public void onGameNumber(int number) {
        gameNumber = number;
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
        score = new int[] {home, away};
    }

    @Override
    public void onCommentary(CommentaryLine line) {
        lines.add(line.text());
    }

    @Override
    public void onHalfTime(int kind) {
        breaks++;
        SimulatorActivity.notifyHalfTimeEnded();
    }

    @Override
    public void onShootOut(int[] home, int[] away) {
        homeKicks = home;
    }

    @Override
    public void onChangeState(ChangeState state) {
        changeStates.add(state);
    }

    @Override
    public void onFullTime() {
        ended = true;
    }

    @Override
    public void onError(String message) {
        errors.add(message);
    }
}
