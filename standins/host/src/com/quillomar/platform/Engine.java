package com.quillomar.platform;

/** Drives the library's platform layer. The host owns the frame clock. */
public final class Engine {
    static {
        System.loadLibrary("matchviewer");
    }

    private Engine() {}

    /** Creates and launches the application. The calling thread becomes the main thread. */
    public static native boolean start(String assetRoot, int width, int height);

    /**
     * Advances by {@code seconds}, then draws into {@code argb} (top row first), or does not draw when it is null. Does
     * nothing while the frame loop is stopped. False once the director has ended; {@code start} may then be called
     * again.
     */
    public static native boolean frame(float seconds, int[] argb);

    /** The seconds between frames that the application asks for. */
    public static native float frameInterval();
}
