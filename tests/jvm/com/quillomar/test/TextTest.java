package com.quillomar.test;

import static java.nio.charset.StandardCharsets.UTF_8;

import com.quillomar.host.Options;
import com.quillomar.host.Terminal;
import com.quillomar.model.CommentaryLine;
import com.quillomar.model.Player;
import com.quillomar.simulator.Queries;
import com.quillomar.simulator.SimulatorActivity;
import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.net.InetSocketAddress;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** Korean, emoji and bytes that are no text at all cross JNI in both directions. */
public final class TextTest {
    private TextTest() {}

    public static void main(String[] arguments) throws IOException {
        Expect.equal("\"A\\\" & $1 {B} {C}",
                new CommentaryLine("{A} & {B} {C}", 0, 0, "{\"A\":\"\\\"\\u0041\\\\\\\"\",\"B\":\"$1 {B}\"}").text());
        watchInKorean();
        beRefusedInBrokenText();
    }

    private static void watchInKorean() throws IOException {
        try (Showing match = new Showing("--replay", "--language", "ko", "--speed", "4")) {
            match.leagueType = 0;
            match.matchName = "결승 🏆";
            ByteArrayOutputStream printed = new ByteArrayOutputStream();
            PrintStream out = new PrintStream(printed, true, UTF_8);
            Terminal terminal = new Terminal(out, out, match.fixture, Options.parse());
            SimulatorActivity.addListener(terminal);
            match.kickOff();
            Expect.that(match.lines.get(0).contains("결승 🏆"), "the match's name comes back in " + match.lines);
            Player keeper = Queries.myTeam().players().get(0);
            Expect.that(keeper.name.matches("[가-힣 ]+"), keeper.name + " is in Hangul");

            match.runUntil(() -> match.ended, "the replay ends");
            SimulatorActivity.removeListener(terminal);
            String story = "(?s).*00:00.*🏆.*Half time: [가-힣].*Full time: .*Possession.*Player of the match: .*";
            Expect.that(printed.toString(UTF_8).matches(story), "the terminal tells the story, not " + printed);
        }
    }

    /** A server of our own redirects the set-up to the stand-in, and refuses the tics. */
    private static void beRefusedInBrokenText() throws IOException {
        byte[] refusal = "{\"resultCode\": 1, \"resultMessage\": \"없음 ⚽😢 ~!\"}".getBytes(UTF_8);
        refusal[refusal.length - 4] = (byte) 0xFF;
        List<String> queries = new CopyOnWriteArrayList<>();
        HttpServer server = HttpServer.create(new InetSocketAddress("127.0.0.1", 0), 0);
        try (Showing match = new Showing("--replay")) {
            server.createContext("/services/replay/getServer", request -> redirect(request, match.fixture.webServer()));
            server.createContext("/services/replay/getTics", request -> {
                queries.add(request.getRequestURI().getRawQuery());
                request.sendResponseHeaders(404, refusal.length);
                request.getResponseBody().write(refusal);
                request.close();
            });
            server.start();
            match.webServer = "127.0.0.1:" + server.getAddress().getPort();
            match.loginKey = "😀\r\n\0";
            match.setUp();

            Expect.equal(List.of("authKey=%F0%9F%98%80%0D%0A%00&leagueType=99&gameno=12"), queries);
            Expect.equal(List.of("없음 ⚽😢 \uFFFD!"), match.errors);
        } finally {
            server.stop(0);
        }
    }

    private static void redirect(HttpExchange request, String webServer) throws IOException {
        request.getResponseHeaders().add("Location", "http://" + webServer + request.getRequestURI());
        request.sendResponseHeaders(302, -1);
        request.close();
    }
}
