// afxpriv.h: print preview: the preview DC that draws a printer's pages on
// the screen, and the preview view that shows them in a frame.
//
// A preview runs a view's print pass (CView::OnPreparePrinting,
// OnBeginPrinting, then per page OnPrepareDC and OnPrint, OnEndPrinting)
// against a CPreviewDC: its attribute DC is the printer, so the view measures
// and maps in printer units, while its output DC is the screen (or a page
// bitmap), on which everything lands scaled by the printer-to-screen
// resolution and the preview's scale ratio.
#pragma once
#ifndef VARNHOLD_AFXPRIV_H
#define VARNHOLD_AFXPRIV_H

#include <afxext.h>

// The print preview commands (the preview bar's buttons).
#define AFX_ID_PREVIEW_NUMPAGE 0xE301  // one page or two
#define AFX_ID_PREVIEW_NEXT    0xE302
#define AFX_ID_PREVIEW_PREV    0xE303
#define AFX_ID_PREVIEW_PRINT   0xE304
#define AFX_ID_PREVIEW_ZOOMIN  0xE305
#define AFX_ID_PREVIEW_ZOOMOUT 0xE306

// The largest page number a print pass knows; a maximum page of this value
// means the document's length is not known before it is printed.
#define AFX_PRINT_MAX_PAGE 0xFFFF

// The print dialog CView::DoPreparePrinting shows: a program (or a test)
// whose machine has no printer may install a stand-in that answers IDOK
// (having put a DC into the dialog's m_pd.hDC) or IDCANCEL; NULL shows the
// system's dialog.
extern INT_PTR(AFXAPI* afxPrintDialogSeam)(CPrintDialog* pDialog);

class CPreviewDC : public CDC {
    DECLARE_DYNAMIC(CPreviewDC)
public:
    CPreviewDC();
    // Lets go of both DCs: neither belongs to the preview DC.
    ~CPreviewDC() override;

    // The printer: mapping and measuring happen on it, in its resolution.
    void SetAttribDC(HDC hDC) override;
    // Where the pages land; its mapping follows the printer's, scaled.
    void SetOutputDC(HDC hDC) override;
    void ReleaseOutputDC() override;
    void ReleaseAttribDC() override;

    // Output pixels = printer pixels x (screen dpi / printer dpi) x
    // nNumerator / nDenominator.
    void SetScaleRatio(int nNumerator, int nDenominator);
    // The output position (in its pixels) of the printer's device origin.
    void SetTopLeftOffset(CSize sizeTopLeft);
    // Clips the output to the printer's printable area (HORZRES x VERTRES).
    void ClipToPage();
    // A printer device point as output pixels (without the top-left offset).
    void PrinterDPtoScreenDP(LPPOINT lpPoint) const;

    // Mapping changes go to the printer and are mirrored on the output.
    int SetMapMode(int nMapMode) override;
    CPoint SetViewportOrg(int x, int y) override;
    CPoint OffsetViewportOrg(int nWidth, int nHeight) override;
    CSize SetViewportExt(int cx, int cy) override;
    CPoint SetWindowOrg(int x, int y) override;
    CPoint OffsetWindowOrg(int nWidth, int nHeight) override;
    CSize SetWindowExt(int cx, int cy) override;
    // A font measures on the printer and draws on the output.
    CFont* SelectObject(CFont* pFont) override;
    using CDC::SelectObject;

protected:
    // The output's transformation: the printer's, scaled, plus the offset.
    void MirrorMappingMode();

    int m_nScaleNum;         // scale ratio numerator
    int m_nScaleDen;         // scale ratio denominator
    CSize m_sizeTopLeft;     // output pixels of the printer's origin
    CSize m_sizePrinterPPI;  // the printer's LOGPIXELSX/Y
    CSize m_sizeScreenPPI;   // the screen's LOGPIXELSX/Y
};

// The view a frame shows during print preview (CView::DoPrintPreview): the
// print view's pages, one or two side by side, zoomed out to fit or zoomed in
// at two steps, under a dialog bar with the preview commands.
class CPreviewView : public CScrollView {
    DECLARE_DYNCREATE(CPreviewView)
public:
    enum ZoomState { ZOOM_OUT = 0, ZOOM_MIDDLE = 1, ZOOM_IN = 2 };

    CPreviewView();
    ~CPreviewView() override;

    // Starts the print pass of pPrintView for the preview: print info with
    // the preview flag, printer DC, preview DC, OnBeginPrinting. FALSE when
    // the view refused or there is no printer.
    BOOL SetPrintView(CView* pPrintView);
    // Shows which pages are displayed: line 0 (one page) or line 1 of the
    // print info's page description, sent to the parent frame as its
    // message text. Nothing without that line.
    virtual void OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed);
    // Makes nPage (limited to the document's pages) the first page shown.
    void SetCurrentPage(UINT nPage);
    UINT GetCurrentPage() const { return m_nCurrentPage; }
    // The pages shown side by side while zoomed out.
    UINT GetZoomOutPages() const { return m_nZoomOutPages; }
    int GetZoomState() const { return m_nZoomState; }
    // The screen rectangle of displayed page i (0 or 1) in client pixels.
    CRect GetPageRect(UINT i) const;

    void OnDraw(CDC* pDC) override;
    // The preview positions its pages itself.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override {}

    CView* m_pOrigView;                   // the view that started the preview
    CView* m_pPrintView;                  // the view whose pages are shown
    CPreviewDC* m_pPreviewDC;             // owned
    CDC m_dcPrint;                        // the printer DC (the print dialog's handle, attached)
    CPrintInfo* m_pPreviewInfo;           // owned
    CPrintPreviewState* m_pPreviewState;  // owned: what the frame gets back
    CDialogBar* m_pToolBar;               // the preview bar (deletes itself with its window)

protected:
    // The page number text for nPage and the pages displayed from it: the
    // line of the page description that fits (0 for one page, 1 for more);
    // FALSE when the description has no such line.
    BOOL FormatPageNumber(UINT nPage, UINT nPagesDisplayed, CString& strText) const;
    // Draws page nPage into rectPage of pDC; FALSE when the document has no
    // such page (an unknown length becomes known then).
    BOOL RenderPage(CDC* pDC, const CRect& rectPage, UINT nPage);
    // The pages' size on the screen for the zoom state, and the scroll sizes.
    void PositionPages();
    // The physical page in screen pixels at 100 %.
    CSize GetPageSizeAt100() const;
    BOOL HasPage(UINT nPage) const;
    void ShowPageNumber();
    // Drops the print pass and everything made for it.
    void FreePrintPass();

    UINT m_nCurrentPage;     // first page shown
    UINT m_nPages;           // pages shown now (1 while zoomed in)
    UINT m_nZoomOutPages;    // pages shown when zoomed out (1 or 2)
    int m_nZoomState;        // ZoomState
    CSize m_sizePhysical;    // the printer's physical page (GETPHYSPAGESIZE), printer pixels
    CPoint m_ptPrintOffset;  // the printable area's origin (GETPRINTINGOFFSET), printer pixels
    CSize m_sizePage;        // one page on the screen, pixels
    BOOL m_bPassStarted;     // OnBeginPrinting ran

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnPreviewClose();
    afx_msg void OnNumPageChange();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnPreviewPrint();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomIn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomOut(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
    friend class CView;
};

#endif
