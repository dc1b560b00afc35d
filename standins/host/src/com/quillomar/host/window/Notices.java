package com.quillomar.host.window;

import com.quillomar.host.Build;
import com.quillomar.host.Fixture;
import com.quillomar.model.MatchRecord;
import com.quillomar.simulator.SimulatorActivity;
import javax.swing.JLabel;
import javax.swing.Timer;

/** The cards that go up over the pitch before the match, in its breaks, at its end and on an error. */
final class Notices {
    private final PitchView pitch;
    private final Fixture fixture;
    private final Library library;
    private final Card preMatch;

    /** {@code waiting} says what the user waits for before the match. */
    Notices(PitchView pitch, Fixture fixture, Library library, String occasion, String waiting) {
        this.pitch = pitch;
        this.fixture = fixture;
        this.library = library;
        preMatch = new Card(occasion, Theme.ACCENT)
                .withLine(fixture.home().name(), Theme.bold(30), Theme.TEXT)
                .withLine("v", Theme.plain(16), Theme.MUTED)
                .withLine(fixture.away().name(), Theme.bold(30), Theme.TEXT)
                .withLine(waiting, Theme.plain(14), Theme.MUTED);
        pitch.showCard(preMatch);
    }

    void closePreMatch() {
        pitch.closeCard(preMatch);
    }

    /** Counts the seconds down to the restart, and then closes by itself. */
    void showBreak(String name, String result, MatchRecord record, int seconds) {
        Card card = withRecord(resultCard(name, result), record);
        Runnable close = () -> {
            if (pitch.closeCard(card))
                library.tell(SimulatorActivity::notifyHalfTimeEnded);
        };
        JLabel countdown = Theme.label("", Theme.plain(13), Theme.MUTED);
        countDown(countdown, seconds, close);
        card.withLine(countdown).with(new FlatButton("Back to the pitch", FlatButton.Look.PLAIN, close));
        pitch.showCard(card);
    }

    /**
     * {@code shootOut} tells how a shoot-out ended, and {@code note} how the match came to its end when it was not
     * played to it; each is empty otherwise.
     */
    void showFullTime(String result, String shootOut, MatchRecord record, String note, Runnable quit) {
        Card card = resultCard("Full time", result);
        if (!shootOut.isEmpty())
            card.withLine(shootOut, Theme.bold(15), Theme.ACCENT);
        if (!note.isEmpty())
            card.withLine(note, Theme.plain(14), Theme.MUTED);
        withRecord(card, record);
        String best = record.home().bestPlayerName();
        if (!best.isEmpty())
            card.withLine("Player of the match: " + best, Theme.bold(14), Theme.AMBER);
        pitch.showCard(card.with(closeButton(quit)));
    }

    void showError(String message, Runnable quit) {
        pitch.showCard(new Card("The match cannot be shown", Theme.RED)
                .withLine(message, Theme.bold(20), Theme.TEXT)
                .withLine("The log is in " + Build.LOG, Theme.plain(12), Theme.MUTED)
                .with(closeButton(quit)));
    }

    private static FlatButton closeButton(Runnable quit) {
        return new FlatButton("Close", FlatButton.Look.PRIMARY, quit);
    }

    private static Card resultCard(String heading, String result) {
        return new Card(heading, Theme.ACCENT).withLine(result, Theme.bold(20), Theme.TEXT);
    }

    private Card withRecord(Card card, MatchRecord record) {
        return card.with(new StatisticsView(fixture).showing(record));
    }

    private static void countDown(JLabel label, int seconds, Runnable whenOver) {
        if (seconds == 0) {
            whenOver.run();
            return;
        }
        label.setText("Play resumes in " + seconds + " s");
        Timer second = new Timer(1000, event -> countDown(label, seconds - 1, whenOver));
        second.setRepeats(false);
        second.start();
    }
}
