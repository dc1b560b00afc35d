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
import java.util.function.Consumer;
import java.util.stream.IntStream;

/** Each kind of change travels from the host's draft through the game server and back to the getters. */
public final class ManagementTest {
    private static final int PENALTY_TAKER = 12;

    private ManagementTest() {}

    public static void main(String[] arguments) throws IOException {
        try (Showing match = new Showing("--away")) {
            match.kickOff();
            match.run(3);
            int[] outfield = IntStream.range(0, Formation.FIRST_SENT_OFF)
                    .filter(slot -> Queries.plan().formation()[slot] != Formation.NOBODY).toArray();
            int striker = outfield[0], defender = outfield[outfield.length - 1];

            change(match, draft -> Arrays.setAll(draft.plan().tactics(), i -> (draft.plan().tactics()[i] + 1) % 3));
            change(match, draft -> draft.plan().roles()[PENALTY_TAKER] = draft.plan().formation()[defender]);
            change(match, draft -> Expect.equal(Optional.empty(), draft.exchange(striker, defender)));
            substitute(match, striker);
            checkDraftRules(outfield);

            SimulatorActivity.setInterruptDataToSimulator(new int[5], null, null);
            Expect.equal(ChangeState.FAILED, match.changeStates.get(match.changeStates.size() - 1));
            match.runUntil(() -> match.ended, "the changed match ends");
        }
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

    /** Once a change is applied, the getters give what the server has confirmed. */
    private static void change(Showing match, Consumer<Draft> edit) {
        Draft draft = newDraft();
        edit.accept(draft);
        Plan wanted = draft.plan();
        match.changeStates.clear();
        SimulatorActivity.setInterruptDataToSimulator(wanted.formation(), wanted.roles(), wanted.tactics());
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
