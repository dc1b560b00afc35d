package com.quillomar.test;

import com.quillomar.host.Club;
import com.quillomar.host.Fixture;
import com.quillomar.host.ShootOut;
import com.quillomar.model.CommentaryLine;
import java.util.List;

/** What the host says of a shoot-out, from the boards and the final whistle that it was told. */
public final class ShootOutTest {
    private record Case(int[] home, int[] away, String whistle, String said) {}

    private static final Fixture FINAL = new Fixture("", "", new Club("Harwick", 0, 0), new Club("Brightmere", 0, 0));

    private ShootOutTest() {}

    public static void main(String[] arguments) {
        int[] none = {};
        List<Case> cases = List.of(
                new Case(none, none, "", ""),
                new Case(none, none, "It's all over!", ""),
                // Watched: the whistle's tally counts the kicks beyond the board's five as well.
                new Case(new int[] {1, 1, 1, 1, 0}, new int[] {1, 1, 1, 0, 1}, "PK score is 6:5, It's all over!",
                        "Harwick win 6-5 on penalties"),
                new Case(new int[] {1, 0, 1, 0, -1}, new int[] {1, 1, 1, 1, -1}, "PK score is 2:4, 끝났습니다",
                        "Brightmere win 4-2 on penalties"),
                // Opened after the end: the board alone.
                new Case(new int[] {1, 1, 1, 1, 1}, new int[] {1, 0, 1, 1, -1}, "", "Harwick win 5-3 on penalties"),
                new Case(new int[] {0, 1, 0, -1, -1}, new int[] {1, 1, 1, -1, -1}, "",
                        "Brightmere win 3-1 on penalties"),
                new Case(new int[] {1, 1, 1, 1, 0}, new int[] {1, 1, 0, 1, 1}, "",
                        "Level at 4-4 after five penalties each, and decided by sudden death"),
                // A board that is level part-way is no result.
                new Case(new int[] {1, 1, -1, -1, -1}, new int[] {1, 1, -1, -1, -1}, "", ""));
        for (Case told : cases) {
            ShootOut shootOut = new ShootOut(FINAL);
            if (told.home.length > 0)
                shootOut.onBoard(told.home, told.away);
            shootOut.onCommentary(new CommentaryLine(told.whistle, 2, -1, "{}"));
            Expect.equal(told.said, shootOut.result("-"));
        }

        // In a sudden death the board, which holds five kicks a side, is sent again unchanged after every kick.
        ShootOut shootOut = new ShootOut(FINAL);
        int[] four = {1, 1, 1, 1, -1}, five = {1, 1, 1, 1, 1};
        List<int[][]> boards = List.of(new int[][] {four, four}, new int[][] {five, four}, new int[][] {five, five},
                new int[][] {five, five}, new int[][] {five.clone(), five.clone()});
        List<Boolean> news = boards.stream().map(board -> shootOut.onBoard(board[0], board[1])).toList();
        Expect.equal(List.of(true, true, true, false, false), news);
    }
}
