// CQelPOutlookWnd: the tab window an outlook bar (CQelPOutlookBar) makes as
// its client. Instead of a strip of small tabs it shows one full-width page
// button per page: the buttons of the pages up to the active one stack at
// the top, those after it at the bottom, and the active page's window fills
// the area between them. Releasing the mouse over the page button it was
// pressed on makes that page active. On the owner's request two scroll
// buttons sit at the right end of the active page's button and the next
// one, and forward their clicks to the outlook bar (CQelPOutlookBar::
// OnScrollPage).
//
// This class carries the outlook window as its outlook bar shows it in its
// plain form: layout, painting, page changes, page areas for docking, the
// scroll buttons, the cursor and the page-button drop of outlook buttons.
// The number of large page buttons that the navigation-pane form shows is
// kept here, since the outlook bar saves it with its pages; that form
// itself (caption, splitter, page toolbar, options dialog, collapsed state)
// and the sliding page animation are not built: a page change shows the new
// page at once.
#pragma once
#include "CQelPBaseTabWnd.h"
#include "CQelPOutlookSrcrollButton.h"

class CQelPOutlookBar;

class CQelPOutlookWnd : public CQelPBaseTabWnd {
    DECLARE_DYNCREATE(CQelPOutlookWnd)
public:
    // Alignments of the page buttons' labels (any other value centres them).
    enum { TextAlignLeft = 0, TextAlignRight = 2, TextAlignCentre = 6 };

    CQelPOutlookWnd();
    ~CQelPOutlookWnd() override;

    // A visible child without a window class of its own; the tabs height is
    // computed and the page button under the cursor is tracked.
    virtual BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Shows the two scroll buttons (enabled as asked) or hides them; a
    // change lays the window out again.
    void EnableScrollButtons(BOOL bEnable = TRUE, BOOL bEnableUp = TRUE, BOOL bEnableDown = TRUE);
    BOOL AreScrollButtonsShown() const { return m_bScrollButtons; }
    CQelPOutlookSrcrollButton& GetScrollUpButton() { return m_btnUp; }
    CQelPOutlookSrcrollButton& GetScrollDownButton() { return m_btnDown; }

    // The area the active page's window fills, client coordinates.
    CRect GetPageArea() const { return m_rectPageArea; }
    // The outlook bar the window belongs to, NULL when the parent is another window.
    CQelPOutlookBar* GetOutlookBar() const;

    // Number of large page buttons of the navigation-pane form; -1 while
    // not set (any change of the pages resets it).
    int GetVisiblePageButtons() const { return m_nVisiblePageButtons; }
    void SetVisiblePageButtons(int nButtons) { m_nVisiblePageButtons = nButtons; }

    void SetBorderSize(int nSize) { m_nBorderSize = nSize; }
    int GetBorderSize() const { return m_nBorderSize; }
    void SetPageButtonTextAlign(int nAlign) { m_nPageButtonTextAlign = nAlign; }
    void EnableFrame(BOOL bDrawFrame = TRUE) { m_bDrawFrame = bDrawFrame; }
    void EnableSeparator(BOOL bDrawSeparator = TRUE) { m_bDrawSeparator = bDrawSeparator; }

    // ---- The tab window's operations -----------------------------------------------
    BOOL IsPtInTabArea(CPoint point) const override;
    // The rectangle of the page buttons stacked at the top and of those at
    // the bottom, in screen coordinates (empty when there are none).
    void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
    void RecalcLayout() override;
    void EnableInPlaceEdit(BOOL bEnable) override { m_bIsInPlaceEdit = bEnable; }
    void CalcRectEdit(CRect& rectEdit) override { rectEdit.DeflateRect(1, 1); }
    BOOL SetActiveTab(int iTab) override;
    // No target on a visible page button; the parent elsewhere.
    CWnd* FindTargetWnd(const CPoint& point) override;
    void OnChangeTabs() override { m_nVisiblePageButtons = -1; }
    DROPEFFECT OnDragEnterButton(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override {
        return OnDragOverButton(pDataObject, dwKeyState, point);
    }
    // A dragged outlook button opens the page under it: copied with Ctrl, moved otherwise.
    DROPEFFECT OnDragOverButton(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // -1 stands for the pressed page button.
    int ResolveTabIndex(int iTab) const override { return iTab == -1 ? m_iPressed : iTab; }
    // A restored active page that is already active is activated afresh.
    void EnsureRestoredActiveTab() override;

    // Draws a page button (pressed only when allowed).
    void DrawPageButton(CDC* pDC, int iTab, BOOL bAllowPressed);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The scroll buttons' clicks go to the outlook bar.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The whole painting, into a DC covering the client area.
    void PaintContents(CDC* pDC);
    // Page buttons are shown: more than one visible page, or the single
    // page's button is kept.
    BOOL ShowsPageButtons() const;
    // Places the page buttons from the top of rectLayout and shrinks the
    // page area between them.
    void PlacePageButtons(const CRect& rectLayout);
    // The active page's window (and every visible page's) fills the page area.
    void PlacePageWindows();
    // A page's tooltip tool follows its button (or gets an empty rectangle).
    void UpdateTabToolRect(int iTab, BOOL bUseRect);
    // The menu glyphs of the scroll buttons in their enabled states.
    void SetScrollButtonGlyphs();
    void CreateScrollButton(CQelPOutlookSrcrollButton& button, int nGlyph);

    CRect m_rectPageArea;               // where the active page's window is placed
    BOOL m_bDrawFrame;                  // the look frames the layout rectangle
    BOOL m_bDrawSeparator;              // a shadow line under the page area
    int m_nBorderSize;                  // solid face border around the client area, pixels
    int m_nVisiblePageButtons;          // large page buttons of the navigation-pane form; -1 = not set
    BOOL m_bUserLayout;                 // a user action runs the layout: outlook bar panes only re-place their buttons
    BOOL m_bScrollButtons;              // the scroll buttons are shown
    CQelPOutlookSrcrollButton m_btnUp;  // on the active page's button
    CQelPOutlookSrcrollButton m_btnDown;  // on the next page's button
    int m_nPageButtonTextAlign;           // TextAlignLeft, TextAlignRight, else centred
    BOOL m_bPrinting;                     // set while WM_PRINTCLIENT paints
};
