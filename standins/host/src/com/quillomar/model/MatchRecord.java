package com.quillomar.model;

import java.util.List;

/** Both teams' statistics. */
public record MatchRecord(TeamRecord home, TeamRecord away) {
    public record Row(String title, int home, int away, String unit) {}

    /** The figures side by side, in the order of a results page. */
    public List<Row> rows() {
        return List.of(
                new Row("Possession", home.possession(), away.possession(), "%"),
                new Row("Shots", home.shots(), away.shots(), ""),
                new Row("On target", home.shotsOnTarget(), away.shotsOnTarget(), ""),
                new Row("Corners", home.corners(), away.corners(), ""),
                new Row("Offsides", home.offsides(), away.offsides(), ""),
                new Row("Fouls", home.fouls(), away.fouls(), ""),
                new Row("Yellow cards", home.yellowCards(), away.yellowCards(), ""),
                new Row("Red cards", home.redCards(), away.redCards(), ""));
    }
}
