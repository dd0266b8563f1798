// CQelPTasksPaneHistoryButton: Back or Forward on a tasks pane's navigation
// toolbar with a drop-down list of the pages in that direction of the
// history, nearest first. On a toolbar it is a split button: its main part
// sends its command (one step), its arrow opens the list; an item chosen
// there sends the same command, which the pane turns into as many steps as
// the item's place in the list asks.
#pragma once
#include "CQelPToolbarMenuButton.h"

class CQelPTasksPane;

class CQelPTasksPaneHistoryButton : public CQelPToolbarMenuButton {
    DECLARE_SERIAL(CQelPTasksPaneHistoryButton)
public:
    CQelPTasksPaneHistoryButton();
    // A button of a command (QelTasksCmdBack or QelTasksCmdForward) with an
    // image of the toolbar's strip, a text, and an empty list.
    CQelPTasksPaneHistoryButton(UINT uiID, int iImage, LPCTSTR lpszText, BOOL bUserButton = FALSE);
    ~CQelPTasksPaneHistoryButton() override;

    // The list again from the pane's history (nothing without a pane).
    void RebuildMenu();
    // The base's handling; on a toolbar the button splits, and it serves the
    // pane whose toolbar it stands on (NULL on any other window).
    void OnParentChanged(CWnd* pWndParent) override;

    CQelPTasksPane* m_pPane;  // the pane whose history the list shows
    CStringList m_lstNames;   // the page names of the list
};
