// CQelPRibbonBackstageView: the backstage view, a child window of the frame
// that covers its client area below the ribbon's caption
// (GetBackstageRect) and shows a copy of a backstage view panel
// (CQelPRibbonBackstageViewPanel) with its pages.
//
// While it is up, the frame's other visible children (docking panes, the
// status bar, the MDI client, ...) are hidden and recorded; they come back
// with SW_SHOWNOACTIVATE when it closes, and a child that was hidden before
// stays hidden. A status bar (CQelPStatusBar, CQelPRibbonStatusBar) is
// marked while it is hidden (SetTemporarilyHidden); one that its frame hid
// meanwhile is not given back. The frame's floating windows are hidden too (the frame
// implementation, SetBackstageView), full-screen mode is
// off, and in an MDI frame with tabs the view lies above them.
//
// Escape closes it from anywhere inside (a page's controls included, through
// their dialog's backstage mode); the wheel scrolls the page one line per
// 120 units unless one of its drop-down menus is open. The object deletes
// itself when its window is destroyed; closing clears the application
// button's drop-down mark and tells the ribbon bar. A look change that
// reaches the view through its frame recolours the open page at once.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPRibbonPanelMenuBar.h"

class CQelPRibbonBackstageViewPanel;
class CQelPRibbonBar;

class CQelPRibbonBackstageView : public CQelPRibbonPanelMenuBar {
    DECLARE_DYNAMIC(CQelPRibbonBackstageView)
public:
    // A view of a copy of the panel, owned by the bar.
    CQelPRibbonBackstageView(CQelPRibbonBar* pBar, CQelPRibbonBackstageViewPanel* pPanel);
    ~CQelPRibbonBackstageView() override;

    // Makes the window over GetBackstageRect as a child of the bar's frame
    // (class CS_SAVEBITS, arrow cursor, button-face brush, id -1) and gives
    // it the focus; FALSE when it cannot be made (the object is then still
    // the caller's to delete).
    virtual BOOL Create();
    // Hides (bShow) or gives back the frame's other children, and tells the
    // frame, the ribbon bar and the application button.
    virtual void OnShowBackstage(BOOL bShow);
    BOOL IsBackstageView() const override { return TRUE; }
    // The frame's client rectangle below the ribbon bar's caption, in frame
    // client coordinates.
    void GetBackstageRect(CRect& rect) const;

    CQelPRibbonBackstageViewPanel* GetBackstagePanel() const;
    // The frame children the view hid, in Z order.
    const CList<HWND, HWND>& GetHiddenWindows() const { return m_lstHiddenWindows; }
    CScrollBar& GetVertScrollBar() { return m_wndScrollVert; }
    CScrollBar& GetHorzScrollBar() { return m_wndScrollHorz; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The panel laid out over the client area.
    void AdjustLocations() override;
    CSize CalcCurrentSize() override;
    BOOL OnKey(UINT nChar) override;
    // A command of the view: the command is posted and, when it was sent,
    // the view closes after it.
    void OnClickElement(CQelPBaseRibbonElement* pElement, CPoint point) override;

protected:
    void DoPaint(CDC* pDC) override;
    void PostNcDestroy() override;
    // The highlight is reset (-1): the bar learns first that the focus came
    // back to it.
    void OnChangeHot(int iHot) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnCancelMode();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnClose();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    // The frame's layout ran: the view places itself below the caption.
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    // The look changed: the panel's elements and the pages' windows take it
    // at once (the frame passes the message on while the view is open).
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // A status bar among the hidden children (CQelPStatusBar,
    // CQelPRibbonStatusBar) takes or loses its backstage mark; on losing it,
    // FALSE when the bar was asked meanwhile to stay hidden, else TRUE (also
    // for any other window).
    static BOOL SetStatusBarHidden(HWND hwnd, BOOL bHidden);
    // One scroll line of the page: the display's text height.
    static int ScrollLine();
    // One scroll step of a bar: the new position from the code.
    int ScrollPosition(CScrollBar& bar, UINT nSBCode, int nLine) const;

    CList<HWND, HWND> m_lstHiddenWindows;  // frame children hidden by the view (block size 10)
    CScrollBar m_wndScrollVert;            // the page's vertical scroll bar
    CScrollBar m_wndScrollHorz;            // the page's horizontal scroll bar
    BOOL m_bDeleteWithWindow;              // set once Create made the window
};
