package com.quillomar.host.window;

import com.quillomar.host.Viewer;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.GridBagLayout;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import javax.swing.JPanel;

/** The library's picture, with at most one card over it. */
@SuppressWarnings("serial")
final class PitchView extends JPanel {
    private static final Color SHADE = new Color(0x99050810, true);

    private final BufferedImage image = new BufferedImage(Viewer.WIDTH, Viewer.HEIGHT, BufferedImage.TYPE_INT_RGB);

    PitchView() {
        super(new GridBagLayout());
        setBackground(Color.BLACK);
        setPreferredSize(new Dimension(Viewer.WIDTH, Viewer.HEIGHT));
    }

    /** From any thread. */
    void showPicture(int[] argb) {
        synchronized (image) {
            image.getRaster().setDataElements(0, 0, Viewer.WIDTH, Viewer.HEIGHT, argb);
        }
        repaint();
    }

    void showCard(Card card) {
        removeAll();
        add(card);
        revalidate();
        repaint();
    }

    /** False when the card was not up. */
    boolean closeCard(Card card) {
        boolean wasUp = card.getParent() == this;
        remove(card);
        repaint();
        return wasUp;
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        super.paintComponent(graphics);
        double scale = Math.min((double) getWidth() / Viewer.WIDTH, (double) getHeight() / Viewer.HEIGHT);
        int width = (int) (Viewer.WIDTH * scale), height = (int) (Viewer.HEIGHT * scale);
        ((Graphics2D) graphics).setRenderingHint(RenderingHints.KEY_INTERPOLATION,
                RenderingHints.VALUE_INTERPOLATION_BILINEAR);
        synchronized (image) {
            graphics.drawImage(image, (getWidth() - width) / 2, (getHeight() - height) / 2, width, height, null);
        }
        if (getComponentCount() > 0) {
            graphics.setColor(SHADE);
            graphics.fillRect(0, 0, getWidth(), getHeight());
        }
        // X would otherwise gather several frames and show them at once.
        getToolkit().sync();
    }
}
