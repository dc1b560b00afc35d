package com.quillomar.host.window;

import java.awt.BorderLayout;
import java.awt.CardLayout;
import java.util.List;
import javax.swing.BorderFactory;
import javax.swing.JComponent;
import javax.swing.JPanel;

/** A row of tabs over the page that is open. The change bar stays under those pages on which the team is managed. */
@SuppressWarnings("serial")
final class Pages extends JPanel {
    record Page(String title, JComponent content, boolean manages) {}

    Pages(List<Page> pages, JComponent changeBar) {
        super(new BorderLayout());
        CardLayout layout = new CardLayout();
        JPanel stack = Theme.group(layout);
        pages.forEach(page -> stack.add(page.content, page.title));
        Choice tabs = new Choice(pages.stream().map(Page::title).toList(), FlatButton.Look.TAB, index -> {
            layout.show(stack, pages.get(index).title);
            changeBar.setVisible(pages.get(index).manages);
        });
        tabs.light(0);
        tabs.setBorder(BorderFactory.createMatteBorder(0, 0, 1, 0, Theme.RULE));
        changeBar.setVisible(pages.get(0).manages);

        setBackground(Theme.PANEL);
        add(tabs, BorderLayout.NORTH);
        add(stack);
        add(changeBar, BorderLayout.SOUTH);
    }
}
