package com.quillomar.host.window;

import com.quillomar.host.window.Brush.Align;
import java.awt.Color;
import java.awt.Cursor;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.Polygon;
import javax.swing.JButton;

/** A button in the window's style. A selected one is lit. */
@SuppressWarnings("serial")
final class FlatButton extends JButton {
    enum Look { PLAIN, PRIMARY, TAB, MENU }

    private final Look look;

    FlatButton(String text, Look look, Runnable action) {
        this.look = look;
        putClientProperty("html.disable", true);
        setText(text);
        setFont(look == Look.MENU ? Theme.plain(13) : Theme.bold(13));
        setOpaque(false);
        setBorder(null);
        setRolloverEnabled(true);
        setRequestFocusEnabled(false);
        setCursor(Cursor.getPredefinedCursor(Cursor.HAND_CURSOR));
        setPreferredSize(new Dimension(getFontMetrics(getFont()).stringWidth(text) + 28, look == Look.TAB ? 38 : 30));
        addActionListener(event -> action.run());
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Brush brush = new Brush(graphics);
        int width = getWidth(), height = getHeight(), middle = height / 2;
        if (look != Look.TAB)
            brush.fill(Brush.box(0, 0, width, height, 6), face());
        else if (isSelected())
            brush.fill(Brush.box(8, height - 3, width - 16, 3, 1.5), Theme.ACCENT);
        if (isFocusOwner())
            brush.outline(Brush.box(1, 1, width - 2, height - 2, 6), Theme.MUTED, 1);

        if (look == Look.MENU) {
            brush.text(getText(), getFont(), ink(), Align.LEFT, 10, middle, width - 34);
            brush.fill(new Polygon(new int[] {width - 19, width - 11, width - 15},
                    new int[] {middle - 2, middle - 2, middle + 3}, 3), Theme.MUTED);
        } else {
            brush.text(getText(), getFont(), ink(), Align.CENTRE, width / 2.0, middle);
        }
    }

    private boolean isLit() {
        return look != Look.TAB && (isSelected() || look == Look.PRIMARY && isEnabled());
    }

    private Color face() {
        if (isLit())
            return isEnabled() ? Theme.ACCENT : Theme.FAINT;
        return isEnabled() && getModel().isRollover() ? Theme.HOVER : Theme.RAISED;
    }

    private Color ink() {
        if (isLit())
            return Theme.BACKDROP;
        if (!isEnabled())
            return Theme.FAINT;
        return look == Look.TAB && !isSelected() && !getModel().isRollover() ? Theme.MUTED : Theme.TEXT;
    }
}
