// CQelPPrintPreviewCtrl: a child window that shows the print preview of a
// document view inside any window, without the frame's print-preview mode
// (the ribbon backstage's print page embeds it).
//
// It runs the view's print pass (OnPreparePrinting, OnBeginPrinting, per
// page OnPrepareDC and OnPrint, OnEndPrinting) against a CPreviewDC whose
// attribute DC is the printer, renders a page into a page bitmap and
// stretches it onto the window. A zoom mode (0 whole page, 1 page width,
// 2 page height, else a percentage up to the maximum zoom) decides the scale
// and, from 10 % on, a grid of as many pages as fit. Several pages scroll by
// rows; one page larger than the window scrolls by pixels. A document whose
// length is not known is counted once while preparing. Changes of the scale
// and of the current page reach the parent as WM_COMMAND notifications with
// ids the owner sets (0: none).
//
// Painting renders into a back buffer of the client size; a paint with
// nothing changed only copies it. The page shadow is the renderer of bitmap
// 17151 (two frames: 0 for pages, 1 for the current page), drawn while the
// look answers UsesPrintPreviewPageShadow; otherwise a one-pixel frame in
// the look's control frame colour. The scroll bars are the library's while
// bit QelScrollBarMask_PrintPreview of the global mask is set.
#pragma once
#include <afxpriv.h>

#include "CQelPControlRenderer.h"
#include "CQelPInternalScrollBarWrapper.h"
#include "CQelPWnd.h"

class CQelPPrintPreviewCtrl : public TQelPInternalScrollBarWrapperWnd<CQelPWnd> {
    DECLARE_DYNCREATE(CQelPPrintPreviewCtrl)
public:
    // Zoom modes below 10 that fit one page (any other value is a percentage).
    enum ZoomMode { ZoomWholePage = 0, ZoomPageWidth = 1, ZoomPageHeight = 2 };

    CQelPPrintPreviewCtrl();
    ~CQelPPrintPreviewCtrl() override;

    // ---- Creation ------------------------------------------------------------------
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Always a child; WS_BORDER becomes the extended style WS_EX_CLIENTEDGE.
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                          LPVOID lpParam = NULL);
    // A print info in the print dialog's setup form (help id 0x7009,
    // PD_PRINTSETUP, no PD_RETURNDC); the caller owns it.
    virtual CPrintInfo* CreatePrintInfo();

    // ---- The print pass --------------------------------------------------------------
    // Previews pView (nothing for NULL) with pInfo, or with a print info of
    // the control's own when pInfo is NULL. A preview already running ends
    // first.
    virtual void SetPrintView(CView* pView, CPrintInfo* pInfo = NULL);
    // Starts the pass; FALSE without a view or print info, or when the view
    // refuses to print or there is no printer.
    virtual BOOL PreparePreview();
    // Ends the pass (OnEndPrinting) while the view's window lives.
    virtual void EndPreview();
    // Starts the pass again after the print settings changed.
    BOOL RefreshPreview();

    // ---- Pages and zoom ----------------------------------------------------------------
    // Makes nPage (limited to the page range) current, scrolling by whole rows.
    void SetCurrentPage(UINT nPage, BOOL bRedraw = TRUE);
    void SetZoom(int nZoom, BOOL bRedraw = TRUE);
    int GetZoom() const { return m_nZoom; }
    void SetMaxZoom(int nPercent) { m_nMaxZoom = nPercent; }
    int GetMaxZoom() const { return m_nMaxZoom; }
    void SetMaxColumnsRows(int nColumns, int nRows) {
        m_nMaxColumns = nColumns;
        m_nMaxRows = nRows;
    }
    // WM_COMMAND ids for the parent: the scale changed, the current page
    // changed or the page count became known (0: none); posted or sent.
    void SetZoomNotification(UINT nID, BOOL bPost = FALSE) {
        m_nZoomNotifyID = nID;
        m_bPostZoomNotify = bPost;
    }
    void SetPageNotification(UINT nID, BOOL bPost = FALSE) {
        m_nPageNotifyID = nID;
        m_bPostPageNotify = bPost;
    }
    void SetVisualManagerStyle(BOOL bSet) { CQelPWnd::m_bVisualManagerStyle = bSet; }
    // The brush of the dialog the control sits in (not owned): outside the
    // backstage mode it fills the background while it has a handle.
    void SetBackgroundBrush(CBrush* pBrush) { m_pBackgroundBrush = pBrush; }
    CBrush* GetBackgroundBrush() const { return m_pBackgroundBrush; }

    void RecalcLayout(BOOL bUpdateScrollBars = TRUE);
    void UpdateScrollBars(BOOL bRedraw = TRUE);
    // The page under a client point, 0 for none.
    UINT HitTestPage(CPoint point) const;
    UINT GetFirstVisiblePage() const;
    UINT GetMinPage() const;
    UINT GetMaxPage() const;
    CSize GetPageMargins() const { return m_sizePageMargins; }
    CSize GetPageSpacing() const { return m_sizePageSpacing; }
    CRect GetShadowExtents() const { return m_rectShadowExtents; }
    CRect GetPageRect() const { return m_rectPage; }
    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    int GetTopRow() const { return m_nTopRow; }
    CPoint GetPixelOffset() const { return CPoint(m_nOffsetX, m_nOffsetY); }
    BOOL IsPixelScrolling() const { return m_bPixelScrolling; }
    BOOL IsBackstageMode() const { return m_bBackstageMode; }
    CView* GetPrintView() const { return m_pPrintView; }
    CPrintInfo* GetPrintInfo() const { return m_pPrintInfo; }

    BOOL IsInternalScrollBarEnabled() const override;

    UINT m_nCurrentPage;  // the selected page (read by the backstage)
    double m_dScale;      // the pages' screen scale of the last layout, 1.0 = 100 %

protected:
    // ---- Painting (virtual steps) --------------------------------------------------------
    virtual void OnDraw(CDC* pDC);
    virtual void FillBackground(CDC* pDC, const CRect& rect);
    // Renders page nPage into rect of pDC; FALSE when the document has no such page.
    virtual BOOL RenderPage(CDC* pDC, const CRect& rect, UINT nPage);
    virtual void DrawPage(CDC* pDC, const CRect& rectDest, CDC* pSrcDC, const CRect& rectSrc);
    virtual void OnZoomChanged();
    virtual void OnPageChanged();
    // TRUE keeps the printer-to-screen ratios as they are when preparing.
    virtual BOOL UseFixedRatio() const { return FALSE; }

    // ---- Helpers ---------------------------------------------------------------------
    BOOL IsPageRangeKnown() const;
    BOOL IsPageCountOpen() const;
    // Page margins and spacing taken off the client rectangle.
    CRect GetPageArea() const;
    // The page at 100 % in screen pixels, or the page rectangle's size when
    // pages render at their displayed size and are smaller.
    CSize GetRenderSize() const;
    void CountPages();
    void RebuildPageDC(CSize size);
    void ResizeBackBuffer();
    void DrawPageFrame(CDC* pDC, const CRect& rectPage, BOOL bCurrent);
    void Notify(UINT nID, BOOL bPost);
    // Detaches the printer DC and deletes the preview DC and an owned print info.
    void ReleasePrintPass(BOOL bDeleteInfo);
    // Scroll handling of both bars: the moved value, limited and applied.
    void OnScroll(int nBar, UINT nSBCode, UINT nPos);

    CView* m_pPrintView;       // the view whose pages are shown (not owned)
    CPrintInfo* m_pPrintInfo;  // the pass's record
    BOOL m_bOwnsPrintInfo;     // the control made it and deletes it
    int m_nColumns;            // pages side by side
    int m_nRows;               // rows of pages shown
    int m_nMaxColumns;         // 0: no limit
    int m_nMaxRows;            // 0: no limit
    int m_nTopRow;             // first row shown (page scrolling)
    int m_nOffsetX;            // pixel scroll position (pixel scrolling)
    int m_nOffsetY;
    int m_nZoom;     // ZoomMode or a percentage
    int m_nMaxZoom;  // percent
    UINT m_nZoomNotifyID;
    BOOL m_bPostZoomNotify;
    UINT m_nPageNotifyID;
    BOOL m_bPostPageNotify;
    CRect m_rectPage;        // the first page shown, client coordinates
    CSize m_sizePhysical;    // printer page (GETPHYSPAGESIZE), printer pixels
    CSize m_sizePrinterPPI;  // printer LOGPIXELSX/Y
    double m_dRatioX;        // printer dpi / screen dpi
    double m_dRatioY;
    CSize m_sizePageMargins;    // kept free at each side of the client area
    CSize m_sizePageSpacing;    // between pages (and inside the margins)
    CRect m_rectShadowExtents;  // the shadow's reach beyond a page: left, top, right, bottom
    CPreviewDC* m_pPreviewDC;   // owned
    CDC m_dcPrinter;            // the print dialog's printer DC, attached
    CDC m_dcPage;               // one page at display size
    CBitmap m_bmpPage;
    CDC m_dcBackBuffer;  // the last painting, client-sized
    CBitmap m_bmpBackBuffer;
    BOOL m_bNeedsRendering;       // the back buffer must be painted from the pages
    BOOL m_bRenderAtDisplaySize;  // pages render at their displayed size
    BOOL m_bHorzBar;              // the horizontal scroll bar shows
    BOOL m_bVertBar;
    BOOL m_bPixelScrolling;             // one page larger than the area
    BOOL m_bInLayout;                   // RecalcLayout runs; painting waits
    BOOL m_bFocusRect;                  // a focus rectangle while focused
    BOOL m_bBackstageMode;              // the background is the parent's
    CBrush* m_pBackgroundBrush = NULL;  // the host dialog's background brush, not owned
    CQelPControlRenderer m_ShadowRenderer;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return FALSE; }
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnSetBackstageMode(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};
