package com.quillomar.simulator;

import com.quillomar.model.Formation;
import com.quillomar.model.MatchRecord;
import com.quillomar.model.Plan;
import com.quillomar.model.Player;
import com.quillomar.model.TeamRecord;
import com.quillomar.model.TeamSheet;
import java.util.ArrayList;
import java.util.List;
import java.util.Optional;
import java.util.function.Predicate;

/** The library answers most questions by calling back. These ask, and return the answer. Any thread may call them. */
public final class Queries {
    private static final ThreadLocal<Predicate<Object>> ASKER = ThreadLocal.withInitial(() -> answer -> false);

    private Queries() {}

    /** The statistics so far. Asking for those of full time also settles the ratings and names the best player. */
    public static MatchRecord record(boolean fullTime) {
        List<TeamRecord> lines = askAll(TeamRecord.class, () -> SimulatorActivity.setGameRecordFromSimulator(fullTime));
        return new MatchRecord(lines.get(0), lines.get(1));
    }

    public static TeamSheet myTeam() {
        return new TeamSheet(askAll(Player.class, SimulatorActivity::setAllPlayerArrayItemsFromSimulator),
                SimulatorActivity.getFormationArrayFromSimulator(Formation.SLOTS));
    }

    public static TeamSheet otherTeam() {
        return new TeamSheet(askAll(Player.class, SimulatorActivity::setOtherTeamAllPlayerArrayItemsFromSimulator),
                SimulatorActivity.getOtherTeamFormationArrayFromSimulator(Formation.SLOTS));
    }

    /** My team's plan, with a change that is still on its way. */
    public static Plan plan() {
        return new Plan(SimulatorActivity.getFormationArrayFromSimulator(Formation.SLOTS),
                SimulatorActivity.getPlayerRolesArrayFromSimulator(), SimulatorActivity.getTacticsArrayFromSimulator());
    }

    /** The first of my players who fits. */
    public static Optional<Player> findPlayer(Predicate<Player> fits) {
        List<Player> found = new ArrayList<>();
        ask(Player.class, SimulatorActivity::setTutorialPlayerItemFromSimulator,
                player -> fits.test(player) && found.add(player));
        return found.stream().findFirst();
    }

    /** One of my players as he is now. */
    public static Player player(int id) {
        Player player = new Player(id);
        SimulatorActivity.updatePlayerInfoFromSimulator(player);
        return player;
    }

    /** True when the asker has heard enough. */
    static boolean receive(Object answer) {
        return ASKER.get().test(answer);
    }

    private static <T> List<T> askAll(Class<T> type, Runnable question) {
        List<T> answers = new ArrayList<>();
        ask(type, question, answers::add);
        return answers;
    }

    private static <T> void ask(Class<T> type, Runnable question, Predicate<T> asker) {
        ASKER.set(answer -> asker.test(type.cast(answer)));
        try {
            question.run();
        } finally {
            ASKER.remove();
        }
    }
}
