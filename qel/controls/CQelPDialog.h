// CQelPDialog: the library's dialog base; every window of the console derives
// from it. Nearly all behaviour lives in its implementation object Impl
// (CQelPDlgImpl): the dialog forwards its messages there and keeps what is
// particular to dialogs: a solid background colour, an overlay image, the
// expandable bottom area, use as the drop-down popup of a library control,
// and templates from the library's own resources.
//
// Usage: construct with a template id and parent, call
// EnableThemedDrawing(TRUE, TRUE) in the constructor (before the window
// exists), then DoModal or Create(id, parent); OnCreate and OnInitDialog of
// a derived dialog call the base versions first.
//
// An expandable dialog shows or hides its listed windows and grows by a fixed
// height; its expand button takes the caption of the new state and sizes
// itself to it when a library button object serves it (ExpandButtonControl,
// bound by the dialog, or the object themed drawing gave it).
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPButton.h"
#include "CQelPDlgImpl.h"

class CQelPLocalResource;
class CQelPPopupMenu;
class CQelPToolBarImages;

class CQelPDialog : public CDialog {
    DECLARE_DYNAMIC(CQelPDialog)
public:
    CQelPDialog();
    CQelPDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    CQelPDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    ~CQelPDialog() override;

    // Children and background (and, with bNonClientArea, caption and frame)
    // through the visual manager; may be called before the window exists.
    void EnableThemedDrawing(BOOL bEnable = TRUE, BOOL bNonClientArea = FALSE,
                             const CList<UINT, UINT>* pExcludedIds = NULL);
    BOOL IsThemedDrawingEnabled() const { return Impl.ThemedDrawing; }
    void EnableLayout(BOOL bEnable = TRUE, CRuntimeClass* pLayoutClass = NULL, BOOL bSizeGrip = TRUE);
    CQelPControlsLayout* GetLayout() { return Impl.Layout; }
    void EnableDragClientArea(BOOL bEnable = TRUE) { Impl.DragClientArea = bEnable; }
    // A solid background (QelNoColor: none).
    void SetBackgroundColor(COLORREF color, BOOL bRedraw = TRUE);
    // Expands or collapses an expandable dialog; FALSE when it is not one.
    BOOL Expand(BOOL bExpand = TRUE);

    // Modeless and modal creation (a library template loads inside a
    // library resource scope).
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL) override;
    BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL) override;
    INT_PTR DoModal() override;

    // ---- Virtual operations added by the library dialog --------------------
    virtual void AdjustControlsLayout() { Impl.AdjustControlsLayout(); }
    virtual void OnBeforeExpand() {}
    virtual void OnAfterExpand() {}
    virtual void OnChangeRTL(BOOL bRTL);
    virtual BOOL SetPlacement(const WINDOWPLACEMENT& wp) { return Impl.SetPlacement(wp); }
    virtual void OnDrawOverlay(CDC* pDC, CRect rect) {}
    virtual int GetLeftStripWidth() const { return 0; }
    // In backstage decoration: image 0 of the frame ribbon's strip at the
    // top right of the ribbon's client area mapped into the dialog, when the
    // parent is a library frame with a ribbon and the look allows it.
    virtual void OnDrawFrameRibbonImage(CDC* pDC, CRect rect);
    // Where that image goes (the ribbon's client area, as high as rect) and
    // its strip; FALSE when there is nothing to draw.
    BOOL GetFrameRibbonImageRect(CRect rect, CRect& rectImage, CQelPToolBarImages*& pImages) const;
    virtual void SetActiveMenu(CQelPPopupMenu* pMenu) { Impl.SetActiveMenu(pMenu); }

    // ---- Members ---------------------------------------------------------------
    CBrush BackgroundBrush;                 // fills the background when it has a handle
    BOOL WasMaximized;                      // the last default-handled WM_SIZE maximized
    CQelPDlgImpl Impl;                      // the implementation object
    BOOL UseLibraryResources;               // the template comes from the library's resources
    CQelPLocalResource* ResourceScope;      // scope of the template's loading (owned)
    CRect OverlayRect;                      // rectangle of the overlay image
    CQelPToolBarImages* OverlayImage;       // drawn after a themed backstage fill (not owned)
    CQelPClosePopupDialogImpl* PopupOwner;  // the control this dialog is the popup of (owned)
    BOOL PopupClosed;                       // PopupOwner has been told the result
    BOOL IsExpanded;                        // state of an expandable dialog
    CList<HWND, HWND> ExpandWindows;        // shown only while expanded
    HWND ExpandButton;                      // the expand button
    CQelPButton ExpandButtonControl;        // its control object, for a dialog that binds it
    int ExpandHeight;                       // height added when expanding
    int ExpandAreaHeight;                   // height of the bottom expand area
    CString CollapsedCaption;               // expand button text when collapsed
    CString ExpandedCaption;                // expand button text when expanded
    BOOL DrawExpandArea;                    // mark the expand area when erasing
    BOOL BackstageDecoration;               // backstage: frame ribbon image and left strip
    BOOL CancelCaptureOnInit;               // OnInitDialog cancels a mouse capture first
    BOOL KeepShadow;                        // copied into Impl at WM_CREATE

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PreInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnSysColorChange();
    afx_msg UINT OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg LRESULT OnThemeChanged();
    afx_msg LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCompositionChanged();
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    BOOL IsMainWindow() const;
    void CommonConstruct();
};
