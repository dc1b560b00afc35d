package com.quillomar.host.window;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.geom.Ellipse2D;
import java.awt.geom.RoundRectangle2D;

/** Smooth shapes and aligned text, for the components that paint themselves. */
final class Brush {
    enum Align { LEFT, CENTRE, RIGHT }

    private final Graphics2D graphics;

    Brush(Graphics target) {
        graphics = (Graphics2D) target;
        graphics.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        graphics.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        graphics.setRenderingHint(RenderingHints.KEY_FRACTIONALMETRICS, RenderingHints.VALUE_FRACTIONALMETRICS_ON);
        graphics.setRenderingHint(RenderingHints.KEY_STROKE_CONTROL, RenderingHints.VALUE_STROKE_PURE);
    }

    static Shape box(double x, double y, double width, double height, double radius) {
        return new RoundRectangle2D.Double(x, y, width, height, 2 * radius, 2 * radius);
    }

    static Shape disc(double x, double y, double radius) {
        return new Ellipse2D.Double(x - radius, y - radius, 2 * radius, 2 * radius);
    }

    void fill(Shape shape, Color color) {
        graphics.setColor(color);
        graphics.fill(shape);
    }

    void outline(Shape shape, Color color, float width) {
        graphics.setColor(color);
        graphics.setStroke(new BasicStroke(width));
        graphics.draw(shape);
    }

    /** Centres the capitals on {@code y}, and cuts the text short where it would be wider than {@code room}. */
    void text(String text, Font font, Color color, Align align, double x, double y, double room) {
        FontMetrics metrics = graphics.getFontMetrics(font);
        String shown = text;
        for (int kept = text.length() - 1; kept > 0 && metrics.stringWidth(shown) > room; kept--)
            shown = text.substring(0, kept) + "…";
        graphics.setFont(font);
        graphics.setColor(color);
        double left = x - metrics.stringWidth(shown) * align.ordinal() / 2.0;
        graphics.drawString(shown, Math.round(left), Math.round(y + font.getSize() * 0.35));
    }

    void text(String text, Font font, Color color, Align align, double x, double y) {
        text(text, font, color, align, x, y, Double.MAX_VALUE);
    }

    int widthOf(String text, Font font) {
        return graphics.getFontMetrics(font).stringWidth(text);
    }
}
