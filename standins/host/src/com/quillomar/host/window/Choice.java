package com.quillomar.host.window;

import java.awt.GridLayout;
import java.util.List;
import java.util.function.IntConsumer;
import javax.swing.JPanel;

/** A row of buttons of which one is lit. */
@SuppressWarnings("serial")
final class Choice extends JPanel {
    Choice(List<String> titles, FlatButton.Look look, IntConsumer onChosen) {
        super(new GridLayout(1, 0, look == FlatButton.Look.TAB ? 0 : 4, 0));
        setOpaque(false);
        for (String title : titles) {
            int index = getComponentCount();
            add(new FlatButton(title, look, () -> {
                light(index);
                onChosen.accept(index);
            }));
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
