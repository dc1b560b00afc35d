package com.quillomar.host;

import java.io.BufferedReader;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** The stand-in servers' process. It serves until its input closes, so it cannot outlive the host. */
public final class StandinServers implements AutoCloseable {
    private final Process process;
    private final Map<String, String> announced = new HashMap<>();

    public StandinServers(Options options) throws IOException {
        process = new ProcessBuilder(commandLine(options)).redirectError(ProcessBuilder.Redirect.INHERIT).start();
        BufferedReader output = process.inputReader(StandardCharsets.UTF_8);
        for (String line = output.readLine(); line != null && line.contains("="); line = output.readLine()) {
            String[] keyAndValue = line.split("=", 2);
            announced.put(keyAndValue[0], keyAndValue[1]);
        }
        if (!announced.containsKey("web")) {
            close();
            throw new IOException("The stand-in servers did not start");
        }
    }

    public Fixture fixture() {
        return new Fixture(announced.get("web"), "guest", club("home"), club("away"));
    }

    @Override
    public void close() throws IOException {
        process.getOutputStream().close();
        process.onExit().join();
    }

    private Club club(String side) {
        return new Club(announced.get(side), Integer.parseInt(announced.get(side + "Color"), 16),
                Integer.parseInt(announced.get(side + "KeeperColor"), 16));
    }

    private static List<String> commandLine(Options options) {
        List<String> words = new ArrayList<>(List.of(Build.SERVERS.toString(), "--seed", String.valueOf(options.seed),
                "--side", options.away ? "away" : "home", "--faces", Build.FACES.toString()));
        if (options.extraTime)
            words.add("--extra-time");
        if (options.isKorean())
            words.add("--korean");
        return words;
    }
}
