// CQelPTabbedControlBar: the tabbed docking pane the library makes when one
// docking pane is dropped onto another (CQelPDockingControlBar::
// AttachToTabWnd) or reads a tabbed pane from a docking layout. On
// CQelPBaseTabbedBar it adds the concrete tab window (a CQelPTabWnd, id 101,
// with the look all tabbed panes share), the process-wide list of tabbed
// panes with ResetTabs, which re-applies the shared look to every one of
// them after a look change, the tab area, and the close button that closes
// the active tab (the whole pane when it is the only visible tab).
#pragma once
#include <afxtempl.h>

#include "CQelPBaseTabbedBar.h"

class CQelPTabbedControlBar : public CQelPBaseTabbedBar {
    DECLARE_SERIAL(CQelPTabbedControlBar)

public:
    explicit CQelPTabbedControlBar(BOOL bAutoDestroy = FALSE);
    ~CQelPTabbedControlBar() override;

    // Re-applies the shared tab look to every tabbed pane that still exists.
    static void ResetTabs();
    // For tests: how many times ResetTabs ran (a look change runs it once).
    static int GetResetCountForTest() { return m_nResetCountForTest; }

    // The tab strip in screen coordinates, at the top or the bottom.
    void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
    BOOL IsTabLocationBottom() const override;
    // Hides the active tab; the only visible tab closes the whole pane.
    void OnPressCloseButton() override;
    // Refused while fewer than two tabs are left.
    BOOL DetachControlBar(CWnd* pBar, int nTabNum, int nDockMethod, BOOL bHide) override;
    // Refused without tabs.
    BOOL FloatTab(CWnd* pBar, BOOL bHide = FALSE) override;

    // ---- Class-wide look of tabbed panes ---------------------------------------------
    static CList<HWND, HWND> AllTabbedBars;           // every created tabbed pane
    static int TabStyle;                              // tab style number: 0
    static BOOL TabLocation;                          // non-zero: tabs at the top; 0 at the bottom
    static BOOL AutoColor;                            // automatic tab colours: FALSE
    static CArray<COLORREF, COLORREF> AutoColorList;  // empty: the built-in palette
    static CRuntimeClass* TabWndRuntimeClass;         // class of the tab window: CQelPTabWnd

    static const UINT TabWndId = 101;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    static int m_nResetCountForTest;  // calls of ResetTabs, read by tests only
};
