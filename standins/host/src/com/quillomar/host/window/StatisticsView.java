package com.quillomar.host.window;

import com.quillomar.host.Fixture;
import com.quillomar.host.window.Brush.Align;
import com.quillomar.model.MatchRecord;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.Graphics;
import java.util.List;
import javax.swing.JComponent;

/** The teams' figures side by side, each pair over a bar that shows the shares. */
@SuppressWarnings("serial")
final class StatisticsView extends JComponent {
    private final Color homeColor, awayColor;
    private List<MatchRecord.Row> rows = List.of();
    private String whenEmpty = "The statistics begin at the kick-off.";

    StatisticsView(Fixture fixture) {
        homeColor = Theme.onDark(fixture.home().color());
        awayColor = Theme.onDark(fixture.away().color());
        setPreferredSize(new Dimension(440, 336));
    }

    /** What is shown until there are figures. */
    void sayWhenEmpty(String text) {
        whenEmpty = text;
        repaint();
    }

    StatisticsView showing(MatchRecord record) {
        rows = record.rows();
        repaint();
        return this;
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Brush brush = new Brush(graphics);
        if (rows.isEmpty())
            brush.text(whenEmpty, Theme.plain(14), Theme.FAINT, Align.CENTRE, getWidth() / 2.0, 52);
        for (int index = 0; index < rows.size(); index++)
            paintRow(brush, rows.get(index), (index + 0.35) * getHeight() / rows.size());
    }

    private void paintRow(Brush brush, MatchRecord.Row row, double y) {
        double centre = getWidth() / 2.0, reach = centre - 2, total = Math.max(row.home() + row.away(), 1);
        brush.text(row.home() + row.unit(), Theme.bold(15), Theme.TEXT, Align.LEFT, 0, y);
        brush.text(row.title(), Theme.plain(13), Theme.MUTED, Align.CENTRE, centre, y);
        brush.text(row.away() + row.unit(), Theme.bold(15), Theme.TEXT, Align.RIGHT, getWidth(), y);

        double home = reach * row.home() / total, away = reach * row.away() / total;
        brush.fill(Brush.box(0, y + 13, getWidth(), 5, 2.5), Theme.RAISED);
        brush.fill(Brush.box(reach - home, y + 13, home, 5, 2.5), homeColor);
        brush.fill(Brush.box(centre + 2, y + 13, away, 5, 2.5), awayColor);
    }
}
