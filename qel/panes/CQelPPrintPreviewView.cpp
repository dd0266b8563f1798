// The print preview view: its toolbar or the ribbon's preview mode, the
// page-count button's image, its background and its page numbers.
#include "CQelPDockManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPPrintPreviewView.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPStatusBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "qel/QelGlyphResources.h"

IMPLEMENT_DYNCREATE(CQelPPrintPreviewView, CPreviewView)

BEGIN_MESSAGE_MAP(CQelPPrintPreviewView, CPreviewView)
    ON_WM_CREATE()
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, &CQelPPrintPreviewView::OnUpdatePageCountButton)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
// The toolbar's window style: a visible child with a gripper, along the top
// with a border below, hidden while an OLE server is in place.
const DWORD kPreviewToolBarStyle =
    WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE;
static_assert(kPreviewToolBarStyle == 0x50402808, "the preview toolbar's style");
// The ribbon button's large image and key tip for one page shown (a press
// shows two) and for two pages shown.
const int kRibbonTwoPagesImage = 5;
const int kRibbonOnePageImage = 4;

// A window that is still the object's (the frame may have destroyed it).
bool IsLivingWindow(const CWnd* pWnd, HWND hWnd) {
    return pWnd != NULL && hWnd != NULL && ::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == pWnd;
}
}  // namespace

CQelPPrintPreviewView::CQelPPrintPreviewView()
    : m_iOnePageImageIndex(-1),
      m_iTwoPageImageIndex(-1),
      m_iPagesBtnIndex(-1),
      m_pWndStatusBar(NULL),
      m_hWndStatusBar(NULL),
      m_recentToolbarSize(-1, -1),
      m_pWndRibbonBar(NULL),
      m_hWndRibbonBar(NULL),
      m_pNumPageButton(NULL) {
    m_nCurrentPage = 1;
}

CQelPPrintPreviewView::~CQelPPrintPreviewView() {
    if (CQelPStatusBar* pStatusBar = GetStatusBar()) pStatusBar->SetPaneText(QelStatusBarMessagePane, NULL, TRUE);
    if (CQelPRibbonBar* pRibbonBar = GetVisibleRibbonBar()) pRibbonBar->SetPrintPreviewMode(FALSE);
}

BOOL CQelPPrintPreviewView::IsInternalScrollBarEnabled() const {
    return (g_QelGlobalData.dwThemedScrollBars & QelScrollBarMask_PrintPreview) != 0;
}

CQelPRibbonBar* CQelPPrintPreviewView::GetVisibleRibbonBar() const {
    if (!IsLivingWindow(m_pWndRibbonBar, m_hWndRibbonBar) || !m_pWndRibbonBar->IsVisible()) return NULL;
    return m_pWndRibbonBar;
}

CQelPStatusBar* CQelPPrintPreviewView::GetStatusBar() const {
    return IsLivingWindow(m_pWndStatusBar, m_hWndStatusBar) ? m_pWndStatusBar : NULL;
}

// ---- Creation ----------------------------------------------------------------------------

int CQelPPrintPreviewView::OnCreate(LPCREATESTRUCT lpcs) {
    if (CPreviewView::OnCreate(lpcs) == -1) return -1;
    CWnd* pFrame = FindParentFrame(this);
    if (pFrame == NULL) return 0;
    // An MDI child's view finds the bars in the main frame.
    CWnd* pTopFrame = pFrame;
    if (pFrame->IsKindOf(RUNTIME_CLASS(CQelPMDIChildWnd))) {
        if (CFrameWnd* pTop = static_cast<CFrameWnd*>(pFrame)->GetTopLevelFrame()) pTopFrame = pTop;
    }
    m_pWndRibbonBar = DYNAMIC_DOWNCAST(
        CQelPRibbonBar, CWnd::FromHandlePermanent(::GetDlgItem(pTopFrame->m_hWnd, QelRibbonBarControlId)));
    m_hWndRibbonBar = m_pWndRibbonBar != NULL ? m_pWndRibbonBar->m_hWnd : NULL;
    if (CQelPRibbonBar* pRibbonBar = GetVisibleRibbonBar()) {
        pRibbonBar->SetPrintPreviewMode(TRUE);
    } else if (!CreateToolBar(pFrame)) {
        return 0;  // the preview lives without toolbar and without the status bar
    }
    m_pWndStatusBar = DYNAMIC_DOWNCAST(CQelPStatusBar,
                                       CWnd::FromHandlePermanent(::GetDlgItem(pTopFrame->m_hWnd, AFX_IDW_STATUS_BAR)));
    m_hWndStatusBar = m_pWndStatusBar != NULL ? m_pWndStatusBar->m_hWnd : NULL;
    if (m_pWndStatusBar != NULL) m_pWndStatusBar->SetPaneText(QelStatusBarMessagePane, NULL, TRUE);
    return 0;
}

BOOL CQelPPrintPreviewView::CreateToolBar(CWnd* pFrame) {
    const BOOL bHotImages = g_QelGlobalData.bHighColorEffects && g_QelGlobalData.nBitsPerPixel >= 16 &&
                            !g_QelGlobalData.IsHighContrastScheme();
    if (m_pToolBar == NULL || !m_wndToolBar.Create(m_pToolBar, kPreviewToolBarStyle, AFX_IDW_TOOLBAR)) return FALSE;
    if (!m_wndToolBar.LoadToolBar(IDR_QELP_PRINTPREVIEW_TOOLBAR, 0, 0, TRUE, 0, 0,
                                  bHotImages ? IDB_QELP_PRINTPREVIEW_HOT : 0)) {
        m_wndToolBar.DestroyWindow();
        return FALSE;
    }
    m_wndToolBar.SetOwner(this);  // its commands reach the view

    m_iPagesBtnIndex = m_wndToolBar.FindCommandIndex(AFX_ID_PREVIEW_NUMPAGE);
    if (CQelPToolbarButton* pButton = m_wndToolBar.GetButton(m_iPagesBtnIndex))
        m_iOnePageImageIndex = pButton->GetImage();
    const int iPlaceholder = m_wndToolBar.FindCommandIndex(ID_QELP_PREVIEW_TWOPAGES_IMAGE);
    if (CQelPToolbarButton* pButton = m_wndToolBar.GetButton(iPlaceholder)) {
        m_iTwoPageImageIndex = pButton->GetImage();
        m_wndToolBar.RemoveButton(iPlaceholder);
        if (iPlaceholder < m_iPagesBtnIndex) m_iPagesBtnIndex--;
    }
    m_wndToolBar.SetToolBarBtnText(m_wndToolBar.FindCommandIndex(AFX_ID_PREVIEW_PRINT), NULL, TRUE, TRUE);
    m_wndToolBar.SetToolBarBtnText(m_wndToolBar.FindCommandIndex(AFX_ID_PREVIEW_CLOSE), NULL, TRUE, FALSE);

    if (CQelPDockManager* pDockManager = g_QelGlobalUtils.GetDockManager(pFrame))
        pDockManager->AddControlBar(&m_wndToolBar, FALSE, FALSE, FALSE);
    RecalcToolbarLayout();
    return TRUE;
}

// ---- Layout ------------------------------------------------------------------------------

void CQelPPrintPreviewView::RecalcToolbarLayout() {
    if (m_wndToolBar.GetSafeHwnd() == NULL || m_pToolBar == NULL || m_pToolBar->GetSafeHwnd() == NULL) return;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == NULL) return;
    CSize size = m_wndToolBar.CalcFixedLayout(TRUE, TRUE);
    CRect rectFrame;
    pFrame->GetClientRect(&rectFrame);
    size.cx = rectFrame.Width();

    CRect rectToolBar;
    m_wndToolBar.GetWindowRect(&rectToolBar);
    pFrame->ScreenToClient(&rectToolBar);
    const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;
    m_pToolBar->SetWindowPos(NULL, rectToolBar.left, rectToolBar.top, size.cx, size.cy, nFlags);
    m_pToolBar->m_sizeDefault.cy = size.cy;
    m_wndToolBar.SetWindowPos(NULL, 0, 0, size.cx, size.cy, nFlags, NULL);

    if (size != m_recentToolbarSize) {
        m_recentToolbarSize = size;
        pFrame->RecalcLayout(TRUE);
        pFrame->UpdateWindow();
    }
}

void CQelPPrintPreviewView::OnSize(UINT nType, int cx, int cy) {
    CPreviewView::OnSize(nType, cx, cy);
    RecalcToolbarLayout();
}

BOOL CQelPPrintPreviewView::OnEraseBkgnd(CDC* pDC) {
    CRect rectClient;
    GetClientRect(&rectClient);
    CBrush brush(CQelPVisualManager::GetInstance()->GetPrintPreviewBackColor(this));
    pDC->FillRect(rectClient, &brush);
    return TRUE;
}

// ---- The page-count button and the page numbers ------------------------------------------

UINT CQelPPrintPreviewView::GetPagesForButton() const { return m_nZoomState == ZOOM_OUT ? m_nPages : m_nZoomOutPages; }

void CQelPPrintPreviewView::OnUpdatePageCountButton(CCmdUI* pCmdUI) {
    CPreviewView::OnUpdateNumPageChange(pCmdUI);
    const UINT nPages = GetPagesForButton();
    if (GetVisibleRibbonBar() != NULL)
        UpdateRibbonPageCountButton(nPages);
    else if (m_wndToolBar.GetSafeHwnd() != NULL)
        UpdateToolbarPageCountButton(nPages);
}

void CQelPPrintPreviewView::UpdateRibbonPageCountButton(UINT nPages) {
    if (m_pNumPageButton == NULL) {
        // Looked for until found: the category may fill its panels later.
        CQelPRibbonCategory* pCategory = m_pWndRibbonBar->GetActiveCategory();
        CQelPBaseRibbonElement* pElement =
            pCategory != NULL ? pCategory->FindByID(AFX_ID_PREVIEW_NUMPAGE, TRUE, TRUE) : NULL;
        m_pNumPageButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pElement);
    }
    if (m_pNumPageButton == NULL) return;
    const int nImage = nPages == 1 ? kRibbonTwoPagesImage : kRibbonOnePageImage;
    if (m_pNumPageButton->GetImageIndex(TRUE) == nImage) return;
    m_pNumPageButton->SetImageIndex(nImage, TRUE);
    m_pNumPageButton->SetKeys(nPages == 1 ? _T("2") : _T("1"), NULL);
    m_pNumPageButton->Redraw();
}

void CQelPPrintPreviewView::UpdateToolbarPageCountButton(UINT nPages) {
    CQelPToolbarButton* pButton = m_wndToolBar.GetButton(m_iPagesBtnIndex);
    if (pButton == NULL) return;
    pButton->SetImage(nPages == 1 ? m_iTwoPageImageIndex : m_iOnePageImageIndex);
    m_wndToolBar.InvalidateRect(pButton->Rect(), TRUE);
}

void CQelPPrintPreviewView::OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed) {
    CString strText;
    if (!FormatPageNumber(nPage, nPagesDisplayed, strText)) return;
    if (CQelPStatusBar* pStatusBar = GetStatusBar()) {
        pStatusBar->SetPaneText(QelStatusBarMessagePane, strText, TRUE);
        return;
    }
    if (CFrameWnd* pFrame = GetParentFrame()) pFrame->SendMessage(WM_SETMESSAGESTRING, 0, (LPARAM)(LPCTSTR)strText);
}
