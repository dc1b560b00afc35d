package com.quillomar.host.window;

import com.quillomar.model.Player;
import java.awt.BorderLayout;
import java.awt.GridLayout;
import java.util.List;
import javax.swing.JMenuItem;
import javax.swing.JPanel;
import javax.swing.JPopupMenu;

/** Who captains my team, who has a special job, and who takes the set pieces. */
@SuppressWarnings("serial")
final class RolesPage extends JPanel {
    /** In the order of the library's list. */
    private static final List<String> ROLES = List.of("Captain", "Playmaker", "Target man", "Attacking centre back",
            "Counter-attacker 1", "Counter-attacker 2", "Counter-attacker 3", "Free kicks from the left",
            "Free kicks from the right", "Long free kicks", "Corners from the left", "Corners from the right",
            "Penalties");
    /** The jobs fill the left column, and the takers stand in the right one. */
    private static final int JOBS = 7;

    private final Dugout dugout;

    RolesPage(Dugout dugout) {
        super(new GridLayout(1, 2, 20, 0));
        this.dugout = dugout;
        setOpaque(false);
        JPanel jobs = Theme.group(new GridLayout(JOBS, 1, 0, 10)), takers = Theme.group(new GridLayout(JOBS, 1, 0, 10));
        for (int role = 0; role < ROLES.size(); role++)
            (role < JOBS ? jobs : takers).add(field(role));
        add(jobs);
        add(takers);
    }

    private JPanel field(int role) {
        JPanel field = Theme.group(new BorderLayout(), Theme.label(ROLES.get(role), Theme.plain(12), Theme.MUTED));
        FlatButton holder = new FlatButton("", FlatButton.Look.MENU,
                () -> menu(role).show(field, 0, field.getHeight()));
        field.add(holder, BorderLayout.SOUTH);
        dugout.refreshWith(() -> {
            int[] roles = dugout.draft().plan().roles();
            Player player = role < roles.length ? dugout.draft().sheet().player(roles[role]) : null;
            holder.setText(player == null ? "Nobody" : title(player));
            holder.setEnabled(dugout.canEdit() && role < roles.length);
        });
        return field;
    }

    private JPopupMenu menu(int role) {
        JPopupMenu menu = new JPopupMenu();
        for (Player player : dugout.draft().playersOnPitch()) {
            JMenuItem item = menu.add(title(player));
            item.addActionListener(event -> appoint(role, player));
        }
        return menu;
    }

    private void appoint(int role, Player player) {
        if (dugout.canEdit()) {
            dugout.draft().plan().roles()[role] = player.playerno;
            dugout.edited();
        }
    }

    private static String title(Player player) {
        return "%d  %s  (%s)".formatted(player.backNo, player.name, player.position());
    }
}
