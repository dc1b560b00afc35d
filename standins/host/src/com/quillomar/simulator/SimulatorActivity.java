package com.quillomar.simulator;

import com.quillomar.model.ChangeState;
import com.quillomar.model.CommentaryLine;
import com.quillomar.model.MatchClock;
import com.quillomar.model.Player;
import com.quillomar.model.TeamRecord;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.function.Consumer;

/** The class that the library knows by name: its native methods, and the static methods that it calls back. */
public final class SimulatorActivity {
    private static final List<MatchListener> LISTENERS = new CopyOnWriteArrayList<>();
    private static volatile String cachePath = "";

    static {
        System.loadLibrary("matchviewer");
    }

    private SimulatorActivity() {}

    public static void addListener(MatchListener listener) {
        LISTENERS.add(listener);
    }

    public static void removeListener(MatchListener listener) {
        LISTENERS.remove(listener);
    }

    /** Where the library may keep the players' pictures. */
    public static void setCachePath(String folder) {
        cachePath = folder;
    }

    // ---- Into the library

    public static native void setGameInformation(String language, int staminaPercent, int unused, int soundSwitch,
            long startTime, String loginKey, int leagueType, String matchType, int gameNumber, String teamSide,
            String homeClub, String awayClub, int homeColor, int awayColor, int homeKeeperColor, int awayKeeperColor,
            int round, String matchName, String webServer, int speed, boolean tournamentRetry, boolean replay);
    public static native void setActualStart(boolean started);
    public static native void setClosePMV();

    public static native void endDirector();
    public static native void pauseDirector();
    public static native void resumeDirector();
    public static native void didEnterBackground();
    public static native void willEnterForeground();

    public static native void setMatchSpeedChange(int speed);
    public static native void notifyHalfTimeEnded();
    public static native int getHalfTimeInterval();

    public static native void setGameRecordFromSimulator(boolean fullTime);
    public static native void setAllPlayerArrayItemsFromSimulator();
    public static native void setOtherTeamAllPlayerArrayItemsFromSimulator();
    public static native void setTutorialPlayerItemFromSimulator();
    public static native void updatePlayerInfoFromSimulator(Player player);

    public static native int[] getFormationArrayFromSimulator(int length);
    public static native int[] getOtherTeamFormationArrayFromSimulator(int length);
    public static native int[] getPlayerRolesArrayFromSimulator();
    public static native int[] getTacticsArrayFromSimulator();
    public static native int getSubstituteCountFromSimulator();
    /** Blocks until the change is refused, answered or given up, which may take more than twenty seconds. */
    public static native void setInterruptDataToSimulator(int[] formation, int[] roles, int[] tactics);

    // ---- News from the library

    private static void tell(Consumer<MatchListener> news) {
        LISTENERS.forEach(news);
    }

    static void displayShowTabGauge(float value) {
        tell(listener -> listener.onGauge(value));
    }

    static void setPvpGameno(int number) {
        tell(listener -> listener.onGameNumber(number));
    }

    static void startedSimulator() {
        tell(MatchListener::onKickOff);
    }

    static void displayPlayTimeMinute(int minute, int second, int addedMinutes, int addedSeconds) {
        tell(listener -> listener.onClock(new MatchClock(minute, second, addedMinutes, addedSeconds)));
    }

    static void displaySimulatorScore(int home, int away) {
        tell(listener -> listener.onScore(home, away));
    }

    static void displaySimulatorStatus2(String template, int team, int side, String parameters) {
        tell(listener -> listener.onCommentary(new CommentaryLine(template, team, side, parameters)));
    }

    static void showHalfTimePopup(int kind) {
        tell(listener -> listener.onHalfTime(kind));
    }

    static void displayPenaltyScore(int[] home, int[] away) {
        tell(listener -> listener.onShootOut(home, away));
    }

    static void setInterruptStatus(int state) {
        tell(listener -> listener.onChangeState(ChangeState.of(state)));
    }

    static void endSimulator() {
        tell(MatchListener::onFullTime);
    }

    static void displaySimulatorError(String message) {
        tell(listener -> listener.onError(message));
    }

    static String getCachePath() {
        return cachePath;
    }

    // ---- Answers, which come on the thread that asked, before its native method returns

    static void setGameRecordItem(boolean fullTime, int team, int goals, int shots, int shotsOnTarget, int corners,
            int offsides, int yellowCards, int redCards, int fouls, int possession, int bestId, String bestName) {
        Queries.receive(new TeamRecord(fullTime, team, goals, shots, shotsOnTarget, corners, offsides, yellowCards,
                redCards, fouls, possession, bestId, bestName));
    }

    static void setAllPlayerArrayItem(int id, int level, String name, String picture, int backNo, int condition,
            int health, int cost, int position, float rating, int yellow, int red, int injury, int overall,
            int teamColor, int lineup, int[] skills, int[] grades) {
        setTutorialPlayerItem(id, level, name, picture, backNo, condition, health, cost, position, rating, yellow, red,
                injury, overall, teamColor, lineup, skills, grades);
    }

    static void setOtherTeamAllPlayerArrayItem(int id, int level, String name, String picture, int backNo,
            int condition, int health, int cost, int position, float rating, int yellow, int red, int injury,
            int overall, int teamColor, int lineup, int[] skills, int[] grades) {
        setTutorialPlayerItem(id, level, name, picture, backNo, condition, health, cost, position, rating, yellow, red,
                injury, overall, teamColor, lineup, skills, grades);
    }

    /** True when this is the player sought, and no more need come. */
    static boolean setTutorialPlayerItem(int id, int level, String name, String picture, int backNo, int condition,
            int health, int cost, int position, float rating, int yellow, int red, int injury, int overall,
            int teamColor, int lineup, int[] skills, int[] grades) {
        Player player = new Player(id);
        player.setPlayerInfo(level, name, picture, backNo, condition, health, cost, position, rating, yellow, red,
                injury, overall, teamColor, lineup, skills, grades);
        return Queries.receive(player);
    }
}
