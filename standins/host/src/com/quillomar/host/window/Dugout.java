package com.quillomar.host.window;

import com.quillomar.host.Draft;
import com.quillomar.model.ChangeState;
import com.quillomar.model.Formation;
import com.quillomar.model.Plan;
import java.util.ArrayList;
import java.util.List;

/** What the management pages share: the draft, and how far the last change has come. UI thread only. */
final class Dugout {
    private final Library library;
    private final List<Runnable> pages = new ArrayList<>();
    private final Draft draft = new Draft(List.of(), new Plan(new int[Formation.SLOTS], new int[0], new int[0]), 0);
    private ChangeState state = ChangeState.NO_CHANGE;
    private String closedBecause = "You can make changes from the kick-off.";

    Dugout(Library library) {
        this.library = library;
    }

    /** The page is refreshed now, and whenever anything here changes. */
    void refreshWith(Runnable page) {
        pages.add(page);
        page.run();
    }

    Draft draft() {
        return draft;
    }

    ChangeState state() {
        return state;
    }

    /** Empty while the dugout is open. */
    String closedBecause() {
        return closedBecause;
    }

    boolean canEdit() {
        return closedBecause.isEmpty() && state != ChangeState.PENDING;
    }

    void open() {
        close("");
    }

    void close(String reason) {
        closedBecause = reason;
        discard();
    }

    void update(Library.Snapshot latest) {
        draft.update(latest.myPlayers(), latest.plan(), latest.substitutionsLeft());
        refresh();
    }

    /** The draft has been edited, so the news of the last change is old. */
    void edited() {
        state = ChangeState.NO_CHANGE;
        refresh();
    }

    void discard() {
        draft.discard();
        edited();
    }

    void send() {
        library.send(draft.plan().copy());
        state = ChangeState.PENDING;
        refresh();
    }

    void onChangeState(ChangeState reported) {
        // The other manager's changes are reported as applied too.
        if (state == ChangeState.PENDING)
            state = reported;
        refresh();
    }

    private void refresh() {
        pages.forEach(Runnable::run);
    }
}
