package com.quillomar.model;

import java.util.HashMap;
import java.util.Map;
import java.util.regex.MatchResult;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * A line as the library sends it.
 *
 * @param template the words, with placeholders such as {MyPlayerName}
 * @param team the club it is about: 0 home, 1 away, 2 neither
 * @param side 0 for the user's team, 1 for the other, -1 for neither
 * @param parameters the placeholders' values, as a JSON object of strings
 */
public record CommentaryLine(String template, int team, int side, String parameters) {
    private static final Pattern MEMBER = Pattern.compile("\"(\\w+)\":\"((?:[^\"\\\\]|\\\\.)*+)\"");
    private static final Pattern ESCAPE = Pattern.compile("\\\\(?:u(\\p{XDigit}{4})|(.))");
    private static final Pattern PLACEHOLDER = Pattern.compile("\\{(\\w+)}");

    /** The line with its names filled in. */
    public String text() {
        Map<String, String> names = new HashMap<>();
        MEMBER.matcher(parameters).results().forEach(member -> names.put(member.group(1), unescape(member.group(2))));
        return PLACEHOLDER.matcher(template)
                .replaceAll(found -> Matcher.quoteReplacement(names.getOrDefault(found.group(1), found.group())));
    }

    private static String unescape(String json) {
        return ESCAPE.matcher(json).replaceAll(escape -> Matcher.quoteReplacement(meaningOf(escape)));
    }

    private static String meaningOf(MatchResult escape) {
        if (escape.group(1) != null)
            return Character.toString(Integer.parseInt(escape.group(1), 16));
        // Tabs and line breaks have no place in a name.
        return "bfnrt".contains(escape.group(2)) ? " " : escape.group(2);
    }
}
