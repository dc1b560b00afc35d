package com.quillomar.host;

import com.quillomar.simulator.MatchListener;

/** Shows the match to the user, and ends the director when the user has seen enough. */
public interface FrontEnd extends MatchListener {
    /** From now on the director can be paused and ended; the start forgets what was asked of it before. */
    void onEngineStarted();

    /** False spares the library the drawing. */
    boolean wantsPictures();

    /** On the engine's thread. The array is drawn over by the next frame. */
    default void onPicture(int[] argb) {}
}
