package com.quillomar.host.window;

import com.quillomar.host.window.Brush.Align;
import java.awt.Graphics;
import javax.swing.JLabel;

/** A label that is set like the rest of the window's text, and never takes a name from a server for markup. */
@SuppressWarnings("serial")
final class PlainLabel extends JLabel {
    PlainLabel(String text) {
        putClientProperty("html.disable", true);
        setText(text);
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        boolean centred = getHorizontalAlignment() == CENTER;
        new Brush(graphics).text(getText(), getFont(), getForeground(), centred ? Align.CENTRE : Align.LEFT,
                centred ? getWidth() / 2.0 : 0, getHeight() / 2.0, getWidth());
    }
}
