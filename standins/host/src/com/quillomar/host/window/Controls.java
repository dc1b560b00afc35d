package com.quillomar.host.window;

import com.quillomar.simulator.SimulatorActivity;
import java.awt.BorderLayout;
import java.awt.Dimension;
import java.awt.FlowLayout;
import java.util.List;
import javax.swing.JLabel;
import javax.swing.JPanel;

/** Pause and speed. */
@SuppressWarnings("serial")
final class Controls extends JPanel {
    private static final List<Integer> SPEEDS = List.of(1, 2, 4, 8);

    private final Library library;
    private final FlatButton pause = new FlatButton("Pause", FlatButton.Look.PLAIN, this::togglePause);
    private final Choice speeds;

    Controls(Library library, int speed) {
        super(new BorderLayout());
        this.library = library;
        speeds = new Choice(SPEEDS.stream().map(factor -> factor + "×").toList(), FlatButton.Look.PLAIN,
                index -> library.tell(() -> SimulatorActivity.setMatchSpeedChange(SPEEDS.get(index))));
        speeds.light(SPEEDS.indexOf(speed));
        pause.setPreferredSize(new Dimension(92, 30));
        JLabel title = Theme.label("Speed", Theme.plain(13), Theme.MUTED);
        title.setPreferredSize(new Dimension(50, 30));
        setBackground(Theme.BACKDROP);
        add(pause, BorderLayout.WEST);
        add(Theme.group(new FlowLayout(FlowLayout.RIGHT, 0, 0), title, speeds));
    }

    @Override
    public void setEnabled(boolean enabled) {
        super.setEnabled(enabled);
        pause.setEnabled(enabled);
        speeds.setEnabled(enabled);
    }

    private void togglePause() {
        boolean pausing = !pause.isSelected();
        pause.setSelected(pausing);
        pause.setText(pausing ? "Resume" : "Pause");
        library.tell(pausing ? SimulatorActivity::pauseDirector : SimulatorActivity::resumeDirector);
    }
}
