package com.quillomar.host.window;

import com.quillomar.model.Formation;
import com.quillomar.model.MatchRecord;
import com.quillomar.model.Plan;
import com.quillomar.model.Player;
import com.quillomar.model.TeamSheet;
import com.quillomar.simulator.Queries;
import com.quillomar.simulator.SimulatorActivity;
import java.util.Arrays;
import java.util.List;
import java.util.Optional;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.function.Consumer;
import java.util.function.Supplier;
import javax.swing.SwingUtilities;

/** The window's way to the native methods, none of which may hold up the UI thread. */
final class Library {
    /** {@code struggling} is a player on the pitch whom the manager should think of taking off. */
    record Snapshot(List<Player> myPlayers, Plan plan, int substitutionsLeft, Optional<Player> struggling,
            TeamSheet otherTeam, MatchRecord record) {}

    private static final float TIRED = 0.4f;

    private final ExecutorService calls = Executors.newSingleThreadExecutor();
    /** A change waits for the server, and the pause button must not wait with it. */
    private final ExecutorService changes = Executors.newSingleThreadExecutor();

    void tell(Runnable call) {
        calls.execute(call);
    }

    /** The answer comes on the UI thread. */
    <T> void ask(Supplier<T> question, Consumer<T> onAnswer) {
        calls.execute(() -> {
            T answer = question.get();
            SwingUtilities.invokeLater(() -> onAnswer.accept(answer));
        });
    }

    void send(Plan plan) {
        changes.execute(
                () -> SimulatorActivity.setInterruptDataToSimulator(plan.formation(), plan.roles(), plan.tactics()));
    }

    static Snapshot snapshot() {
        Plan plan = Queries.plan();
        return new Snapshot(Queries.myTeam().players(), plan, SimulatorActivity.getSubstituteCountFromSimulator(),
                Queries.findPlayer(player -> isStruggling(player, plan)), Queries.otherTeam(), Queries.record(false));
    }

    private static boolean isStruggling(Player player, Plan plan) {
        return (player.injury != 0 || player.stamina() < TIRED) && !player.isSentOff()
                && Arrays.stream(plan.formation(), 0, Formation.FIRST_BENCH).anyMatch(id -> id == player.playerno);
    }
}
