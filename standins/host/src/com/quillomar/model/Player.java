package com.quillomar.model;

/** A member of a squad. The library reads {@code playerno} and calls {@code setPlayerInfo}, both by name. */
public final class Player {
    public static final int FULL_HEALTH = 10_000;
    private static final int STARTER = 1;
    private static final String[] POSITIONS = {
        "GK", "ST", "LWF", "RWF", "CAM", "LWM", "RWM", "CM", "LM", "RM", "CDM", "LWB", "RWB", "CB", "LB", "RB", "GK"};

    public final int playerno;
    public String name = "", picture = "";
    public int level, backNo, condition, health, cost, mainPosition;
    public int yellowCards, redCards, injury, overall, teamColor, lineup;
    public float rating;
    public int[] skills = {}, positionGrades = {};

    public Player(int playerno) {
        this.playerno = playerno;
    }

    public void setPlayerInfo(int level, String name, String picture, int backNo, int condition, int health, int cost,
            int mainPosition, float rating, int yellowCards, int redCards, int injury, int overall, int teamColor,
            int lineup, int[] skills, int[] positionGrades) {
        this.level = level;
        this.name = name;
        this.picture = picture;
        this.backNo = backNo;
        this.condition = condition;
        this.health = health;
        this.cost = cost;
        this.mainPosition = mainPosition;
        this.rating = rating;
        this.yellowCards = yellowCards;
        this.redCards = redCards;
        this.injury = injury;
        this.overall = overall;
        this.teamColor = teamColor;
        this.lineup = lineup;
        this.skills = skills;
        this.positionGrades = positionGrades;
    }

    /** From 0 to 1. */
    public float stamina() {
        return (float) health / FULL_HEALTH;
    }

    /** A substitute has no rating until he comes on. */
    public boolean hasPlayed() {
        return lineup == STARTER || rating != 0;
    }

    public boolean isSentOff() {
        return redCards > 0 || yellowCards > 1;
    }

    /** Where he plays best, as "CB" or "ST". */
    public String position() {
        return mainPosition >= 0 && mainPosition < POSITIONS.length ? POSITIONS[mainPosition] : "";
    }
}
