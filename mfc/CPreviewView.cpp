// CPreviewView.cpp: the print preview view (see afxpriv.h). Zoomed out it
// fits one or two pages into the window; zoomed in it shows one page at half
// way to its printed size, then at its printed size, with scroll bars. Each
// paint renders the shown pages through the print view's OnPrepareDC and
// OnPrint into the preview DC.
#include "afxwinstate.h"
#include <afxpriv.h>

IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, &CPreviewView::OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnNumPageChange)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, &CPreviewView::OnPrevPage)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, &CPreviewView::OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnZoomOut)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnUpdateNumPageChange)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnUpdateNextPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, &CPreviewView::OnUpdatePrevPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnUpdateZoomIn)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnUpdateZoomOut)
END_MESSAGE_MAP()

namespace {
// Free room around and between the pages, pixels.
const int kPreviewMargin = 8;
// The page numbers shown when the print info brings no description of its own.
const wchar_t kDefaultPageDesc[] = L"第 %u 页\n第 %u-%u 页\n";
// The texts of the one-page/two-pages button: what a press would show.
const wchar_t kTwoPagesText[] = L"双页";
const wchar_t kOnePageText[] = L"单页";
}  // namespace

CPreviewView::CPreviewView()
    : m_pOrigView(NULL),
      m_pPrintView(NULL),
      m_pPreviewDC(NULL),
      m_pPreviewInfo(NULL),
      m_pPreviewState(NULL),
      m_pToolBar(NULL),
      m_nCurrentPage(1),
      m_nPages(1),
      m_nZoomOutPages(1),
      m_nZoomState(ZOOM_OUT),
      m_sizePhysical(0, 0),
      m_ptPrintOffset(0, 0),
      m_sizePage(0, 0),
      m_bPassStarted(FALSE) {}

CPreviewView::~CPreviewView() {
    FreePrintPass();
    delete m_pPreviewState;
}

void CPreviewView::FreePrintPass() {
    delete m_pPreviewDC;
    m_pPreviewDC = NULL;
    m_dcPrint.Detach();  // the handle is the print dialog's, deleted with it
    delete m_pPreviewInfo;
    m_pPreviewInfo = NULL;
}

int CPreviewView::OnCreate(LPCREATESTRUCT lpcs) {
    if (CScrollView::OnCreate(lpcs) == -1) return -1;
    SetScrollSizes(MM_TEXT, CSize(0, 0));
    return 0;
}

BOOL CPreviewView::SetPrintView(CView* pPrintView) {
    if (pPrintView == NULL) return FALSE;
    FreePrintPass();
    m_pPrintView = pPrintView;
    m_pPreviewInfo = new CPrintInfo;
    m_pPreviewInfo->m_bPreview = TRUE;
    m_pPreviewInfo->m_nNumPreviewPages = m_nZoomOutPages;
    if (!m_pPrintView->OnPreparePrinting(m_pPreviewInfo) || m_pPreviewInfo->m_pPD->m_pd.hDC == NULL) return FALSE;
    if (m_pPreviewInfo->m_strPageDesc.IsEmpty()) m_pPreviewInfo->m_strPageDesc = kDefaultPageDesc;
    m_dcPrint.Attach(m_pPreviewInfo->m_pPD->m_pd.hDC);
    m_dcPrint.m_bPrinting = TRUE;
    POINT pt = {0, 0};
    if (m_dcPrint.Escape(GETPHYSPAGESIZE, 0, NULL, &pt) > 0) m_sizePhysical = CSize(pt.x, pt.y);
    if (m_sizePhysical.cx <= 0 || m_sizePhysical.cy <= 0)
        m_sizePhysical = CSize(m_dcPrint.GetDeviceCaps(HORZRES), m_dcPrint.GetDeviceCaps(VERTRES));
    pt.x = pt.y = 0;
    if (m_dcPrint.Escape(GETPRINTINGOFFSET, 0, NULL, &pt) > 0) m_ptPrintOffset = pt;

    m_pPreviewDC = new CPreviewDC;
    m_pPreviewDC->SetAttribDC(m_dcPrint.GetSafeHdc());
    const int nSaved = ::SaveDC(m_dcPrint.GetSafeHdc());
    m_pPrintView->OnBeginPrinting(m_pPreviewDC, m_pPreviewInfo);
    ::RestoreDC(m_dcPrint.GetSafeHdc(), nSaved);
    m_bPassStarted = TRUE;
    m_nCurrentPage =
        std::max(m_pPreviewInfo->GetMinPage(), std::min(m_pPreviewInfo->m_nCurPage, m_pPreviewInfo->GetMaxPage()));
    PositionPages();
    ShowPageNumber();
    return TRUE;
}

// ---- Pages and zoom --------------------------------------------------------------------

CSize CPreviewView::GetPageSizeAt100() const {
    const CSize ppi(m_pPreviewDC != NULL ? m_dcPrint.GetDeviceCaps(LOGPIXELSX) : 96,
                    m_pPreviewDC != NULL ? m_dcPrint.GetDeviceCaps(LOGPIXELSY) : 96);
    CClientDC dcScreen(NULL);
    const int cxScreen = dcScreen.GetDeviceCaps(LOGPIXELSX), cyScreen = dcScreen.GetDeviceCaps(LOGPIXELSY);
    if (ppi.cx <= 0 || ppi.cy <= 0) return CSize(0, 0);
    return CSize(::MulDiv(m_sizePhysical.cx, cxScreen, ppi.cx), ::MulDiv(m_sizePhysical.cy, cyScreen, ppi.cy));
}

void CPreviewView::PositionPages() {
    m_nPages = m_nZoomState == ZOOM_OUT ? m_nZoomOutPages : 1;
    const CSize size100 = GetPageSizeAt100();
    CRect rectClient;
    GetClientRect(&rectClient);
    if (size100.cx <= 0 || size100.cy <= 0) {
        m_sizePage = CSize(0, 0);
        return;
    }
    // Zoomed out: the shown pages fit the window side by side.
    const int n = (int)m_nPages;
    const double cxFit = std::max(1, rectClient.Width() - (n + 1) * kPreviewMargin) / (double)n;
    const double cyFit = std::max(1, rectClient.Height() - 2 * kPreviewMargin);
    const double fit = std::min(cxFit / size100.cx, cyFit / size100.cy);
    double scale = fit;
    if (m_nZoomState == ZOOM_MIDDLE) scale = (fit + 1.0) / 2;
    if (m_nZoomState == ZOOM_IN) scale = 1.0;
    m_sizePage = CSize(std::max(1, (int)(size100.cx * scale)), std::max(1, (int)(size100.cy * scale)));
    if (m_nZoomState == ZOOM_OUT)
        SetScrollSizes(MM_TEXT, CSize(0, 0));
    else
        SetScrollSizes(MM_TEXT, CSize(m_sizePage.cx + 2 * kPreviewMargin, m_sizePage.cy + 2 * kPreviewMargin));
}

CRect CPreviewView::GetPageRect(UINT i) const {
    CRect rectClient;
    GetClientRect(&rectClient);
    const int n = (int)m_nPages;
    const int cxAll = n * (int)m_sizePage.cx + (n - 1) * kPreviewMargin;
    int x = std::max(kPreviewMargin, (rectClient.Width() - cxAll) / 2);
    int y = std::max(kPreviewMargin, (int)(rectClient.Height() - m_sizePage.cy) / 2);
    const CPoint ptScroll = GetDeviceScrollPosition();
    x += (int)i * (m_sizePage.cx + kPreviewMargin) - ptScroll.x;
    y -= ptScroll.y;
    return CRect(x, y, x + m_sizePage.cx, y + m_sizePage.cy);
}

BOOL CPreviewView::HasPage(UINT nPage) const {
    return m_pPreviewInfo != NULL && nPage >= m_pPreviewInfo->GetMinPage() && nPage <= m_pPreviewInfo->GetMaxPage();
}

void CPreviewView::SetCurrentPage(UINT nPage) {
    if (m_pPreviewInfo == NULL) return;
    nPage = std::max(m_pPreviewInfo->GetMinPage(), std::min(nPage, m_pPreviewInfo->GetMaxPage()));
    if (nPage == m_nCurrentPage) return;
    m_nCurrentPage = nPage;
    Invalidate(TRUE);
    ShowPageNumber();
}

void CPreviewView::ShowPageNumber() {
    UINT nShown = m_nPages;
    if (m_pPreviewInfo != NULL && m_nCurrentPage + nShown - 1 > m_pPreviewInfo->GetMaxPage())
        nShown = m_pPreviewInfo->GetMaxPage() - m_nCurrentPage + 1;
    OnDisplayPageNumber(m_nCurrentPage, std::max(1u, nShown));
}

BOOL CPreviewView::FormatPageNumber(UINT nPage, UINT nPagesDisplayed, CString& strText) const {
    strText.Empty();
    if (m_pPreviewInfo == NULL) return FALSE;
    CString strFormat;
    if (!AfxExtractSubString(strFormat, m_pPreviewInfo->m_strPageDesc, nPagesDisplayed == 1 ? 0 : 1, '\n') ||
        strFormat.IsEmpty())
        return FALSE;
    if (nPagesDisplayed == 1)
        strText.Format(strFormat, nPage);
    else
        strText.Format(strFormat, nPage, nPage + nPagesDisplayed - 1);
    return TRUE;
}

void CPreviewView::OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed) {
    CString strText;
    if (!FormatPageNumber(nPage, nPagesDisplayed, strText)) return;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL) pFrame->SendMessage(WM_SETMESSAGESTRING, 0, (LPARAM)(LPCTSTR)strText);
}

// ---- Painting ---------------------------------------------------------------------------

BOOL CPreviewView::OnEraseBkgnd(CDC* pDC) {
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_APPWORKSPACE));
    return TRUE;
}

void CPreviewView::OnDraw(CDC* pDC) {
    if (m_pPreviewDC == NULL || m_sizePage.cx <= 0) return;
    for (UINT i = 0; i < m_nPages; i++) {
        const UINT nPage = m_nCurrentPage + i;
        if (!HasPage(nPage)) break;
        const CRect rectPage = GetPageRect(i);
        // The sheet: a shadow at the right and bottom, a black edge, white paper.
        pDC->FillSolidRect(rectPage.left + 3, rectPage.bottom, rectPage.Width(), 3, RGB(0, 0, 0));
        pDC->FillSolidRect(rectPage.right, rectPage.top + 3, 3, rectPage.Height(), RGB(0, 0, 0));
        CRect rectEdge(rectPage);
        rectEdge.InflateRect(1, 1);
        pDC->Draw3dRect(&rectEdge, RGB(0, 0, 0), RGB(0, 0, 0));
        pDC->FillSolidRect(&rectPage, RGB(255, 255, 255));
        if (!RenderPage(pDC, rectPage, nPage)) {
            // The document ended before this page: it is white, and no longer a page.
            pDC->FillSolidRect(&rectEdge, ::GetSysColor(COLOR_APPWORKSPACE));
            break;
        }
    }
}

BOOL CPreviewView::RenderPage(CDC* pDC, const CRect& rectPage, UINT nPage) {
    const HDC hPrinter = m_dcPrint.GetSafeHdc();
    const int nSavedPrinter = ::SaveDC(hPrinter);
    const int nSavedOutput = pDC->SaveDC();
    m_pPreviewDC->SetOutputDC(pDC->GetSafeHdc());
    m_pPreviewInfo->m_nCurPage = nPage;
    m_pPreviewInfo->m_bContinuePrinting = TRUE;
    m_pPrintView->OnPrepareDC(m_pPreviewDC, m_pPreviewInfo);
    BOOL bPrinted = FALSE;
    if (m_pPreviewInfo->m_bContinuePrinting && HasPage(nPage)) {
        m_pPreviewInfo->m_rectDraw.SetRect(0, 0, m_dcPrint.GetDeviceCaps(HORZRES), m_dcPrint.GetDeviceCaps(VERTRES));
        m_pPreviewDC->DPtoLP(&m_pPreviewInfo->m_rectDraw);
        // The whole physical page fills the page rectangle.
        const int nPrinterPPI = std::max(1, m_dcPrint.GetDeviceCaps(LOGPIXELSX));
        CClientDC dcScreen(NULL);
        const int nScreenPPI = std::max(1, dcScreen.GetDeviceCaps(LOGPIXELSX));
        m_pPreviewDC->SetScaleRatio(rectPage.Width() * nPrinterPPI, std::max(1L, m_sizePhysical.cx) * nScreenPPI);
        CPoint ptOffset(m_ptPrintOffset);
        m_pPreviewDC->PrinterDPtoScreenDP(&ptOffset);
        m_pPreviewDC->SetTopLeftOffset(CSize(rectPage.left + ptOffset.x, rectPage.top + ptOffset.y));
        m_pPreviewDC->ClipToPage();
        m_pPrintView->OnPrint(m_pPreviewDC, m_pPreviewInfo);
        bPrinted = TRUE;
    } else if (m_pPreviewInfo->GetMaxPage() == AFX_PRINT_MAX_PAGE && nPage > m_pPreviewInfo->GetMinPage()) {
        // The view ended a document of unknown length: its last page is known now.
        m_pPreviewInfo->SetMaxPage(nPage - 1);
    }
    m_pPreviewDC->ReleaseOutputDC();
    pDC->RestoreDC(nSavedOutput);
    ::RestoreDC(hPrinter, nSavedPrinter);
    return bPrinted;
}

void CPreviewView::OnSize(UINT nType, int cx, int cy) {
    CScrollView::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && m_pPreviewDC != NULL) PositionPages();
}

// ---- Commands --------------------------------------------------------------------------

void CPreviewView::OnLButtonDown(UINT, CPoint point) {
    // A click on a page zooms in one step on it; at the last step, back out.
    for (UINT i = 0; i < m_nPages; i++) {
        if (!GetPageRect(i).PtInRect(point) || !HasPage(m_nCurrentPage + i)) continue;
        m_nCurrentPage += i;
        m_nZoomState = m_nZoomState == ZOOM_IN ? ZOOM_OUT : m_nZoomState + 1;
        PositionPages();
        Invalidate(TRUE);
        ShowPageNumber();
        return;
    }
}

void CPreviewView::OnPreviewClose() {
    if (m_pOrigView != NULL) m_pOrigView->OnEndPrintPreview(m_pPreviewDC, m_pPreviewInfo, CPoint(0, 0), this);
}

void CPreviewView::OnPreviewPrint() {
    // The print command goes to the original view once the preview is gone.
    CView* pView = m_pOrigView;
    HWND hWndView = pView != NULL ? pView->GetSafeHwnd() : NULL;
    OnPreviewClose();
    if (hWndView != NULL && ::IsWindow(hWndView)) ::PostMessageW(hWndView, WM_COMMAND, ID_FILE_PRINT, 0);
}

void CPreviewView::OnNumPageChange() {
    if (m_nZoomState != ZOOM_OUT) return;
    m_nZoomOutPages = m_nZoomOutPages == 1 ? 2 : 1;
    if (m_pPreviewInfo != NULL) m_pPreviewInfo->m_nNumPreviewPages = m_nZoomOutPages;
    PositionPages();
    Invalidate(TRUE);
    ShowPageNumber();
}

void CPreviewView::OnNextPage() { SetCurrentPage(m_nCurrentPage + 1); }

void CPreviewView::OnPrevPage() {
    if (m_nCurrentPage > 1) SetCurrentPage(m_nCurrentPage - 1);
}

void CPreviewView::OnZoomIn() {
    if (m_nZoomState == ZOOM_IN) return;
    m_nZoomState++;
    PositionPages();
    Invalidate(TRUE);
    ShowPageNumber();
}

void CPreviewView::OnZoomOut() {
    if (m_nZoomState == ZOOM_OUT) return;
    m_nZoomState--;
    PositionPages();
    Invalidate(TRUE);
    ShowPageNumber();
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI) {
    pCmdUI->SetText(m_nZoomOutPages == 1 ? kTwoPagesText : kOnePageText);
    pCmdUI->Enable(m_nZoomState == ZOOM_OUT && m_pPreviewInfo != NULL &&
                   m_pPreviewInfo->GetMaxPage() != m_pPreviewInfo->GetMinPage());
}

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI) { pCmdUI->Enable(HasPage(m_nCurrentPage + m_nPages)); }

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pPreviewInfo != NULL && m_nCurrentPage > m_pPreviewInfo->GetMinPage());
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoomState != ZOOM_IN); }

void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoomState != ZOOM_OUT); }
