// The print preview control: creation, the print pass, the current page and
// the zoom, input and notifications. Layout, scrolling and painting are in
// CQelPPrintPreviewCtrlLayout.cpp.
#include "CQelPPopupMenu.h"
#include "CQelPPrintPreviewCtrl.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "qel/QelGlyphResources.h"

IMPLEMENT_DYNCREATE(CQelPPrintPreviewCtrl, CQelPWnd)

BEGIN_MESSAGE_MAP(CQelPPrintPreviewCtrl, CQelPWnd)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPPrintPreviewCtrl::OnPrintClient)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSEACTIVATE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROBACKSTAGEMMODE, &CQelPPrintPreviewCtrl::OnSetBackstageMode)
END_MESSAGE_MAP()

namespace {
// The print-setup form's help id.
const DWORD kPrintSetupHelpId = 0x7009;
// The page shadow image: one frame of 42 x 41, its corners and its sides.
const CRect kShadowImage(0, 0, 42, 41);
const CRect kShadowCorners(21, 20, 20, 20);
const CRect kShadowSides(10, 7, 9, 12);
// The wheel lines when the system does not answer.
const UINT kDefaultWheelLines = 3;
}  // namespace

CQelPPrintPreviewCtrl::CQelPPrintPreviewCtrl()
    : m_nCurrentPage(1),
      m_dScale(0.0),
      m_pPrintView(NULL),
      m_pPrintInfo(NULL),
      m_bOwnsPrintInfo(FALSE),
      m_nColumns(1),
      m_nRows(1),
      m_nMaxColumns(0),
      m_nMaxRows(0),
      m_nTopRow(0),
      m_nOffsetX(0),
      m_nOffsetY(0),
      m_nZoom(ZoomWholePage),
      m_nMaxZoom(100),
      m_nZoomNotifyID(0),
      m_bPostZoomNotify(FALSE),
      m_nPageNotifyID(0),
      m_bPostPageNotify(FALSE),
      m_sizePhysical(0, 0),
      m_sizePrinterPPI(0, 0),
      m_dRatioX(1.0),
      m_dRatioY(1.0),
      m_sizePageMargins(10, 10),
      m_sizePageSpacing(6, 6),
      m_rectShadowExtents(0, 0, 0, 0),
      m_pPreviewDC(NULL),
      m_bNeedsRendering(FALSE),
      m_bRenderAtDisplaySize(TRUE),
      m_bHorzBar(FALSE),
      m_bVertBar(FALSE),
      m_bPixelScrolling(FALSE),
      m_bInLayout(FALSE),
      m_bFocusRect(TRUE),
      m_bBackstageMode(FALSE) {}

CQelPPrintPreviewCtrl::~CQelPPrintPreviewCtrl() { ReleasePrintPass(TRUE); }

BOOL CQelPPrintPreviewCtrl::IsInternalScrollBarEnabled() const {
    return (g_QelGlobalData.dwThemedScrollBars & QelScrollBarMask_PrintPreview) != 0;
}

// ---- Creation ----------------------------------------------------------------------------

BOOL CQelPPrintPreviewCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateEx(0, dwStyle | WS_CHILD, rect, pParentWnd, nID, NULL);
}

BOOL CQelPPrintPreviewCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                                     LPVOID lpParam) {
    dwStyle |= WS_CHILD;
    if (dwStyle & WS_BORDER) {
        dwStyle &= ~WS_BORDER;
        dwExStyle |= WS_EX_CLIENTEDGE;
    }
    const CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelPPrintPreviewCtrl"));
    return CWnd::CreateEx(dwExStyle, strClass, _T(""), dwStyle, rect, pParentWnd, nID, lpParam);
}

CPrintInfo* CQelPPrintPreviewCtrl::CreatePrintInfo() {
    CPrintInfo* pInfo = new CPrintInfo;
    PRINTDLGW& pd = pInfo->m_pPD->m_pd;
    pInfo->m_pPD->m_nIDHelp = kPrintSetupHelpId;
    pd.Flags |= PD_PRINTSETUP;
    pd.Flags &= ~PD_RETURNDC;
    return pInfo;
}

int CQelPPrintPreviewCtrl::OnCreate(LPCREATESTRUCT lpcs) {
    if ((int)Default() == -1) return -1;
    CQelPControlRendererInfo info(IDB_QELP_PAGE_SHADOW, kShadowImage, kShadowCorners, kShadowSides, CRect(0, 0, 0, 0));
    m_ShadowRenderer.Create(info, FALSE);
    m_rectShadowExtents = m_ShadowRenderer.GetParams().m_rectSides;
    return 0;
}

// ---- The print pass ------------------------------------------------------------------------

UINT CQelPPrintPreviewCtrl::GetMinPage() const { return m_pPrintInfo != NULL ? m_pPrintInfo->GetMinPage() : 1; }

UINT CQelPPrintPreviewCtrl::GetMaxPage() const { return m_pPrintInfo != NULL ? m_pPrintInfo->GetMaxPage() : 0; }

BOOL CQelPPrintPreviewCtrl::IsPageRangeKnown() const {
    const UINT nMin = GetMinPage(), nMax = GetMaxPage();
    return nMax < 0x8000 && nMax - nMin <= 0x7FFF && nMax != nMin;
}

BOOL CQelPPrintPreviewCtrl::IsPageCountOpen() const { return GetMaxPage() - GetMinPage() > 0x7FFF; }

void CQelPPrintPreviewCtrl::ReleasePrintPass(BOOL bDeleteInfo) {
    m_dcPrinter.Detach();  // the handle is the print dialog's
    delete m_pPreviewDC;
    m_pPreviewDC = NULL;
    if (bDeleteInfo && m_bOwnsPrintInfo) delete m_pPrintInfo;
    if (bDeleteInfo) {
        m_pPrintInfo = NULL;
        m_bOwnsPrintInfo = FALSE;
    }
}

void CQelPPrintPreviewCtrl::SetPrintView(CView* pView, CPrintInfo* pInfo) {
    if (pView == NULL) return;
    // A preview that runs ends before another starts: its pass, its printer
    // DC and what the control made for it.
    if (m_pPrintView != NULL && m_pPrintInfo != NULL) {
        if (m_pPreviewDC != NULL) EndPreview();
        ReleasePrintPass(TRUE);
    }
    m_pPrintView = pView;
    m_pPrintInfo = pInfo;
    m_bOwnsPrintInfo = FALSE;
    if (m_pPrintInfo == NULL) {
        m_pPrintInfo = CreatePrintInfo();
        m_bOwnsPrintInfo = TRUE;
    }
    m_pPrintInfo->m_bPreview = TRUE;
    m_pPrintInfo->SetMinPage(1);
    m_pPrintInfo->SetMaxPage(AFX_PRINT_MAX_PAGE);
    PreparePreview();
}

BOOL CQelPPrintPreviewCtrl::PreparePreview() {
    if (m_pPrintView == NULL || m_pPrintInfo == NULL) return FALSE;
    delete m_pPreviewDC;
    m_pPreviewDC = new CPreviewDC;
    if (!m_pPrintView->OnPreparePrinting(m_pPrintInfo)) return FALSE;
    const HDC hPrinter = m_pPrintInfo->m_pPD->m_pd.hDC;
    if (hPrinter == NULL) return FALSE;  // no printer: nothing to show
    m_dcPrinter.Detach();
    m_dcPrinter.Attach(hPrinter);
    POINT pt = {0, 0};
    m_dcPrinter.Escape(GETPHYSPAGESIZE, 0, NULL, &pt);
    m_sizePhysical = CSize(pt.x, pt.y);
    m_sizePrinterPPI = CSize(m_dcPrinter.GetDeviceCaps(LOGPIXELSX), m_dcPrinter.GetDeviceCaps(LOGPIXELSY));
    if (!UseFixedRatio()) {
        CClientDC dcScreen(NULL);
        const int cxScreen = std::max(1, dcScreen.GetDeviceCaps(LOGPIXELSX));
        const int cyScreen = std::max(1, dcScreen.GetDeviceCaps(LOGPIXELSY));
        m_dRatioX = (double)m_sizePrinterPPI.cx / cxScreen;
        m_dRatioY = (double)m_sizePrinterPPI.cy / cyScreen;
    }
    m_pPreviewDC->SetAttribDC(hPrinter);
    m_pPreviewDC->SetTopLeftOffset(CSize(0, 0));
    m_pPreviewDC->m_bPrinting = TRUE;
    m_dcPrinter.m_bPrinting = TRUE;

    const int nSaved = m_dcPrinter.SaveDC();
    {
        CClientDC dcWindow(this);
        m_pPreviewDC->SetOutputDC(dcWindow.GetSafeHdc());
        m_pPrintView->OnBeginPrinting(m_pPreviewDC, m_pPrintInfo);
        m_pPreviewDC->ReleaseOutputDC();
    }
    m_dcPrinter.RestoreDC(nSaved);

    RecalcLayout(FALSE);
    m_nCurrentPage = m_pPrintInfo->m_nCurPage;
    if (IsPageCountOpen()) {
        CountPages();
        // The counted range is known now: the layout gives the pages their bar.
        RecalcLayout(FALSE);
    }
    UpdateScrollBars(TRUE);
    m_pPrintInfo->m_nCurPage = m_nCurrentPage;
    SetCurrentPage(m_nCurrentPage, FALSE);
    return TRUE;
}

void CQelPPrintPreviewCtrl::CountPages() {
    CClientDC dcWindow(this);
    CDC dcCount;
    if (!dcCount.CreateCompatibleDC(&dcWindow)) return;
    const CSize size((int)(m_sizePhysical.cx / m_dRatioX / 10), (int)(m_sizePhysical.cy / m_dRatioY / 10));
    CBitmap bmp;
    if (!bmp.CreateCompatibleBitmap(&dcWindow, std::max(1L, size.cx), std::max(1L, size.cy))) return;
    CBitmap* pOld = dcCount.SelectObject(&bmp);
    m_pPrintInfo->m_bContinuePrinting = TRUE;
    const CRect rect(CPoint(0, 0), size);
    UINT nPage = GetMinPage();
    while (nPage <= AFX_PRINT_MAX_PAGE && RenderPage(&dcCount, rect, nPage)) nPage++;
    // A view that ended its document by the continue flag alone has as many
    // pages as it printed.
    if (IsPageCountOpen()) m_pPrintInfo->SetMaxPage(std::max(GetMinPage(), nPage - 1));
    dcCount.SelectObject(pOld);
}

void CQelPPrintPreviewCtrl::EndPreview() {
    if (m_pPrintView != NULL && ::IsWindow(m_pPrintView->GetSafeHwnd()) && m_pPrintInfo != NULL)
        m_pPrintView->OnEndPrinting(m_pPreviewDC, m_pPrintInfo);
}

BOOL CQelPPrintPreviewCtrl::RefreshPreview() {
    if (m_pPrintView == NULL || m_pPrintInfo == NULL) return FALSE;
    m_pPrintView->OnEndPrinting(m_pPreviewDC, m_pPrintInfo);
    m_dcPrinter.Detach();
    PRINTDLGW& pd = m_pPrintInfo->m_pPD->m_pd;
    if (pd.hDC != NULL) {
        ::DeleteDC(pd.hDC);
        pd.hDC = NULL;
    }
    delete m_pPreviewDC;
    m_pPreviewDC = NULL;
    m_pPrintInfo->SetMinPage(1);
    m_pPrintInfo->SetMaxPage(AFX_PRINT_MAX_PAGE);
    m_pPrintInfo->m_nCurPage = m_nCurrentPage;
    m_nOffsetX = m_nOffsetY = 0;
    if (!PreparePreview()) return FALSE;
    m_bNeedsRendering = TRUE;
    if (GetSafeHwnd() != NULL) Invalidate(TRUE);
    return TRUE;
}

// ---- Current page and zoom -------------------------------------------------------------------

UINT CQelPPrintPreviewCtrl::GetFirstVisiblePage() const { return (UINT)(m_nTopRow * m_nColumns) + GetMinPage(); }

void CQelPPrintPreviewCtrl::SetCurrentPage(UINT nPage, BOOL bRedraw) {
    nPage = std::max(GetMinPage(), std::min(nPage, GetMaxPage()));
    const UINT nOld = m_nCurrentPage;
    m_nCurrentPage = nPage;
    const UINT nFirstOld = GetFirstVisiblePage();
    UINT nFirst = nFirstOld;
    const UINT nColumns = (UINT)std::max(1, m_nColumns);
    const UINT nShown = (UINT)std::max(1, m_nRows) * nColumns;
    while (nFirst > nPage) nFirst -= nColumns;  // never below the first page: nPage is in range
    while (nFirst + nShown <= nPage) nFirst += nColumns;
    if (nFirst != nFirstOld) {
        m_nTopRow = (int)((nFirst - GetMinPage()) / nColumns);
        UpdateScrollBars(TRUE);
    }
    if (nOld != m_nCurrentPage && m_nPageNotifyID != 0) OnPageChanged();
    if (bRedraw) {
        m_bNeedsRendering = TRUE;
        if (GetSafeHwnd() != NULL) Invalidate(TRUE);
    }
}

void CQelPPrintPreviewCtrl::SetZoom(int nZoom, BOOL bRedraw) {
    if (std::min(nZoom, m_nMaxZoom) <= 0)
        nZoom = ZoomWholePage;
    else if (nZoom >= m_nMaxZoom)
        nZoom = m_nMaxZoom;
    if (nZoom == m_nZoom) return;
    m_nZoom = nZoom;
    // An explicit percentage sends no zoom notification.
    const UINT nZoomID = m_nZoomNotifyID;
    if (nZoom >= 10) m_nZoomNotifyID = 0;
    RecalcLayout(TRUE);
    m_nZoomNotifyID = nZoomID;
    SetCurrentPage(m_nCurrentPage, bRedraw);
}

// ---- Notifications ---------------------------------------------------------------------------

void CQelPPrintPreviewCtrl::Notify(UINT nID, BOOL bPost) {
    CWnd* pParent = GetParent();
    if (pParent == NULL || nID == 0) return;
    if (bPost)
        pParent->PostMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
    else
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
}

void CQelPPrintPreviewCtrl::OnZoomChanged() { Notify(m_nZoomNotifyID, m_bPostZoomNotify); }

void CQelPPrintPreviewCtrl::OnPageChanged() { Notify(m_nPageNotifyID, m_bPostPageNotify); }

// ---- Messages ----------------------------------------------------------------------------

void CQelPPrintPreviewCtrl::OnSize(UINT nType, int cx, int cy) {
    Default();
    if (cx <= 0 || cy <= 0) return;
    ResizeBackBuffer();
    RecalcLayout(TRUE);
}

void CQelPPrintPreviewCtrl::OnDestroy() {
    Default();
    EndPreview();
}

void CQelPPrintPreviewCtrl::OnLButtonDown(UINT, CPoint point) {
    const UINT nPage = HitTestPage(point);
    if (nPage != 0) SetCurrentPage(nPage, TRUE);
}

void CQelPPrintPreviewCtrl::OnLButtonDblClk(UINT, CPoint point) {
    if (m_nZoom == ZoomWholePage) return;
    const UINT nPage = HitTestPage(point);
    if (nPage == 0) return;
    SetCurrentPage(nPage, FALSE);
    SetZoom(ZoomWholePage, TRUE);
}

BOOL CQelPPrintPreviewCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint) {
    if (QelActivePopupMenu != NULL) return TRUE;
    int nSteps = std::abs(zDelta) / WHEEL_DELTA;
    if (m_bPixelScrolling) nSteps *= (int)g_QelGlobalData.GetWheelScrollLines(kDefaultWheelLines);
    if (m_bVertBar && !((nFlags & MK_SHIFT) && m_bHorzBar)) {
        for (int i = 0; i < nSteps; i++) OnScroll(SB_VERT, zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
    } else if (m_bHorzBar) {
        for (int i = 0; i < nSteps; i++) OnScroll(SB_HORZ, zDelta >= 0 ? SB_LINERIGHT : SB_LINELEFT, 0);
    }
    return TRUE;
}

int CQelPPrintPreviewCtrl::OnMouseActivate(CWnd*, UINT, UINT) {
    const int nResult = (int)Default();
    if (nResult == MA_ACTIVATE) SetFocus();
    return nResult;
}

void CQelPPrintPreviewCtrl::OnSetFocus(CWnd*) {
    Default();
    if (m_bFocusRect) Invalidate(TRUE);
}

void CQelPPrintPreviewCtrl::OnKillFocus(CWnd*) {
    Default();
    if (m_bFocusRect) Invalidate(TRUE);
}

LRESULT CQelPPrintPreviewCtrl::OnSetBackstageMode(WPARAM, LPARAM) {
    m_bBackstageMode = TRUE;
    return 0;
}
