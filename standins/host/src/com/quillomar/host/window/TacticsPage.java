package com.quillomar.host.window;

import java.awt.BorderLayout;
import java.awt.Dimension;
import java.awt.GridLayout;
import java.util.List;
import javax.swing.BorderFactory;
import javax.swing.JLabel;
import javax.swing.JPanel;

/** My team's six instructions. */
@SuppressWarnings("serial")
final class TacticsPage extends JPanel {
    private record Instruction(String title, List<String> settings) {}

    /** In the order of the library's list; a setting's place is its value. */
    private static final List<Instruction> INSTRUCTIONS = List.of(
            new Instruction("Style", List.of("Defensive", "Balanced", "Attacking")),
            new Instruction("Passing", List.of("Short", "Mixed", "Long")),
            new Instruction("Runs in behind", List.of("Few", "Some", "Many")),
            new Instruction("Defensive line", List.of("Deep", "Normal", "High")),
            new Instruction("Offside trap", List.of("Rarely", "At times", "Often")),
            new Instruction("Spacing", List.of("Compact", "Normal", "Stretched")));

    TacticsPage(Dugout dugout) {
        super(new BorderLayout(0, 18));
        setOpaque(false);
        JPanel rows = Theme.group(new GridLayout(0, 1, 0, 28));
        for (int index = 0; index < INSTRUCTIONS.size(); index++)
            rows.add(row(dugout, index));
        add(Theme.label("Tell the team how to play, then confirm.", Theme.plain(13), Theme.MUTED), BorderLayout.NORTH);
        rows.setBorder(BorderFactory.createEmptyBorder(0, 0, 30, 0));
        add(rows);
    }

    private static JPanel row(Dugout dugout, int index) {
        Instruction instruction = INSTRUCTIONS.get(index);
        Choice choice = new Choice(instruction.settings, FlatButton.Look.PLAIN, setting -> {
            dugout.draft().plan().tactics()[index] = setting;
            dugout.edited();
        });
        dugout.refreshWith(() -> {
            int[] tactics = dugout.draft().plan().tactics();
            choice.light(index < tactics.length ? tactics[index] : -1);
            choice.setEnabled(dugout.canEdit() && index < tactics.length);
        });

        JLabel title = Theme.label(instruction.title, Theme.plain(14), Theme.TEXT);
        title.setPreferredSize(new Dimension(150, 38));
        JPanel row = Theme.group(new BorderLayout(), choice);
        row.add(title, BorderLayout.WEST);
        return row;
    }
}
