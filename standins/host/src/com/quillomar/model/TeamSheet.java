package com.quillomar.model;

import java.util.List;

/** A squad at one moment, and who stands where. */
public record TeamSheet(List<Player> players, int[] formation) {
    /** Null for an id that names nobody. */
    public Player player(int id) {
        return players.stream().filter(player -> player.playerno == id).findFirst().orElse(null);
    }

    /** Null for an empty slot. */
    public Player playerIn(int slot) {
        return player(formation[slot]);
    }
}
