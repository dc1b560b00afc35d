package com.quillomar.host.window;

import com.quillomar.host.Fixture;
import com.quillomar.host.window.Brush.Align;
import com.quillomar.model.CommentaryLine;
import com.quillomar.model.MatchClock;
import java.awt.Color;
import java.awt.Font;
import java.awt.Graphics;
import java.util.ArrayList;
import java.util.List;
import javax.swing.JComponent;

/** The commentary, newest first. The mouse wheel goes back through it. */
@SuppressWarnings("serial")
final class CommentaryFeed extends JComponent {
    private record Entry(String time, Color mark, String text, boolean isHeadline) {}

    private static final int TEXT_X = 76, LINE_HEIGHT = 19, PADDING = 6;

    private final List<Color> marks;
    private final List<Entry> entries = new ArrayList<>();
    /** How many of the newest entries have been scrolled out of sight. */
    private int scrolled;
    private String whenEmpty = "The commentary begins at the kick-off.";

    CommentaryFeed(Fixture fixture) {
        marks = List.of(Theme.onDark(fixture.home().color()), Theme.onDark(fixture.away().color()), Theme.RULE);
        addMouseWheelListener(wheel -> {
            scrolled = Math.max(Math.min(scrolled + 2 * wheel.getWheelRotation(), entries.size() - 1), 0);
            repaint();
        });
    }

    /** What is shown while there is no commentary. */
    void sayWhenEmpty(String text) {
        whenEmpty = text;
        repaint();
    }

    void addLine(MatchClock clock, CommentaryLine line) {
        if (!line.template().isEmpty())
            addEntry(new Entry(clock.time(), marks.get(line.team()), line.text(), false));
    }

    void addHeadline(MatchClock clock, String text) {
        addEntry(new Entry(clock.time(), Theme.ACCENT, text, true));
    }

    private void addEntry(Entry entry) {
        entries.add(0, entry);
        // Whoever is reading back keeps his place.
        if (scrolled > 0)
            scrolled++;
        repaint();
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Brush brush = new Brush(graphics);
        if (entries.isEmpty())
            brush.text(whenEmpty, Theme.plain(14), Theme.FAINT, Align.CENTRE, getWidth() / 2.0, 60);
        int top = 10;
        for (int index = scrolled; index < entries.size() && top < getHeight(); index++)
            top += paintEntry(brush, entries.get(index), index == 0, top);
        if (scrolled > 0)
            brush.fill(Brush.box(getWidth() - 7, (getHeight() - 40.0) * scrolled / entries.size(), 4, 40, 2),
                    Theme.FAINT);
    }

    /** Returns the height it took. */
    private int paintEntry(Brush brush, Entry entry, boolean isNewest, int top) {
        Font font = entry.isHeadline ? Theme.bold(14) : Theme.plain(14);
        Color ink = entry.isHeadline ? Theme.ACCENT : isNewest ? Theme.TEXT : Theme.MUTED;
        int room = getWidth() - TEXT_X - Theme.MARGIN;
        List<String> lines = wrap(brush, entry.text, font, room);
        int height = lines.size() * LINE_HEIGHT + 2 * PADDING;
        double y = top + PADDING + LINE_HEIGHT / 2.0;

        if (isNewest)
            brush.fill(Brush.box(8, top, getWidth() - 16, height, 6), Theme.RAISED);
        brush.text(entry.time, Theme.plain(12), Theme.FAINT, Align.RIGHT, TEXT_X - 22, y);
        brush.fill(Brush.box(TEXT_X - 13, top + PADDING + 1, 3, height - 2 * PADDING - 2, 1.5), entry.mark);
        for (int line = 0; line < lines.size(); line++)
            brush.text(lines.get(line), font, ink, Align.LEFT, TEXT_X, y + line * LINE_HEIGHT, room);
        return height;
    }

    private static List<String> wrap(Brush brush, String text, Font font, int room) {
        List<String> lines = new ArrayList<>();
        for (String word : text.split(" ")) {
            int last = lines.size() - 1;
            if (last >= 0 && brush.widthOf(lines.get(last) + " " + word, font) <= room)
                lines.set(last, lines.get(last) + " " + word);
            else
                lines.add(word);
        }
        return lines;
    }
}
