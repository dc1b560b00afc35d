package com.quillomar.model;

import java.util.Arrays;

/** All that a manager can change: player ids by slot, the 13 role holders' ids and the 6 tactics values. */
public record Plan(int[] formation, int[] roles, int[] tactics) {
    public Plan copy() {
        return new Plan(formation.clone(), roles.clone(), tactics.clone());
    }

    public boolean isSameAs(Plan other) {
        return Arrays.equals(formation, other.formation) && Arrays.equals(roles, other.roles)
                && Arrays.equals(tactics, other.tactics);
    }
}
