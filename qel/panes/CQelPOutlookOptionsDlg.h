// CQelPOutlookOptionsDlg: the navigation pane options of an outlook window
// (template 17004): the pages in their order, checked while shown. The user
// moves pages up and down, shows and hides them, or resets the bar's first
// order with every page shown; OK (enabled while a page is checked) applies
// the visibility and the order to the outlook window.
#pragma once
#include "CQelPCheckListBox.h"
#include "CQelPDialog.h"

class CQelPOutlookWnd;

class CQelPOutlookOptionsDlg : public CQelPDialog {
public:
    explicit CQelPOutlookOptionsDlg(CQelPOutlookWnd& wndOutlook);

    CQelPCheckListBox& GetPageList() { return m_wndList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelChange();
    afx_msg void OnDblClk();
    afx_msg void OnCheckChange();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnReset();
    DECLARE_MESSAGE_MAP()

    // Enables the move buttons for the selection.
    void UpdateButtons();
    // Moves the selected item one place up (-1) or down (+1).
    void MoveSelected(int nOffset);
    // Adds a page's item at the end, checked as asked.
    void AddPage(int iPage, BOOL bChecked);

    CQelPCheckListBox m_wndList;  // the pages (item data: page index)
    CQelPOutlookWnd& m_wndOutlook;
};
