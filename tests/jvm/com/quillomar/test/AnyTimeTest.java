package com.quillomar.test;

import com.quillomar.model.Formation;
import com.quillomar.platform.Engine;
import com.quillomar.simulator.Queries;
import com.quillomar.simulator.SimulatorActivity;
import java.io.IOException;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.atomic.AtomicBoolean;

/** Every native may be called before the set-up, from another thread during a match, and after the engine's end. */
public final class AnyTimeTest {
    private AnyTimeTest() {}

    public static void main(String[] arguments) throws IOException {
        Expect.equal(0, Queries.myTeam().players().size());
        Expect.equal(new int[3], SimulatorActivity.getFormationArrayFromSimulator(3));
        Expect.equal(3, SimulatorActivity.getSubstituteCountFromSimulator());
        askEverything();
        meddleWithoutAnEngine();

        AtomicBoolean watching = new AtomicBoolean(true);
        CompletableFuture<Void> asking = CompletableFuture.runAsync(() -> {
            while (watching.get())
                askEverything();
        });
        try (Showing match = new Showing("--seed", "2")) {
            match.kickOff();
            match.runUntil(() -> match.ended, "nothing asked before the start keeps the match from its end");
        } finally {
            watching.set(false);
        }
        asking.join();

        askEverything();
        meddleWithoutAnEngine();
    }

    private static void askEverything() {
        Queries.record(false);
        Queries.record(true);
        Queries.myTeam().players().forEach(player -> Queries.player(player.playerno));
        Queries.otherTeam();
        Queries.plan();
        Queries.findPlayer(player -> false);
        SimulatorActivity.getSubstituteCountFromSimulator();
        SimulatorActivity.updatePlayerInfoFromSimulator(null);
        SimulatorActivity.setMatchSpeedChange(0);
        Expect.equal(null, SimulatorActivity.getOtherTeamFormationArrayFromSimulator(-1));
        Expect.equal(6, SimulatorActivity.getHalfTimeInterval());
    }

    private static void meddleWithoutAnEngine() {
        SimulatorActivity.setGameInformation(null, 0, 0, 0, 0, null, 0, null, 0, null, null, null, 0, 0, 0, 0, 0, null,
                null, 0, false, false);
        SimulatorActivity.setInterruptDataToSimulator(new int[Formation.SLOTS], new int[0], null);
        SimulatorActivity.setActualStart(true);
        SimulatorActivity.setClosePMV();
        SimulatorActivity.notifyHalfTimeEnded();
        SimulatorActivity.willEnterForeground();
        SimulatorActivity.didEnterBackground();
        SimulatorActivity.resumeDirector();
        SimulatorActivity.pauseDirector();
        SimulatorActivity.endDirector();
        Expect.that(!Engine.frame(1, new int[1]), "there is no engine to take a frame");
    }
}
