package com.quillomar.model;

/** How far a manager's change has come. */
public enum ChangeState {
    NO_CHANGE,
    PENDING,
    APPLIED,
    FAILED;

    /** The library counts them from -1. */
    public static ChangeState of(int code) {
        return values()[code + 1];
    }
}
