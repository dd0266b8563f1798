// CQelPDialogBar: a docking pane whose client area is a dialog template. The
// controls come from the template (the bars' creation makes the window with
// CWnd::CreateDlg), are themed by the library's dialog implementation
// (CQelPDlgImpl) when its visual-manager style is on (the pane's background,
// frame fill and control colours follow the same style), and are scrolled inside the pane
// when the pane is smaller than the template: by the pane's four scroll
// buttons, the mouse wheel or a one-finger pan gesture. Child controls show
// the pane's own background unless the pane paints its own background
// (m_bHasOwnBackground), when they keep theirs.
//
// The content size is taken once, when the dialog is initialised. Only the
// template's own controls exist: no OLE control container is kept (the
// OLE-control dialog information is stored and not used).
#pragma once
#include "CQelPDlgImpl.h"
#include "CQelPDockingControlBar.h"

class CQelPDialogBar : public CQelPDockingControlBar {
    DECLARE_SERIAL(CQelPDialogBar)
public:
    CQelPDialogBar();
    ~CQelPDialogBar() override;

    // Makes the pane from a dialog template (a child template); its size is
    // the template's with the caption added. The tabbed style picks the class
    // of the tabbed pane it forms with others (0x40 the outlook bar, 0x20 the
    // tabbed pane). FALSE when the template cannot be found or made.
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, BOOL bHasGripper, UINT nIDTemplate, UINT nStyle,
                        UINT nID, DWORD dwTabbedStyle = 0x20, DWORD dwControlBarStyle = QelDefaultDockingPaneStyle);
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, BOOL bHasGripper, LPCTSTR lpszTemplateName, UINT nStyle,
                        UINT nID, DWORD dwTabbedStyle = 0x20, DWORD dwControlBarStyle = QelDefaultDockingPaneStyle);
    using CQelPDockingControlBar::Create;

    virtual void AdjustControlsLayout() { m_Impl.AdjustControlsLayout(); }
    virtual BOOL QueryDialogOption() const { return FALSE; }
    // Scrolls the content by a delta kept within 0..range; the children move.
    virtual void ScrollBy(SIZE* pDelta);

    void RecalcScrollSizes() override;
    BOOL CanScrollHorz(BOOL bLeft) const override;
    BOOL CanScrollVert(BOOL bUp) const override;
    void OnScrollClient(UINT uiScrollCode) override;
    CPoint GetScrollOffset() const override { return m_ptScrollPos; }
    void EraseNonClient(CDC* pDC, CRect rect) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL SetOccDialogInfo(struct _AFX_OCC_DIALOG_INFO* pOccDialogInfo) override;
    // A vertical pan scrolls a line up or down, a horizontal one a line left
    // or right; where it cannot, the line step is the over-pan.
    BOOL OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) override;

    // The dialog implementation's visual-manager style: the controls, the
    // background and the control colours go through the visual manager.
    BOOL IsThemedDrawingEnabled() const { return m_Impl.ThemedDrawing; }
    CSize GetContentSize() const { return m_sizeContent; }
    CSize GetScrollRange() const { return m_sizeScrollRange; }

    BOOL m_bHasOwnBackground;  // the pane paints its own background; children keep theirs
    CQelPDlgImpl m_Impl;       // themes the controls
    BOOL m_bPanEnabled;        // the pan gesture is configured at initialisation: TRUE
    CSize m_sizeLineStep;      // pixels per line scroll: 5, 5

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnDialogUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDialogChangeVisualManager(WPARAM wParam, LPARAM lParam);
    // A tooltip's text: the dialog implementation's (info tips) first, else
    // the caption buttons'.
    afx_msg BOOL OnDialogNeedTipText(UINT nID, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    // The pane's own handling for a press at a client point: caption, caption or scroll buttons.
    BOOL IsPaneHit(CPoint ptClient, BOOL bDoubleClick);

    CPoint m_ptScrollPos;                           // how far the content is scrolled
    CSize m_sizeScrollRange;                        // largest scroll position per direction
    CSize m_sizeContent;                            // client size of the template at initialisation
    BOOL m_bRecalculating;                          // RecalcScrollSizes runs
    struct _AFX_OCC_DIALOG_INFO* m_pOccDialogInfo;  // stored, not used
};
