package com.quillomar.host.window;

import com.quillomar.host.Club;
import com.quillomar.host.Fixture;
import com.quillomar.host.window.Brush.Align;
import com.quillomar.model.MatchClock;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.Rectangle;
import java.util.ArrayList;
import java.util.List;
import javax.swing.JComponent;

/** The clubs, the score, the clock and the shoot-out board, with the gauge along the lower edge. */
@SuppressWarnings("serial")
final class Scoreboard extends JComponent {
    private static final int CAPTION_Y = 18, SCORE_Y = 54, CLOCK_Y = 92, SCORE_HALF_WIDTH = 52;
    private static final int LEFT = -1, RIGHT = 1;

    private final Fixture fixture;
    private final boolean userIsAway;
    /** The occasion, how the match is being seen (which may be left unsaid), and whatever is added. */
    private final List<String> caption = new ArrayList<>();
    /** Each is null until the library has told it. */
    private String score;
    private MatchClock clock;
    private int[] homeKicks = {}, awayKicks = {};
    private float gauge;

    Scoreboard(Fixture fixture, boolean userIsAway, String occasion, String seenAs) {
        this.fixture = fixture;
        this.userIsAway = userIsAway;
        caption.addAll(List.of(occasion, seenAs));
        setPreferredSize(new Dimension(0, 114));
    }

    /** The kick-off's until the library tells another. */
    MatchClock clock() {
        return clock == null ? MatchClock.KICK_OFF : clock;
    }

    boolean knowsScore() {
        return score != null;
    }

    /** As "Home  2 – 1  Away", or "Home  v  Away" before the score is known. */
    String result() {
        return fixture.home().name() + "  " + (score == null ? "v" : score) + "  " + fixture.away().name();
    }

    void addToCaption(String text) {
        caption.add(text);
        repaint();
    }

    /** In place of "Live", "Replay" or nothing. */
    void setSeenAs(String text) {
        caption.set(1, text);
        repaint();
    }

    void setScore(int home, int away) {
        score = home + " – " + away;
        repaint();
    }

    void setClock(MatchClock now) {
        clock = now;
        repaint();
    }

    void setShootOut(int[] home, int[] away) {
        homeKicks = home;
        awayKicks = away;
        repaint();
    }

    /** A full gauge is put away. */
    void setGauge(float value) {
        gauge = value < 1 ? value : 0;
        repaint();
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Brush brush = new Brush(graphics);
        int centre = getWidth() / 2;
        brush.fill(new Rectangle(getSize()), Theme.BACKDROP);
        String words = String.join("  ·  ", caption.stream().filter(part -> !part.isEmpty()).toList());
        brush.text(words, Theme.plain(12), Theme.MUTED, Align.CENTRE, centre, CAPTION_Y);
        brush.fill(Brush.box(Theme.MARGIN, SCORE_Y - 21, getWidth() - 2 * Theme.MARGIN, 42, 6), Theme.RAISED);
        brush.fill(new Rectangle(centre - SCORE_HALF_WIDTH, SCORE_Y - 21, 2 * SCORE_HALF_WIDTH, 42), Theme.TEXT);
        if (score != null)
            brush.text(score, Theme.bold(28), Theme.BACKDROP, Align.CENTRE, centre, SCORE_Y);
        else
            brush.text("v", Theme.plain(20), Theme.MUTED, Align.CENTRE, centre, SCORE_Y);
        paintClub(brush, fixture.home(), LEFT, homeKicks, !userIsAway);
        paintClub(brush, fixture.away(), RIGHT, awayKicks, userIsAway);
        if (clock != null) {
            brush.text(clock.time(), Theme.bold(18), Theme.TEXT, Align.CENTRE, centre, CLOCK_Y);
            brush.text(clock.addedTime(), Theme.bold(14), Theme.ACCENT, Align.LEFT, centre + 34, CLOCK_Y);
        }
        brush.fill(new Rectangle(0, getHeight() - 3, Math.round(getWidth() * gauge), 3), Theme.ACCENT);
    }

    private void paintClub(Brush brush, Club club, int side, int[] kicks, boolean isUsers) {
        int centre = getWidth() / 2, room = centre - SCORE_HALF_WIDTH - Theme.MARGIN - 8;
        double middle = centre + side * (SCORE_HALF_WIDTH + room / 2.0);
        brush.fill(Brush.box(centre + side * (centre - Theme.MARGIN - 4) - 4, SCORE_Y - 21, 8, 42, 2),
                Theme.onDark(club.color()));
        brush.text(club.name(), Theme.bold(17), Theme.TEXT, Align.CENTRE, middle, SCORE_Y, room - 12);
        if (isUsers && kicks.length == 0)
            brush.text("YOUR TEAM", Theme.bold(10), Theme.FAINT, Align.CENTRE, middle, CLOCK_Y - 3);
        for (int kick = 0; kick < kicks.length; kick++)
            paintKick(brush, kicks[kick], middle + (kick - 2) * 22);
    }

    private static void paintKick(Brush brush, int result, double x) {
        Color color = result < 0 ? Theme.HOVER : result == 0 ? Theme.RED : Theme.ACCENT;
        brush.fill(Brush.disc(x, CLOCK_Y, 8), color);
        if (result == 0)
            brush.text("×", Theme.bold(16), Theme.BACKDROP, Align.CENTRE, x, CLOCK_Y - 1);
    }
}
