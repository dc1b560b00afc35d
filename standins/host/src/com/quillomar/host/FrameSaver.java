package com.quillomar.host;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.CompletableFuture;
import javax.imageio.ImageIO;

/** Saves a frame every second as a numbered PNG, beside the frame loop so that the match does not stutter. */
final class FrameSaver implements AutoCloseable {
    private final Path folder;
    private CompletableFuture<Void> writing = CompletableFuture.completedFuture(null);
    private volatile IOException failure;
    private float secondsToNext;
    private int saved;

    /** With a null folder no frame is ever due. */
    FrameSaver(Path folder) throws IOException {
        this.folder = folder;
        if (folder != null)
            Files.createDirectories(folder);
    }

    boolean isDueAfter(float seconds) {
        secondsToNext -= seconds;
        return folder != null && secondsToNext <= 0 && writing.isDone();
    }

    void save(int[] argb) {
        BufferedImage image = new BufferedImage(Viewer.WIDTH, Viewer.HEIGHT, BufferedImage.TYPE_INT_RGB);
        image.getRaster().setDataElements(0, 0, Viewer.WIDTH, Viewer.HEIGHT, argb);
        Path file = folder.resolve("frame-%04d.png".formatted(++saved));
        writing = CompletableFuture.runAsync(() -> write(image, file));
        secondsToNext = 1;
    }

    /** @throws IOException when a frame could not be saved */
    @Override
    public void close() throws IOException {
        writing.join();
        if (failure != null)
            throw failure;
    }

    private void write(BufferedImage image, Path file) {
        try {
            ImageIO.write(image, "png", file.toFile());
        } catch (IOException error) {
            failure = error;
        }
    }
}
