package com.quillomar.host;

/** What the match is played for. The commentator reads the two names out at the kick-off. */
public record Competition(int leagueType, int round, String name, String stage) {
    private static final int LEAGUE = 0, LEAGUE_CUP = 1, MATCHDAY = 12, CUP_FINAL = 5;

    /** Only a cup tie can go to extra time. */
    public static Competition of(Options options) {
        boolean korean = options.isKorean();
        if (options.extraTime)
            return new Competition(LEAGUE_CUP, CUP_FINAL, korean ? "리그 컵" : "League Cup", korean ? "결승" : "Final");
        return new Competition(LEAGUE, MATCHDAY, korean ? "1부 리그" : "First Division",
                korean ? MATCHDAY + "라운드" : "Matchday " + MATCHDAY);
    }
}
