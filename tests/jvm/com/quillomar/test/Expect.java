package com.quillomar.test;

import java.util.Arrays;
import java.util.Objects;

/** A failed expectation ends the test's process with an error. */
final class Expect {
    private Expect() {}

    static void that(boolean holds, String what) {
        if (!holds)
            throw new AssertionError("Expected that " + what);
    }

    static void equal(Object expected, Object actual) {
        if (!Objects.deepEquals(expected, actual))
            throw new AssertionError("Expected, then found: " + Arrays.deepToString(new Object[] {expected, actual}));
    }
}
