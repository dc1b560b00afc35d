package com.quillomar.host.window;

import com.quillomar.model.ChangeState;
import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.FlowLayout;
import java.awt.GridLayout;
import javax.swing.JLabel;
import javax.swing.JPanel;

/** Under the management pages: sends or drops the draft, and says what became of it. */
@SuppressWarnings("serial")
final class ChangeBar extends JPanel {
    private final Dugout dugout;
    private final JLabel status = Theme.label("", Theme.bold(13), Theme.TEXT);
    private final JLabel substitutions = Theme.label("", Theme.plain(12), Theme.MUTED);
    private final FlatButton undo, confirm;

    ChangeBar(Dugout dugout) {
        super(new BorderLayout());
        this.dugout = dugout;
        undo = new FlatButton("Undo", FlatButton.Look.PLAIN, dugout::discard);
        confirm = new FlatButton("Confirm", FlatButton.Look.PRIMARY, dugout::send);
        setOpaque(false);
        add(Theme.group(new GridLayout(2, 1), status, substitutions));
        add(Theme.group(new FlowLayout(FlowLayout.RIGHT, 4, 3), undo, confirm), BorderLayout.EAST);
        dugout.refreshWith(this::refresh);
    }

    private void refresh() {
        boolean sendable = dugout.canEdit() && dugout.draft().hasChanges();
        undo.setEnabled(sendable);
        confirm.setEnabled(sendable);
        substitutions.setText("Substitutions left: " + dugout.draft().substitutionsLeft());

        if (!dugout.closedBecause().isEmpty())
            say(dugout.closedBecause(), Theme.MUTED);
        else if (dugout.state() == ChangeState.PENDING)
            say("Sent. Waiting for a break in play…", Theme.AMBER);
        else if (dugout.state() == ChangeState.APPLIED)
            say("Your change has been made.", Theme.ACCENT);
        else if (dugout.state() == ChangeState.FAILED)
            say("The change could not be made.", Theme.RED);
        else
            say(sendable ? "Confirm to send your changes." : "No changes.", sendable ? Theme.TEXT : Theme.MUTED);
    }

    private void say(String text, Color color) {
        status.setText(text);
        status.setForeground(color);
    }
}
