// CQelPStatusBar: the library's status bar, a control bar along the bottom of
// a frame whose panes show texts, icons and progress.
//
// This build carries the class, a plain control bar that the looks know by
// its class (its background, pane borders and pane text colours), and the
// texts of its panes by index, which the print preview view sets (pane
// QelStatusBarMessagePane) and a painting status bar shows, and the query
// of its extended area, which the looks read (a bar without extended panes
// has none), and the mark the ribbon's backstage view sets while it hides
// the bar. The panes' layout, icons, progress and painting complete it.
#pragma once
#include <afxtempl.h>

#include "CQelPControlBar.h"

// The pane index under which the print preview view shows its page numbers.
const int QelStatusBarMessagePane = 255;

class CQelPStatusBar : public CQelPControlBar {
    DECLARE_DYNCREATE(CQelPStatusBar)
public:
    CQelPStatusBar();
    ~CQelPStatusBar() override;

    // Sets the text of pane nIndex (NULL: none); with bUpdate the bar
    // repaints. FALSE for a negative index.
    virtual BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    // The text of pane nIndex, empty when it has none.
    CString GetPaneText(int nIndex) const;
    // The extended area at the bar's right end, in client coordinates: FALSE
    // (rect left empty) when the bar has none, as a bar without extended
    // panes.
    virtual BOOL GetExtendedArea(CRect& rect) const;

    // --- hidden by the backstage view ---------------------------------------------
    // The ribbon's backstage view marks the bar while it hides it and takes
    // the mark away when it closes. Meanwhile requests to show or hide the
    // bar (ShowControlBar, the frame's bar command) change only whether the
    // view gives it back, the bar does not appear over the view, and it
    // counts as shown while it is to come back (the frame's bar command
    // stays checked, a saved layout keeps it shown).
    void SetTemporarilyHidden(BOOL bSet) {
        m_bTemporarilyHidden = bSet;
        m_bShowWhenBack = bSet;
    }
    BOOL IsTemporarilyHidden() const { return m_bTemporarilyHidden; }
    BOOL IsVisible() const override;
    void ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate) override;

protected:
    CMap<int, int, CString, LPCTSTR> m_mapPaneTexts;  // pane index -> text
    BOOL m_bTemporarilyHidden;                        // hidden by the backstage view
    BOOL m_bShowWhenBack;                             // the view gives the bar back when it closes
};
