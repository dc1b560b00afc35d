package com.quillomar.host.window;

import com.quillomar.host.Club;
import com.quillomar.host.window.Brush.Align;
import com.quillomar.model.Formation;
import com.quillomar.model.Player;
import com.quillomar.model.TeamSheet;
import java.awt.Color;
import java.awt.Graphics;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.geom.Arc2D;
import java.util.List;
import java.util.OptionalInt;
import java.util.function.IntPredicate;
import java.util.stream.IntStream;
import javax.swing.JComponent;

/** A team on a tactics board, attacking upwards, with its bench beside it. */
@SuppressWarnings("serial")
final class TeamBoard extends JComponent {
    static final int NO_SLOT = -1;

    private static final int BENCH_WIDTH = 150, GAP = 10, BENCH_TITLE = 20, SHIRT_RADIUS = 14;
    private static final int BENCH_SEATS = Formation.SLOTS - Formation.FIRST_BENCH;
    private static final Color HIGHLIGHT = new Color(0x26FFFFFF, true);

    private final Club club;
    private TeamSheet sheet = new TeamSheet(List.of(), new int[Formation.SLOTS]);
    private IntPredicate isChanged = slot -> false;
    private int picked = NO_SLOT, hovered = NO_SLOT;

    TeamBoard(Club club) {
        this.club = club;
    }

    void showTeam(TeamSheet team, IntPredicate changedSlots) {
        sheet = team;
        isChanged = changedSlots;
        repaint();
    }

    /** While a slot is picked, the free places on the pitch show. */
    void mark(int pickedSlot, int hoveredSlot) {
        picked = pickedSlot;
        hovered = hoveredSlot;
        repaint();
    }

    /** The place on the pitch or on the bench at this point. */
    OptionalInt slotAt(Point point) {
        return IntStream.range(0, Formation.SLOTS)
                .filter(slot -> Formation.isOnPitch(slot) || Formation.isOnBench(slot))
                .filter(slot -> areaOf(slot).contains(point)).findFirst();
    }

    private int pitchWidth() {
        return getWidth() - BENCH_WIDTH - GAP;
    }

    private Rectangle areaOf(int slot) {
        if (Formation.isOnBench(slot)) {
            int seat = slot == Formation.RESERVE_KEEPER ? 0 : slot - Formation.FIRST_BENCH + 1;
            int height = (getHeight() - BENCH_TITLE + 4) / BENCH_SEATS;
            return new Rectangle(pitchWidth() + GAP, BENCH_TITLE + seat * height, BENCH_WIDTH, height - 4);
        }
        int width = pitchWidth() / Formation.PER_LINE, height = getHeight() / Formation.LINES;
        return new Rectangle(slot % Formation.PER_LINE * width, slot / Formation.PER_LINE * height, width, height);
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Brush brush = new Brush(graphics);
        paintPitch(brush);
        brush.text("BENCH", Theme.bold(11), Theme.FAINT, Align.LEFT, pitchWidth() + GAP + 2, 8);
        for (int slot = 0; slot < Formation.SLOTS; slot++) {
            if (Formation.isOnBench(slot))
                paintSeat(brush, slot);
            else
                paintPlace(brush, slot);
        }
    }

    private void paintPitch(Brush brush) {
        double width = pitchWidth(), height = getHeight(), stripe = height / Formation.LINES, centre = width / 2;
        brush.fill(Brush.box(0, 0, width, height, 6), Theme.GRASS);
        for (int line = 1; line < Formation.LINES - 1; line += 2)
            brush.fill(Brush.box(0, line * stripe, width, stripe, 0), Theme.MOWN_GRASS);
        brush.outline(Brush.box(4, 4, width - 8, height - 8, 0), Theme.CHALK, 1.5f);
        brush.outline(Brush.box(centre - 105, height - 4 - 84, 210, 84, 0), Theme.CHALK, 1.5f);
        brush.outline(new Arc2D.Double(centre - 50, 4 - 50, 100, 100, 180, 180, Arc2D.OPEN), Theme.CHALK, 1.5f);
    }

    private void paintPlace(Brush brush, int slot) {
        Rectangle area = areaOf(slot);
        Player player = sheet.playerIn(slot);
        double x = area.getCenterX(), y = area.getCenterY() - 10;
        if (player == null) {
            if (picked != NO_SLOT && !Formation.isOnBench(picked) && Formation.isOnPitch(slot))
                brush.outline(Brush.disc(x, y, 10), slot == hovered ? Theme.TEXT : Theme.ACCENT.darker(), 1.5f);
            return;
        }
        paintHighlight(brush, slot, area);
        paintShirt(brush, player, slot == Formation.KEEPER, x, y);
        paintRating(brush, player, x + 22, y - 9);
        paintBadges(brush, player, x - 22, y - 8);
        brush.text(surname(player), Theme.plain(12), nameColor(slot, Formation.isOnPitch(slot)), Align.CENTRE, x,
                y + 24, area.width - 2);
        if (Formation.isOnPitch(slot))
            paintStamina(brush, player, x - 20, y + 33, 40);
    }

    private void paintSeat(Brush brush, int slot) {
        Rectangle area = areaOf(slot);
        Player player = sheet.playerIn(slot);
        if (player == null)
            return;
        double x = area.x + 42, y = area.getCenterY();
        brush.fill(Brush.box(area.x, area.y, area.width, area.height, 6), Theme.RAISED);
        paintHighlight(brush, slot, area);
        paintShirt(brush, player, player.position().equals("GK"), area.x + 21, y);
        paintBadges(brush, player, area.x + 9, y - 14);
        brush.text(surname(player), Theme.plain(12), nameColor(slot, !player.hasPlayed()), Align.LEFT, x, y - 9,
                area.width - 46);
        brush.text(player.position(), Theme.bold(10), Theme.MUTED, Align.LEFT, x, y + 9);
        paintStamina(brush, player, x + 32, y + 8, 38);
        paintRating(brush, player, area.getMaxX() - 18, y + 9);
    }

    private void paintHighlight(Brush brush, int slot, Rectangle area) {
        var box = Brush.box(area.x + 1, area.y + 1, area.width - 2, area.height - 2, 6);
        if (slot == picked || slot == hovered)
            brush.fill(box, HIGHLIGHT);
        if (slot == picked)
            brush.outline(box, Theme.ACCENT, 2);
    }

    private void paintShirt(Brush brush, Player player, boolean isKeeper, double x, double y) {
        Color kit = player.isSentOff() ? Theme.FAINT : new Color(isKeeper ? club.keeperColor() : club.color());
        brush.fill(Brush.disc(x, y, SHIRT_RADIUS), kit);
        brush.outline(Brush.disc(x, y, SHIRT_RADIUS), Theme.TEXT, 1.2f);
        brush.text(String.valueOf(player.backNo), Theme.bold(13), Theme.isLight(kit) ? Theme.BACKDROP : Color.WHITE,
                Align.CENTRE, x, y);
    }

    private static void paintRating(Brush brush, Player player, double x, double y) {
        if (!player.hasPlayed())
            return;
        Color ink = player.rating >= 7 ? Theme.ACCENT : player.rating < 5 ? Theme.AMBER : Theme.TEXT;
        brush.fill(Brush.box(x - 12, y - 7, 24, 14, 4), Theme.BACKDROP);
        brush.text("%.1f".formatted(player.rating), Theme.bold(11), ink, Align.CENTRE, x, y);
    }

    private static void paintBadges(Brush brush, Player player, double x, double y) {
        if (player.isSentOff() || player.yellowCards > 0)
            brush.fill(Brush.box(x - 2, y - 6, 9, 12, 1.5), player.isSentOff() ? Theme.RED : Theme.AMBER);
        if (player.injury != 0) {
            brush.fill(Brush.disc(x + 3, y + 15, 6.5), Color.WHITE);
            brush.fill(Brush.box(x - 1.5, y + 13.5, 9, 3, 0), Theme.RED);
            brush.fill(Brush.box(x + 1.5, y + 10.5, 3, 9, 0), Theme.RED);
        }
    }

    private static void paintStamina(Brush brush, Player player, double x, double y, double width) {
        float left = Math.max(Math.min(player.stamina(), 1), 0);
        brush.fill(Brush.box(x, y, width, 3, 1.5), Theme.BACKDROP);
        brush.fill(Brush.box(x, y, width * left, 3, 1.5),
                left > 0.6f ? Theme.ACCENT : left > 0.3f ? Theme.AMBER : Theme.RED);
    }

    private Color nameColor(int slot, boolean isAvailable) {
        return isChanged.test(slot) ? Theme.AMBER : isAvailable ? Theme.TEXT : Theme.FAINT;
    }

    private static String surname(Player player) {
        return player.name.substring(player.name.indexOf(' ') + 1);
    }
}
