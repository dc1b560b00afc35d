package com.quillomar.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;

/**
 * The command line. {@code ./play --help} describes it. This file depends on nothing but the JDK, so that {@code ./play}
 * can run it as it stands and refuse a mistake in a second, before it builds anything.
 */
public final class Options {
    static final int BAD_USAGE = 2;
    /** At this speed the library takes the match to be over already: it plays none of it, and tells only the end. */
    private static final int OVER_ALREADY = 20;

    public int seed = 622, speed = 1, secondsLate, gameNumber = 1;
    public String language = "en";
    public boolean replay, extraTime, away, buildOnly;
    /** Null unless given; made by the time the options are read. */
    public Path framesFolder;
    /** Null for the stand-in servers. */
    public String webServer;
    /** The key for the web server given, from {@link #LOGIN_KEY_VARIABLE}. */
    public String loginKey;

    private static final String LOGIN_KEY_VARIABLE = "MATCH_LOGIN_KEY";
    private String framesName;

    /** Says what is wrong with the options, if anything, and exits with status 2 when something is. */
    public static void main(String[] arguments) {
        try {
            parse(arguments);
        } catch (IllegalArgumentException mistake) {
            System.err.println(complaint(mistake));
            System.exit(BAD_USAGE);
        }
    }

    /** The one line that a mistake in the options gets. */
    static String complaint(IllegalArgumentException mistake) {
        return mistake.getMessage() + " See ./play --help.";
    }

    /** @throws IllegalArgumentException with a message for the user */
    public static Options parse(String... arguments) {
        Options options = new Options();
        for (Iterator<String> rest = List.of(arguments).iterator(); rest.hasNext();)
            options.take(rest.next(), rest);
        if (options.replay && options.secondsLate > 0)
            throw new IllegalArgumentException("A replay always starts at the kick-off: --late does not go with it.");
        if (options.opensAfterTheEnd() && (options.replay || options.secondsLate > 0))
            throw new IllegalArgumentException("--speed %d opens a match after its end: %s does not go with it."
                    .formatted(OVER_ALREADY, options.replay ? "--replay" : "--late"));
        if (options.webServer != null && (options.loginKey = System.getenv(LOGIN_KEY_VARIABLE)) == null)
            throw new IllegalArgumentException("--server needs your login key in " + LOGIN_KEY_VARIABLE + ".");
        // Last, so that options which are refused leave no folder behind.
        if (options.framesName != null)
            options.framesFolder = folder("--frames", options.framesName);
        return options;
    }

    /** The host opens the match once it is over, and the library then hands over its result at once. */
    public boolean opensAfterTheEnd() {
        return speed == OVER_ALREADY;
    }

    public boolean isKorean() {
        return language.equals("ko");
    }

    private void take(String option, Iterator<String> rest) {
        switch (option) {
            case "--seed" -> seed = number(option, rest, 0);
            case "--speed" -> speed = number(option, rest, 1);
            case "--language" -> language = language(value(option, rest));
            case "--away" -> away = true;
            case "--replay" -> replay = true;
            case "--late" -> secondsLate = number(option, rest, 0);
            case "--extra-time" -> extraTime = true;
            case "--frames" -> framesName = value(option, rest);
            case "--server" -> webServer = value(option, rest);
            case "--game" -> gameNumber = number(option, rest, 0);
            case "--build-only" -> buildOnly = true;
            default -> throw new IllegalArgumentException("There is no option " + option + ".");
        }
    }

    /** An empty word, or the next option, is no value: "--frames --away" must not make a folder named "--away". */
    private static String value(String option, Iterator<String> rest) {
        String value = rest.hasNext() ? rest.next() : "";
        if (value.startsWith("--"))
            throw new IllegalArgumentException("%s needs a value, and %s is another option.".formatted(option, value));
        if (value.isEmpty())
            throw new IllegalArgumentException(option + " needs a value.");
        return value;
    }

    /** Every number goes to the library as a Java int. */
    private static int number(String option, Iterator<String> rest, int least) {
        String text = value(option, rest);
        long number = text.matches("\\d{1,10}") ? Long.parseLong(text) : -1;
        if (number < least || number > Integer.MAX_VALUE)
            throw new IllegalArgumentException(
                    "%s takes a whole number from %d to %d.".formatted(option, least, Integer.MAX_VALUE));
        return (int) number;
    }

    /**
     * A folder that cannot be written into is a mistake in the options, and is better told before the match. Only a
     * file written there tells: a folder that the file system refuses files, as /sys does, may still look writable.
     * What was made for a folder that is refused is taken away again.
     */
    private static Path folder(String option, String name) {
        Path folder = null, firstMade = null;
        boolean made = false;
        try {
            folder = Path.of(name);
            firstMade = firstMissing(folder);
            Files.createDirectories(folder);
            made = true;
            Files.delete(Files.createTempFile(folder, "frame-", ".png"));
            return folder;
        } catch (IOException | InvalidPathException | SecurityException refused) {
            for (Path step = folder; firstMade != null && step.startsWith(firstMade); step = step.getParent())
                step.toFile().delete();
            throw new IllegalArgumentException((made ? "%s cannot write into the folder %s."
                                                     : "%s cannot make the folder %s.").formatted(option, name));
        }
    }

    /** The outermost folder on the way to {@code folder} that is not there yet, or null when all are. */
    private static Path firstMissing(Path folder) {
        Path missing = null;
        for (Path step = folder; step != null && !Files.exists(step); step = step.getParent())
            missing = step;
        return missing;
    }

    private static String language(String code) {
        if (!code.equals("en") && !code.equals("ko"))
            throw new IllegalArgumentException("The commentary comes in en and ko, not in " + code + ".");
        return code;
    }
}
