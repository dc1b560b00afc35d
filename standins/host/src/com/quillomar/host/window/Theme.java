package com.quillomar.host.window;

import java.awt.Color;
import java.awt.Component;
import java.awt.Font;
import java.awt.LayoutManager;
import javax.swing.BorderFactory;
import javax.swing.JLabel;
import javax.swing.JPanel;
import javax.swing.UIManager;
import javax.swing.text.StyleContext;

/** The window's colours and type. */
final class Theme {
    static final Color BACKDROP = new Color(0x0B0F17), PANEL = new Color(0x131A26), RAISED = new Color(0x1F2939);
    static final Color HOVER = new Color(0x2C394F), RULE = new Color(0x2A3446);
    static final Color TEXT = new Color(0xF1F4F9), MUTED = new Color(0x97A3B6), FAINT = new Color(0x5B677B);
    static final Color ACCENT = new Color(0x35D58A), AMBER = new Color(0xFFC53D), RED = new Color(0xF2545B);
    static final Color GRASS = new Color(0x153A2A), MOWN_GRASS = new Color(0x18422F), CHALK = new Color(0x2F624A);

    static final int MARGIN = 16;

    private static final String FAMILY = "Liberation Sans";

    private Theme() {}

    // The style context's fonts fall back on others for what they lack, such as Hangul.

    static Font plain(int size) {
        return StyleContext.getDefaultStyleContext().getFont(FAMILY, Font.PLAIN, size);
    }

    static Font bold(int size) {
        return StyleContext.getDefaultStyleContext().getFont(FAMILY, Font.BOLD, size);
    }

    static boolean isLight(Color color) {
        return brightness(color) > 150;
    }

    /** A kit's colour, lightened if it would be lost against the dark panels. */
    static Color onDark(int kit) {
        Color color = new Color(kit);
        while (brightness(color) < 85)
            color = new Color(Math.min(color.getRed() + 12, 255), Math.min(color.getGreen() + 12, 255),
                    Math.min(color.getBlue() + 16, 255));
        return color;
    }

    static JLabel label(String text, Font font, Color color) {
        JLabel label = new PlainLabel(text);
        label.setFont(font);
        label.setForeground(color);
        return label;
    }

    /** A panel that shows what is behind it. */
    static JPanel group(LayoutManager layout, Component... children) {
        JPanel panel = new JPanel(layout);
        panel.setOpaque(false);
        for (Component child : children)
            panel.add(child);
        return panel;
    }

    static JPanel padded(JPanel panel, int vertical) {
        panel.setBorder(BorderFactory.createEmptyBorder(vertical, MARGIN, vertical, MARGIN));
        return panel;
    }

    static void styleMenus() {
        UIManager.put("PopupMenu.border", BorderFactory.createLineBorder(FAINT));
        UIManager.put("MenuItem.border", BorderFactory.createEmptyBorder(5, 8, 5, 24));
        UIManager.put("MenuItem.font", plain(13));
        UIManager.put("MenuItem.background", RAISED);
        UIManager.put("MenuItem.foreground", TEXT);
        UIManager.put("MenuItem.selectionBackground", ACCENT);
        UIManager.put("MenuItem.selectionForeground", BACKDROP);
    }

    private static int brightness(Color color) {
        return (299 * color.getRed() + 587 * color.getGreen() + 114 * color.getBlue()) / 1000;
    }
}
