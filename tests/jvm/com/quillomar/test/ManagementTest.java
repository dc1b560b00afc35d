package com.quillomar.test;

import com.quillomar.host.Draft;
import com.quillomar.model.ChangeState;
import com.quillomar.model.Formation;
import com.quillomar.model.Plan;
import com.quillomar.model.Player;
import com.quillomar.simulator.Queries;
import com.quillomar.simulator.SimulatorActivity;
import java.io.IOException;
import java.util.Arrays;
import java.util.List;
import java.util.Optional;
import java.util.concurrent.CompletableFuture;
import java.util.function.Consumer;
import java.util.stream.IntStream;

/** Each kind of change travels from the host's draft through the game server and back to the getters. */
public final class ManagementTest {
    private static final int PENALTY_TAKER = 12;
    /** The seed of a match in which the home side loses a player in the first half. */
    private static final String DERBY = "24";

    private ManagementTest() {}

    public static void main(String[] arguments) throws IOException {
        inOpenPlay();
        aManDownAndAtHalfTime();
    }

    private static void inOpenPlay() throws IOException {
        try (Showing match = new Showing("--away")) {
            match.kickOff();
            match.run(3);
            int[] outfield = outfieldSlots();
            int striker = outfield[0], defender = outfield[outfield.length - 1];

            change(match, ManagementTest::changeTactics);
            change(match, draft -> draft.plan().roles()[PENALTY_TAKER] = draft.plan().formation()[defender]);
            change(match, draft -> Expect.equal(Optional.empty(), draft.exchange(striker, defender)));
            substitute(match, striker);
            checkDraftRules(outfield);

            SimulatorActivity.setInterruptDataToSimulator(new int[5], null, null);
            Expect.equal(ChangeState.FAILED, match.changeStates.get(match.changeStates.size() - 1));
            match.runUntil(() -> match.ended, "the changed match ends");
        }
    }

    private static void aManDownAndAtHalfTime() throws IOException {
        try (Showing match = new Showing("--seed", DERBY)) {
            match.kickOff();
            match.runUntil(() -> Queries.record(false).home().redCards() > 0, "a player is sent off");
            Expect.equal(9, outfieldSlots().length);
            change(match, ManagementTest::changeEverything);
            match.runUntil(() -> match.breaks == 1, "half time comes");
            change(match, ManagementTest::changeEverything, plan -> sendDuringBreak(match, plan));
        }
    }

    private static int[] outfieldSlots() {
        int[] formation = newDraft().plan().formation();
        return IntStream.range(0, Formation.FIRST_SENT_OFF).filter(slot -> formation[slot] != Formation.NOBODY)
                .toArray();
    }

    private static void changeTactics(Draft draft) {
        Arrays.setAll(draft.plan().tactics(), i -> (draft.plan().tactics()[i] + 1) % 3);
    }

    private static void changeEverything(Draft draft) {
        int[] outfield = outfieldSlots();
        int fresh = IntStream.range(Formation.FIRST_BENCH, Formation.RESERVE_KEEPER)
                .filter(slot -> !draft.sheet().playerIn(slot).hasPlayed()).findFirst().orElseThrow();
        Expect.equal(Optional.empty(), draft.exchange(fresh, outfield[1]));
        Expect.equal(Optional.empty(), draft.exchange(outfield[0], outfield[outfield.length - 1]));
        draft.plan().roles()[PENALTY_TAKER] = draft.plan().formation()[outfield[1]];
        changeTactics(draft);
    }

    private static void substitute(Showing match, int slot) {
        Player substitute = Queries.myTeam().playerIn(Formation.FIRST_BENCH);
        change(match, draft -> Expect.equal(Optional.empty(), draft.exchange(Formation.FIRST_BENCH, slot)));
        Expect.equal(2, SimulatorActivity.getSubstituteCountFromSimulator());
        Expect.equal(substitute.playerno, Queries.plan().roles()[PENALTY_TAKER]);
        Expect.that(Queries.player(substitute.playerno).hasPlayed(), "the substitute has a rating");
        Expect.that(match.lines.stream().anyMatch(line -> line.contains(substitute.name)), "he is announced");
    }

    /** With one substitution made. */
    private static void checkDraftRules(int[] outfield) {
        Draft draft = newDraft();
        int[] bench = IntStream.range(Formation.FIRST_BENCH, Formation.SLOTS).toArray();
        int[] fresh = Arrays.stream(bench).filter(slot -> !draft.sheet().playerIn(slot).hasPlayed()).toArray();
        int takenOff = Arrays.stream(bench).filter(slot -> draft.sheet().playerIn(slot).hasPlayed()).sum();

        Expect.that(draft.exchange(takenOff, outfield[1]).isPresent(), "nobody comes back on");
        Expect.that(draft.exchange(Formation.KEEPER, outfield[1]).isPresent(), "the keeper stays in goal");
        Expect.that(!draft.hasChanges(), "a refused move changes nothing");
        draft.exchange(fresh[0], outfield[1]);
        draft.exchange(outfield[2], fresh[1]);
        Expect.equal(0, draft.substitutionsLeft());
        Expect.that(draft.exchange(fresh[2], outfield[3]).isPresent(), "there is no fourth substitution");
        Expect.that(draft.exchange(fresh[2], outfield[2]).isEmpty(), "another may come on in place of the third");
    }

    private static Draft newDraft() {
        return new Draft(Queries.myTeam().players(), Queries.plan(),
                SimulatorActivity.getSubstituteCountFromSimulator());
    }

    private static void send(Plan plan) {
        SimulatorActivity.setInterruptDataToSimulator(plan.formation(), plan.roles(), plan.tactics());
    }

    /** The answer is held back until the restart, so the frames have to go on while the call waits. */
    private static void sendDuringBreak(Showing match, Plan plan) {
        CompletableFuture<Void> call = CompletableFuture.runAsync(() -> send(plan));
        while (match.changeStates.isEmpty() && !call.isDone())
            Thread.onSpinWait();
        match.run(SimulatorActivity.getHalfTimeInterval() + 1);
        call.join();
    }

    private static void change(Showing match, Consumer<Draft> edit) {
        change(match, edit, ManagementTest::send);
    }

    /** Once a change is applied, the getters give what the server has confirmed. */
    private static void change(Showing match, Consumer<Draft> edit, Consumer<Plan> sender) {
        Draft draft = newDraft();
        edit.accept(draft);
        Plan wanted = draft.plan();
        match.changeStates.clear();
        sender.accept(wanted);
        match.runUntil(() -> match.changeStates.size() > 1, "the change is settled");

        Expect.equal(List.of(ChangeState.PENDING, ChangeState.APPLIED), match.changeStates);
        Plan confirmed = Queries.plan();
        Expect.equal(wanted.tactics(), confirmed.tactics());
        Expect.equal(wanted.roles(), confirmed.roles());
        // The bench is sorted anew.
        Expect.equal(Arrays.copyOf(wanted.formation(), Formation.FIRST_BENCH),
                Arrays.copyOf(confirmed.formation(), Formation.FIRST_BENCH));
    }
}
