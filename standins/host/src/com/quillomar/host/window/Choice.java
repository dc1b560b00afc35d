package com.quillomar.host.window;

import java.awt.GridBagConstraints;
import java.awt.GridBagLayout;
import java.awt.GridLayout;
import java.awt.Insets;
import java.util.List;
import java.util.function.IntConsumer;
import javax.swing.JPanel;

/** A row of buttons of which one is lit. */
@SuppressWarnings("serial")
final class Choice extends JPanel {
    /** The buttons share the row evenly. */
    Choice(List<String> titles, FlatButton.Look look, IntConsumer onChosen) {
        this(titles, look, true, onChosen);
    }

    /** With {@code evenly} false, each button is as wide as its title, so that one long title does not widen all. */
    Choice(List<String> titles, FlatButton.Look look, boolean evenly, IntConsumer onChosen) {
        int gap = look == FlatButton.Look.TAB ? 0 : 4;
        setLayout(evenly ? new GridLayout(1, 0, gap, 0) : new GridBagLayout());
        setOpaque(false);
        for (String title : titles) {
            int index = getComponentCount();
            FlatButton button = new FlatButton(title, look, () -> {
                light(index);
                onChosen.accept(index);
            });
            GridBagConstraints place = new GridBagConstraints();
            place.insets = new Insets(0, index == 0 ? 0 : gap, 0, 0);
            add(button, evenly ? null : place);
        }
    }

    void light(int chosen) {
        for (int index = 0; index < getComponentCount(); index++)
            ((FlatButton) getComponent(index)).setSelected(index == chosen);
    }

    @Override
    public void setEnabled(boolean enabled) {
        super.setEnabled(enabled);
        List.of(getComponents()).forEach(button -> button.setEnabled(enabled));
    }
}
