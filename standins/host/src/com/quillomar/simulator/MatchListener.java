package com.quillomar.simulator;

import com.quillomar.model.ChangeState;
import com.quillomar.model.CommentaryLine;
import com.quillomar.model.MatchClock;

/** What the library has to tell. It calls on whichever thread it is working, and waits for the call to return. */
public interface MatchListener {
    /** The progress of the loading or of a manager's change, from 0 to 1. */
    default void onGauge(float value) {}

    /** A match against another user has been given its number. */
    default void onGameNumber(int number) {}

    default void onKickOff() {}

    default void onClock(MatchClock clock) {}

    default void onScore(int home, int away) {}

    default void onCommentary(CommentaryLine line) {}

    /** Also before extra time. */
    default void onHalfTime(int kind) {}

    /** Five kicks a side: 1 scored, 0 missed, -1 not taken. */
    default void onShootOut(int[] home, int[] away) {}

    default void onChangeState(ChangeState state) {}

    default void onFullTime() {}

    /** At most once a match. */
    default void onError(String message) {}
}
