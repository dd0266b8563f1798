// CQelPTasksPaneMenuButton: the pages menu button of a tasks pane's
// navigation toolbar. It shows the active page's name and opens the pane's
// pages menu aligned to its right edge; an item chosen there sends
// QelTasksCmdPages to the pane, which shows that page.
#pragma once
#include "CQelPToolbarMenuButton.h"

class CQelPTasksPane;

class CQelPTasksPaneMenuButton : public CQelPToolbarMenuButton {
    DECLARE_SERIAL(CQelPTasksPaneMenuButton)
public:
    CQelPTasksPaneMenuButton();
    // A menu-only button (command -1) over a menu, without image or text.
    explicit CQelPTasksPaneMenuButton(HMENU hMenu);
    ~CQelPTasksPaneMenuButton() override;

    // The pane's pages menu (NULL without a pane).
    HMENU CreateMenu() const override;
    // A popup menu aligned to the button's right edge.
    CQelPPopupMenu* CreatePopupMenu() override;
    // The base's handling; the button serves the pane whose toolbar it stands on.
    void OnParentChanged(CWnd* pWndParent) override;

    CQelPTasksPane* m_pPane;  // the pane whose pages the menu lists
};
