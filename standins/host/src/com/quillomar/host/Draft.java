package com.quillomar.host;

import com.quillomar.model.Formation;
import com.quillomar.model.Plan;
import com.quillomar.model.Player;
import com.quillomar.model.TeamSheet;
import java.util.Arrays;
import java.util.List;
import java.util.Optional;
import java.util.stream.IntStream;

/** The changes that the manager is making and has not sent yet. It keeps them within the laws of the game. */
public final class Draft {
    private List<Player> players;
    private Plan inForce, edited;
    private int substitutionsAllowed;

    public Draft(List<Player> players, Plan inForce, int substitutionsAllowed) {
        this.players = players;
        this.inForce = withSentOffAside(inForce, players);
        this.substitutionsAllowed = substitutionsAllowed;
        discard();
    }

    /** Takes the latest from the pitch. The edits survive unless the plan under them has changed, as by a red card. */
    public void update(List<Player> latestPlayers, Plan latestPlan, int latestSubstitutionsAllowed) {
        Plan latest = withSentOffAside(latestPlan, latestPlayers);
        if (!latest.isSameAs(inForce))
            edited = latest.copy();
        players = latestPlayers;
        inForce = latest;
        substitutionsAllowed = latestSubstitutionsAllowed;
    }

    public Plan plan() {
        return edited;
    }

    public TeamSheet sheet() {
        return new TeamSheet(players, edited.formation());
    }

    public boolean hasChanges() {
        return !edited.isSameAs(inForce);
    }

    public boolean isChanged(int slot) {
        return edited.formation()[slot] != inForce.formation()[slot];
    }

    public void discard() {
        edited = inForce.copy();
    }

    public int substitutionsLeft() {
        return substitutionsAllowed - (int) playersOnPitch().stream().filter(this::isOnBenchNow).count();
    }

    /** From the keeper forwards. */
    public List<Player> playersOnPitch() {
        return IntStream.iterate(Formation.KEEPER, slot -> slot >= 0, slot -> slot - 1).filter(Formation::isOnPitch)
                .mapToObj(sheet()::playerIn).filter(player -> player != null).toList();
    }

    /** Exchanges what the two slots hold, or says why that cannot be done. The first one holds a player. */
    public Optional<String> exchange(int from, int to) {
        Optional<String> objection = objectionTo(from, to);
        if (objection.isPresent())
            return objection;
        int[] formation = edited.formation();
        int first = formation[from], second = formation[to];
        formation[from] = second;
        formation[to] = first;
        if (Formation.isOnBench(from))
            handOverRoles(second, first);
        else if (Formation.isOnBench(to))
            handOverRoles(first, second);
        return objection;
    }

    /** The library's plan keeps a player who is sent off in his place until the next change. His place is free. */
    private static Plan withSentOffAside(Plan given, List<Player> players) {
        Plan plan = given.copy();
        int[] formation = plan.formation();
        TeamSheet sheet = new TeamSheet(players, formation);
        for (int slot = 0; slot <= Formation.KEEPER; slot++) {
            Player player = sheet.playerIn(slot);
            if (Formation.isOnPitch(slot) && player != null && player.isSentOff()) {
                boolean first = formation[Formation.FIRST_SENT_OFF] == Formation.NOBODY;
                formation[first ? Formation.FIRST_SENT_OFF : Formation.LATER_SENT_OFF] = player.playerno;
                formation[slot] = Formation.NOBODY;
            }
        }
        return plan;
    }

    private Optional<String> objectionTo(int from, int to) {
        int bench = Math.max(from, to), pitch = Math.min(from, to);
        if (Formation.isOnBench(pitch))
            return Optional.of("Both are on the bench. Pick a player on the pitch to come off.");
        if (Formation.isOnBench(bench))
            return objectionToSubstitution(sheet().playerIn(bench), sheet().playerIn(pitch));
        if (from == Formation.KEEPER || to == Formation.KEEPER)
            return Optional.of("The keeper stays in goal. Only a substitute can take his place.");
        return Optional.empty();
    }

    private Optional<String> objectionToSubstitution(Player in, Player out) {
        if (in == null || out == null)
            return Optional.of("A substitute has to replace a player on the pitch.");
        if (isOnBenchNow(in) && in.hasPlayed())
            return Optional.of(in.name + " has been taken off and cannot come back on.");
        if (isOnBenchNow(in) && !isOnBenchNow(out) && substitutionsLeft() <= 0)
            return Optional.of("You have no substitutions left.");
        return Optional.empty();
    }

    /** Whatever the draft has in mind for him. */
    private boolean isOnBenchNow(Player player) {
        return Arrays.stream(inForce.formation(), Formation.FIRST_BENCH, Formation.SLOTS)
                .anyMatch(id -> id == player.playerno);
    }

    private void handOverRoles(int out, int in) {
        int[] roles = edited.roles();
        Arrays.setAll(roles, role -> roles[role] == out ? in : roles[role]);
    }
}
