// CQelPOutlookBar: a tabbed docking pane whose client is an outlook window
// (CQelPOutlookWnd): every page is a pane, usually an outlook bar pane
// (CQelPOutlookBarPane), switched by the large page buttons the window
// draws. The bar decides which panes may be dropped into it and where a
// dragged pane would dock, and keeps the pages the user made (custom pages)
// in the registry section "QelPOutlookBars", creating their panes itself
// when it loads them.
//
// A bar that cannot float (no QelCBRS_FLOAT in its control-bar style) is a
// fixed outlook bar: it takes only outlook panes, never offers to dock a
// pane beside itself, and stays when its last page goes.
//
// Registry value "QelPOutlookCustomPages" (REG_BINARY, an archive):
//   DWORD count; per page: int control id, CString label; int the outlook
//   window's visible page buttons (-1 without a window).
#pragma once
#include <afxtempl.h>

#include "CQelPBaseTabbedBar.h"

class CQelPOutlookBarPane;
class CQelPOutlookWnd;

class CQelPOutlookBar : public CQelPBaseTabbedBar {
    DECLARE_SERIAL(CQelPOutlookBar)
public:
    CQelPOutlookBar();
    ~CQelPOutlookBar() override;

    // A docking pane with an outlook window (tabbed style 0x40). With
    // QelCBRS_RESIZE in dwControlBarStyle the bar docks at any side and into
    // its frame; without it, it only joins its frame's dock manager. The
    // caption is the bar's name.
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle,
                        DWORD dwControlBarStyle = QelDefaultDockingPaneStyle, CCreateContext* pContext = NULL);
    using CQelPBaseTabbedBar::Create;

    CQelPOutlookWnd* GetOutlookWnd() const;
    // An outlook bar is no docking pane of a tab window: it is not torn off.
    BOOL IsDockablePane() const override { return FALSE; }

    // ---- Hooks of the outlook window -------------------------------------------------
    // A page scroll button was clicked. Nothing here.
    virtual void OnScrollPage(BOOL /*bDown*/) {}
    // Asked before a page change is animated.
    virtual BOOL CanAnimatePage(int /*iPage*/) { return TRUE; }
    // A page change is done. Nothing here.
    virtual void OnActivatePage(int /*iPage*/) {}

    // ---- Caption of the outlook window ----------------------------------------------------
    // NULL: the regular font.
    void SetCaptionFont(CFont* pFont) { m_pFontCaption = pFont; }
    CFont* GetCaptionFont() const { return m_pFontCaption; }
    // The caption shows the active page's label.
    void SetCaptionFromPage(BOOL bOn = TRUE) { m_bCaptionFromPage = bOn; }
    BOOL IsCaptionFromPage() const { return m_bCaptionFromPage; }

    // ---- Navigation-pane mode ---------------------------------------------------------------
    // The outlook window shows a caption, the active page, a splitter, the
    // chosen number of large page buttons and a toolbar of page icons. In
    // this mode the bar accepts no dropped bar, its caption follows the
    // active page and its pages' registry state is not loaded. The window is
    // laid out again.
    void SetNavigationPaneMode(BOOL bOn = TRUE);
    BOOL IsNavigationPaneMode() const { return m_bNavigationPaneMode; }
    BOOL IsCaptionFollowsTab() const override {
        return m_bNavigationPaneMode || CQelPBaseTabbedBar::IsCaptionFollowsTab();
    }
    BOOL LoadsTabStates() const override { return !m_bNavigationPaneMode; }

    // ---- Custom pages --------------------------------------------------------------------
    int GetCustomPageCount() const { return (int)m_lstCustomPages.GetCount(); }
    const CObList& GetCustomPages() const { return m_lstCustomPages; }

    // ---- Overrides of the bar -------------------------------------------------------------
    // New bars are never inserted before an outlook bar.
    BOOL IsInsertBeforeTarget() const override { return FALSE; }
    // A floating bar takes what a docking pane takes; a fixed one only
    // outlook panes, outlook bar panes and outlook bars.
    BOOL CanAcceptBar(const CQelPBaseControlBar* pBar) const override;
    void GetBarName(CString& strName) const override;
    // The docking pane's answer, labelled with the bar's name when it has one.
    void GetTabInfo(CString& strLabel, CString& strToolTip, HICON& hIcon, BOOL& bOwnIcon) override;
    // A floating bar: the outlook window's page-button areas. A fixed bar:
    // the whole client area (screen coordinates) on top.
    void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
    // 3 over the caption or the page buttons (and without visible pages),
    // else the docking pane's answer; a fixed bar never answers 2.
    int GetDropArea(CPoint point, int nSensitivity) override;
    // A bar that can float goes with its last page; a fixed bar stays, its
    // page buttons hidden. Either way the object itself belongs to whoever
    // made it (a frame or sheet member): it never deletes itself.
    BOOL CanDestroyWhenEmpty() const override { return CanFloat(); }
    // The last page cannot be detached.
    BOOL DetachControlBar(CWnd* pBar, int nTabNum, int nDockMethod, BOOL bHide) override;
    // The tabbed bar's state, then the custom pages under
    // "<path>QelPOutlookBar-<index>" or "<path>sQelPOutlookBar-<index><owner id hex>".
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    // The registry key of the custom pages (index -1: the bar's control id).
    CString GetCustomPagesKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const;

    static const UINT OutlookWndId = 101;
    // Style of the panes the bar makes for custom pages.
    static const DWORD CustomPageStyle = 0x50402808;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    // Reads the archive of custom pages (an archive cut short throws; the
    // pages read before the cut stay).
    void ReadCustomPages(CArchive& ar, LPCTSTR lpszProfileName);
    // The pane of a custom page with that id, created when the bar holds none.
    CQelPOutlookBarPane* CustomPageFor(UINT uiID, const CString& strName, LPCTSTR lpszProfileName);

    CObList m_lstCustomPages;    // CQelPOutlookBarPane* the bar created and deletes
    CFont* m_pFontCaption;       // caption font of the outlook window; NULL = regular
    CString m_strBarName;        // the name given at creation
    BOOL m_bCaptionFromPage;     // the caption shows the active page's label
    BOOL m_bNavigationPaneMode;  // the outlook window looks like a navigation pane
};
