package com.quillomar.host;

import com.quillomar.host.window.MatchWindow;
import java.awt.AWTError;
import java.awt.GraphicsEnvironment;
import java.io.FileDescriptor;
import java.io.FileNotFoundException;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.NoSuchFileException;
import java.nio.file.StandardOpenOption;

/** The desktop host: one match, in a window or else in the terminal. */
public final class Main {
    private static final int FINE = 0, FAILED = 1;

    /**
     * The library logs to both standard streams, so the launcher hands us the user's standard output as descriptor 0,
     * and his standard error as descriptor 3. The match goes to the one; a mistake in the options, or an error that
     * ends the match, to the other.
     */
    private static final PrintStream CONSOLE =
            new PrintStream(new FileOutputStream(FileDescriptor.in), true, StandardCharsets.UTF_8);
    private static final PrintStream PROBLEMS = problems();

    private Main() {}

    public static void main(String[] arguments) {
        System.exit(run(arguments));
    }

    private static int run(String[] arguments) {
        try {
            Options options = Options.parse(arguments);
            // ./play has read the options before it built everything, and stops here.
            if (options.buildOnly)
                return FINE;
            return watch(options) ? FINE : FAILED;
        } catch (IllegalArgumentException mistake) {
            PROBLEMS.println(Options.complaint(mistake));
            return Options.BAD_USAGE;
        } catch (IOException | RuntimeException | LinkageError error) {
            error.printStackTrace();
            PROBLEMS.println(Terminal.errorLine(error.toString()));
            return FAILED;
        }
    }

    private static boolean watch(Options options) throws IOException {
        startLog();
        if (options.webServer != null)
            return watch(options, Fixture.onServer(options.webServer, options.loginKey));
        try (StandinServers servers = new StandinServers(options)) {
            return watch(options, servers.fixture());
        }
    }

    private static boolean watch(Options options, Fixture fixture) throws IOException {
        FrontEnd frontEnd = hasDisplay() ? MatchWindow.create(options, fixture)
                                         : new Terminal(CONSOLE, PROBLEMS, fixture, options);
        return new Viewer(options).show(fixture, frontEnd);
    }

    /**
     * The log holds the last match that was played, from the servers' start on. The launcher adds to it, so that what
     * is written after this emptying goes to its start.
     */
    private static void startLog() throws IOException {
        try (FileChannel log = FileChannel.open(Build.LOG, StandardOpenOption.WRITE)) {
            log.truncate(0);
        } catch (NoSuchFileException notLogged) {
            // Started without the launcher, the host has no log to empty.
        }
    }

    /** Java names no descriptor past 2, but Linux opens it again by its number. */
    private static PrintStream problems() {
        try {
            return new PrintStream(new FileOutputStream("/dev/fd/3", true), true, StandardCharsets.UTF_8);
        } catch (FileNotFoundException | SecurityException cannotReopen) {
            // A socket, say, cannot be opened again: the user is told on the standard output rather than not at all.
            return CONSOLE;
        }
    }

    private static boolean hasDisplay() {
        try {
            return !GraphicsEnvironment.isHeadless() && GraphicsEnvironment.getLocalGraphicsEnvironment() != null;
        } catch (AWTError unreachable) {
            return false;
        }
    }
}
