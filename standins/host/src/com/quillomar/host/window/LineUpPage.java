package com.quillomar.host.window;

import static com.quillomar.host.window.TeamBoard.NO_SLOT;

import com.quillomar.host.Club;
import com.quillomar.model.Player;
import com.quillomar.simulator.Queries;
import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.util.Optional;
import javax.swing.JLabel;
import javax.swing.JPanel;

/** My team's board. Two clicks, or a drag, exchange two players or move one. */
@SuppressWarnings("serial")
final class LineUpPage extends JPanel {
    private final Dugout dugout;
    private final Library library;
    private final TeamBoard board;
    private final JLabel hint = Theme.label(" ", Theme.plain(13), Theme.MUTED);
    private int picked = NO_SLOT, hovered = NO_SLOT;
    private Optional<String> objection = Optional.empty();
    private Optional<Player> described = Optional.empty(), struggling = Optional.empty();

    LineUpPage(Club club, Dugout dugout, Library library) {
        super(new BorderLayout(0, 8));
        this.dugout = dugout;
        this.library = library;
        board = new TeamBoard(club);
        setOpaque(false);
        add(hint, BorderLayout.NORTH);
        add(board);
        Pointer pointer = new Pointer();
        board.addMouseListener(pointer);
        board.addMouseMotionListener(pointer);
        dugout.refreshWith(this::refresh);
    }

    void advise(Optional<Player> player) {
        struggling = player;
        refresh();
    }

    private void choose(int slot) {
        objection = Optional.empty();
        if (!dugout.canEdit() || slot == NO_SLOT || slot == picked) {
            picked = NO_SLOT;
        } else if (picked == NO_SLOT) {
            picked = playerIn(slot) == null ? NO_SLOT : slot;
        } else {
            objection = dugout.draft().exchange(picked, slot);
            picked = NO_SLOT;
            dugout.edited();
        }
        described = Optional.empty();
        refresh();
    }

    private void hover(int slot) {
        if (slot == hovered)
            return;
        hovered = slot;
        described = Optional.empty();
        Player player = playerIn(slot);
        if (player != null)
            library.ask(() -> Queries.player(player.playerno), latest -> describe(slot, latest));
        refresh();
    }

    private void describe(int slot, Player player) {
        if (slot == hovered) {
            described = Optional.of(player);
            objection = Optional.empty();
            refresh();
        }
    }

    private Player playerIn(int slot) {
        return slot == NO_SLOT ? null : dugout.draft().sheet().playerIn(slot);
    }

    private void refresh() {
        if (!dugout.canEdit() || playerIn(picked) == null)
            picked = NO_SLOT;
        board.showTeam(dugout.draft().sheet(), dugout.draft()::isChanged);
        board.mark(picked, hovered);
        refreshHint();
    }

    private void refreshHint() {
        if (objection.isPresent())
            say(objection.get(), Theme.RED);
        else if (picked != NO_SLOT)
            say(playerIn(picked).name + ": now click a substitute, a team-mate or a free place.", Theme.ACCENT);
        else if (described.isPresent())
            say(description(described.get()), Theme.TEXT);
        else if (!dugout.canEdit())
            say("Each player has his rating by his shirt and his stamina under his name.", Theme.MUTED);
        else if (struggling.isPresent() && dugout.draft().substitutionsLeft() > 0 && !dugout.draft().hasChanges())
            say(advice(struggling.get()), Theme.AMBER);
        else
            say("Click a player, then a substitute, a team-mate or a free place.", Theme.MUTED);
    }

    private void say(String text, Color color) {
        hint.setText(text);
        hint.setForeground(color);
    }

    private static String description(Player player) {
        return "%s  ·  %s  ·  overall %d  ·  stamina %.0f%%%s".formatted(player.name, player.position(),
                player.overall, 100 * player.stamina(), player.injury != 0 ? "  ·  injured" : "");
    }

    private static String advice(Player player) {
        return player.name + (player.injury != 0 ? " is hurt." : " is tiring.") + " Click him, then a substitute.";
    }

    private final class Pointer extends MouseAdapter {
        private int pressed = NO_SLOT;

        @Override
        public void mousePressed(MouseEvent event) {
            pressed = slotOf(event);
            choose(pressed);
        }

        @Override
        public void mouseReleased(MouseEvent event) {
            if (picked != NO_SLOT && slotOf(event) != pressed)
                choose(slotOf(event));
        }

        @Override
        public void mouseMoved(MouseEvent event) {
            hover(slotOf(event));
        }

        @Override
        public void mouseDragged(MouseEvent event) {
            hover(slotOf(event));
        }

        @Override
        public void mouseExited(MouseEvent event) {
            hover(NO_SLOT);
        }

        private int slotOf(MouseEvent event) {
            return board.slotAt(event.getPoint()).orElse(NO_SLOT);
        }
    }
}
