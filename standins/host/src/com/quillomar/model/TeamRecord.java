package com.quillomar.model;

/** One team's statistics. Only a full-time record names a best player, who is the best of both teams. */
public record TeamRecord(boolean fullTime, int team, int goals, int shots, int shotsOnTarget, int corners, int offsides,
        int yellowCards, int redCards, int fouls, int possession, int bestPlayerId, String bestPlayerName) {}
