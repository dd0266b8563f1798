// The grid view: its grid child made, sized, focused and destroyed with it,
// the look's change passed on, and the print protocol's steps.
#include <afxwin.h>

#include "CQelPGridView.h"
#include "QelRegisteredMessages.h"

namespace {

const UINT GridViewGridId = 1;

}  // namespace

IMPLEMENT_DYNCREATE(CQelPGridView, CView)

BEGIN_MESSAGE_MAP(CQelPGridView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPGridView::OnChangeVisualManager)
END_MESSAGE_MAP()

CQelPGridView::CQelPGridView() : m_pWndGrid(NULL) {}

CQelPGridView::~CQelPGridView() {}

CQelPGridCtrl* CQelPGridView::CreateGrid() { return new CQelPGridCtrl; }

void CQelPGridView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) { CView::OnPrepareDC(pDC, pInfo); }

void CQelPGridView::OnDraw(CDC*) {}

int CQelPGridView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    m_pWndGrid = CreateGrid();
    if (m_pWndGrid == NULL) return -1;
    // A grid whose window cannot be made is deleted by WM_DESTROY.
    return m_pWndGrid->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, GridViewGridId) ? 0 : -1;
}

void CQelPGridView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    if (m_pWndGrid != NULL && m_pWndGrid->GetSafeHwnd() != NULL)
        m_pWndGrid->SetWindowPos(NULL, -1, -1, cx, cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

BOOL CQelPGridView::OnEraseBkgnd(CDC*) { return TRUE; }

void CQelPGridView::OnSetFocus(CWnd* pOldWnd) {
    CView::OnSetFocus(pOldWnd);
    if (m_pWndGrid != NULL && m_pWndGrid->GetSafeHwnd() != NULL) m_pWndGrid->SetFocus();
}

void CQelPGridView::OnDestroy() {
    if (m_pWndGrid != NULL) {
        if (m_pWndGrid->GetSafeHwnd() != NULL) m_pWndGrid->DestroyWindow();
        delete m_pWndGrid;
        m_pWndGrid = NULL;
    }
    CView::OnDestroy();
}

LRESULT CQelPGridView::OnChangeVisualManager(WPARAM, LPARAM) {
    if (m_pWndGrid != NULL && m_pWndGrid->GetSafeHwnd() != NULL && m_pWndGrid->IsVisualManagerStyle())
        m_pWndGrid->SetVisualManagerColorTheme(TRUE, TRUE, TRUE, TRUE);
    return 0;
}

// ---- Printing -----------------------------------------------------------------------------------

int CQelPGridView::GetLastPrintRow() const {
    if (m_pWndGrid == NULL) return 0;
    const int nRows = m_pWndGrid->GetVisibleRowCount(FALSE);
    return nRows > 0 ? nRows - 1 : 0;
}

void CQelPGridView::BeginGridPrinting(CPrintInfo* pInfo, int nFirstRow, int nLastRow) {
    if (m_pWndGrid != NULL) m_pWndGrid->OnBeginPrinting(pInfo, nFirstRow, nLastRow);
}

CRect CQelPGridView::GetGridPageMargins(CDC* pDC, CPrintInfo* pInfo) {
    CRect rectMargins(0, 0, 0, 0);
    if (m_pWndGrid != NULL) m_pWndGrid->GetPageMargins(rectMargins, pDC, pInfo);
    return rectMargins;
}

int CQelPGridView::PrepareGridPrintLayout(CDC* pDC, CPrintInfo* pInfo) {
    return m_pWndGrid != NULL ? m_pWndGrid->OnPreparePrintLayout(pDC, pInfo) : 0;
}

void CQelPGridView::PrintGridPage(CDC* pDC, CPrintInfo* pInfo) {
    if (m_pWndGrid != NULL) m_pWndGrid->PrintPage(pDC, pInfo);
}

void CQelPGridView::EndGridPrinting(CDC* pDC, CPrintInfo* pInfo) {
    if (m_pWndGrid != NULL) m_pWndGrid->DeletePrintFonts(pDC, pInfo);
}

void CQelPGridView::TakeOffPageMargins(CDC* pDC, CPrintInfo* pInfo) {
    const CRect rectMargins = GetGridPageMargins(pDC, pInfo);
    pInfo->m_rectDraw.left += rectMargins.left;
    pInfo->m_rectDraw.top += rectMargins.top;
    pInfo->m_rectDraw.right -= rectMargins.right;
    pInfo->m_rectDraw.bottom -= rectMargins.bottom;
}

BOOL CQelPGridView::OnPreparePrinting(CPrintInfo* pInfo) {
    if (m_pWndGrid != NULL) BeginGridPrinting(pInfo, 0, GetLastPrintRow());
    return DoPreparePrinting(pInfo);
}

void CQelPGridView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    if (m_pWndGrid == NULL || pDC == NULL || pInfo == NULL) return;
    BeginGridPrinting(pInfo, 0, GetLastPrintRow());
    m_pWndGrid->m_bIsPrinting = TRUE;
    m_pWndGrid->m_pPrintDC = pDC;
    m_pWndGrid->CreatePrintFonts(pDC, pInfo);
    HDC hAttrib = pDC->m_hAttribDC != NULL ? pDC->m_hAttribDC : pDC->GetSafeHdc();
    pInfo->m_rectDraw.SetRect(0, 0, AfxGetDeviceCaps(hAttrib, HORZRES), AfxGetDeviceCaps(hAttrib, VERTRES));
    TakeOffPageMargins(pDC, pInfo);
    const int nPages = PrepareGridPrintLayout(pDC, pInfo);
    if (nPages > 0) pInfo->SetMaxPage(nPages);
}

void CQelPGridView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (m_pWndGrid == NULL || !m_pWndGrid->m_bIsPrinting || m_pWndGrid->m_pPrintDC == NULL || pInfo == NULL) return;
    TakeOffPageMargins(pDC, pInfo);
    PrintGridPage(pDC, pInfo);
}

void CQelPGridView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    if (m_pWndGrid == NULL) return;
    EndGridPrinting(pDC, pInfo);
    m_pWndGrid->m_bIsPrinting = FALSE;
    m_pWndGrid->m_pPrintDC = NULL;
    m_pWndGrid->AdjustLayout();
}
