package com.quillomar.host.window;

import java.awt.Color;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.Graphics;
import java.awt.GridBagConstraints;
import java.awt.GridBagLayout;
import java.awt.Insets;
import javax.swing.BorderFactory;
import javax.swing.JComponent;
import javax.swing.JLabel;
import javax.swing.JPanel;
import javax.swing.SwingConstants;

/** A notice over the pitch: a heading, and what is stacked under it. */
@SuppressWarnings("serial")
final class Card extends JPanel {
    private static final int INNER_WIDTH = 440;

    Card(String heading, Color color) {
        super(new GridBagLayout());
        setOpaque(false);
        setBorder(BorderFactory.createEmptyBorder(18, 24, 18, 24));
        withLine(heading, Theme.bold(15), color);
    }

    Card withLine(String text, Font font, Color color) {
        return withLine(Theme.label(text, font, color));
    }

    Card withLine(JLabel label) {
        label.setHorizontalAlignment(SwingConstants.CENTER);
        label.setPreferredSize(new Dimension(INNER_WIDTH, label.getFont().getSize() * 4 / 3));
        return with(label);
    }

    Card with(JComponent part) {
        GridBagConstraints below = new GridBagConstraints();
        below.gridx = 0;
        below.insets = new Insets(6, 0, 6, 0);
        add(part, below);
        return this;
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Brush brush = new Brush(graphics);
        brush.fill(Brush.box(0, 0, getWidth(), getHeight(), 12), Theme.PANEL);
        brush.outline(Brush.box(0.5, 0.5, getWidth() - 1, getHeight() - 1, 12), Theme.RULE, 1);
    }
}
