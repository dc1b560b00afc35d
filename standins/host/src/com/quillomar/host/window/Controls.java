package com.quillomar.host.window;

import com.quillomar.simulator.SimulatorActivity;
import java.awt.BorderLayout;
import java.awt.Dimension;
import java.awt.FlowLayout;
import java.util.List;
import java.util.stream.Stream;
import javax.swing.JLabel;
import javax.swing.JPanel;

/** Pause and speed. */
@SuppressWarnings("serial")
final class Controls extends JPanel {
    private static final List<Integer> USUAL_SPEEDS = List.of(1, 2, 4, 8);

    private final Library library;
    private final FlatButton pause = new FlatButton("Pause", FlatButton.Look.PLAIN, this::togglePause);
    private final Choice speeds;
    /** A viewer who joins late comes in where he would at normal speed; a speed chosen meanwhile waits for play. */
    private boolean joining;
    private int chosenWhileJoining;

    Controls(Library library, int speed, boolean joinsLate) {
        super(new BorderLayout());
        this.library = library;
        joining = joinsLate;
        List<Integer> offered = offered(speed);
        speeds = new Choice(offered.stream().map(factor -> factor + "×").toList(), FlatButton.Look.PLAIN, false,
                index -> choose(offered.get(index)));
        speeds.light(offered.indexOf(speed));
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

    /** The usual speeds, and in its place among them the one that the match was started at, so that it shows. */
    private static List<Integer> offered(int speed) {
        return Stream.concat(USUAL_SPEEDS.stream(), Stream.of(speed)).distinct().sorted().toList();
    }

    /** Play is under way: the speed chosen while the match was being joined takes hold now, over the one asked for. */
    void onKickOff() {
        if (joining && chosenWhileJoining > 0)
            tellSpeed(chosenWhileJoining);
        joining = false;
    }

    private void choose(int speed) {
        if (joining)
            chosenWhileJoining = speed;
        else
            tellSpeed(speed);
    }

    private void tellSpeed(int speed) {
        library.tell(() -> SimulatorActivity.setMatchSpeedChange(speed));
    }

    private void togglePause() {
        boolean pausing = !pause.isSelected();
        pause.setSelected(pausing);
        pause.setText(pausing ? "Resume" : "Pause");
        library.tell(pausing ? SimulatorActivity::pauseDirector : SimulatorActivity::resumeDirector);
    }
}
