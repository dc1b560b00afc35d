package com.quillomar.host;

import com.quillomar.platform.Engine;
import com.quillomar.simulator.MatchListener;
import com.quillomar.simulator.SimulatorActivity;
import java.io.IOException;
import java.nio.file.Files;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.LockSupport;

/** Takes the library through one match, in real time. */
public final class Viewer implements MatchListener {
    public static final int WIDTH = 640, HEIGHT = 700;
    /** The gauge once the squads are known. Before that, the set-up would undo a closing of the pre-match view. */
    public static final float SQUADS_READ = 0.5f;

    private static final int STAMINA_DRAIN_PERCENT = 20, SOUND_ON = 1;
    /** A start time of 0 is the moment that the library reads it. */
    private static final long NOW = 0;
    /** Long enough ago for any match to be over, as it is for a host that opens one at speed 20. */
    private static final long A_DAY_MS = 24 * 3600 * 1000L;
    private static final float NANOS_PER_SECOND = 1e9f;

    private final Options options;
    private final CompletableFuture<Void> engineEnded = new CompletableFuture<>();
    private volatile boolean failed, over;

    Viewer(Options options) {
        this.options = options;
    }

    /** Makes this thread the library's main thread until the director ends. False when an error was shown. */
    boolean show(Fixture fixture, FrontEnd frontEnd) throws IOException {
        SimulatorActivity.setCachePath(Files.createDirectories(Build.PICTURE_CACHE).toString());
        SimulatorActivity.addListener(this);
        SimulatorActivity.addListener(frontEnd);
        Runtime.getRuntime().addShutdownHook(new Thread(this::endEngine));
        try (FrameSaver saver = new FrameSaver(options.framesFolder)) {
            announce(fixture);
            if (!Engine.start(Build.ASSETS.toString(), WIDTH, HEIGHT))
                throw new IOException("The engine did not start");
            frontEnd.onEngineStarted();
            runFrames(frontEnd, saver);
        } finally {
            engineEnded.complete(null);
        }
        return !failed;
    }

    @Override
    public void onGauge(float value) {
        if (value >= SQUADS_READ)
            SimulatorActivity.setClosePMV();
    }

    @Override
    public void onKickOff() {
        SimulatorActivity.setActualStart(true);
        if (joinsAtNormalSpeed())
            SimulatorActivity.setMatchSpeedChange(options.speed);
    }

    @Override
    public void onFullTime() {
        over = true;
    }

    @Override
    public void onError(String message) {
        failed = over = true;
    }

    private void announce(Fixture fixture) {
        Competition competition = Competition.of(options);
        Club home = fixture.home(), away = fixture.away();
        long now = System.currentTimeMillis();
        long startTime = options.opensAfterTheEnd() ? now - A_DAY_MS
                : options.secondsLate == 0 ? NOW : now - options.secondsLate * 1000L;
        SimulatorActivity.setActualStart(false);
        SimulatorActivity.setGameInformation(options.language, STAMINA_DRAIN_PERCENT, 0, SOUND_ON, startTime,
                fixture.loginKey(), competition.leagueType(), competition.name(), options.gameNumber,
                options.away ? "AWAY" : "HOME", home.name(), away.name(), home.color(), away.color(),
                home.keeperColor(), away.keeperColor(), competition.round(), competition.stage(), fixture.webServer(),
                joinsAtNormalSpeed() ? 1 : options.speed, false, options.replay);
    }

    /**
     * The library's join shortens the stoppages before it by the speed, so a quick viewer would come in later than
     * one at normal speed. This one joins where --late puts a viewer at normal speed, and quickens from the kick-off.
     */
    private boolean joinsAtNormalSpeed() {
        return options.secondsLate > 0;
    }

    private void runFrames(FrontEnd frontEnd, FrameSaver saver) {
        int[] picture = new int[WIDTH * HEIGHT];
        long interval = (long) (Engine.frameInterval() * NANOS_PER_SECOND);
        long last = System.nanoTime(), due = last;
        while (true) {
            long now = System.nanoTime();
            float seconds = (now - last) / NANOS_PER_SECOND;
            last = now;
            boolean saving = !over && saver.isDueAfter(seconds), showing = frontEnd.wantsPictures();
            if (!Engine.frame(seconds, saving || showing ? picture : null))
                return;
            if (showing)
                frontEnd.onPicture(picture);
            if (saving)
                saver.save(picture);
            // A late frame is not made up for with a burst of early ones.
            due = Math.max(due + interval, now);
            LockSupport.parkNanos(due - System.nanoTime());
        }
    }

    /** After Ctrl-C the graphics driver must not be unloaded under a frame that is being drawn. */
    private void endEngine() {
        SimulatorActivity.endDirector();
        engineEnded.completeOnTimeout(null, 2, TimeUnit.SECONDS).join();
    }
}
