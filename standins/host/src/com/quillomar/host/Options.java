package com.quillomar.host;

import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;

/** The command line. {@code ./play --help} describes it. */
public final class Options {
    /** At this speed the library takes the match to be over already: it plays none of it, and tells only the end. */
    private static final int OVER_ALREADY = 20;

    public int seed = 622, speed = 1, secondsLate, gameNumber = 1;
    public String language = "en";
    public boolean replay, extraTime, away;
    /** Null unless given. */
    public Path framesFolder;
    /** Null for the stand-in servers. */
    public String webServer;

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
            case "--frames" -> framesFolder = Path.of(value(option, rest));
            case "--server" -> webServer = value(option, rest);
            case "--game" -> gameNumber = number(option, rest, 0);
            default -> throw new IllegalArgumentException("There is no option " + option + ".");
        }
    }

    private static String value(String option, Iterator<String> rest) {
        if (!rest.hasNext())
            throw new IllegalArgumentException(option + " needs a value.");
        return rest.next();
    }

    private static int number(String option, Iterator<String> rest, int least) {
        String text = value(option, rest);
        if (!text.matches("\\d{1,9}") || Integer.parseInt(text) < least)
            throw new IllegalArgumentException("%s takes a whole number from %d up.".formatted(option, least));
        return Integer.parseInt(text);
    }

    private static String language(String code) {
        if (!code.equals("en") && !code.equals("ko"))
            throw new IllegalArgumentException("The commentary comes in en and ko, not in " + code + ".");
        return code;
    }
}
